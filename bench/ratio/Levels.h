// The levels pde_ratio measures, each against its own reference from
// libcups or from bare Qt, and the children it starts for the figures of a
// fresh process. Each adds its ratios in the order it prints them.
#pragma once

#include <string>
#include <vector>

#include "bench/ratio/RatioOptions.h"

struct Ratio {
  std::string name;
  double value = 0;
};

// What a level returns: kRan, or why it did not.
enum class LevelStatus {
  kRan,
  kCannotRun,  // the PPD does not open, or has no Finishing pop-up to click
  kFailed,
};

// The panels on their own (the panel tests' host): a click, the view
// updates and creating both panels, against ppdConflicts and ppdOpenFile.
LevelStatus RunPanelLevel(const RatioOptions& options, std::vector<Ratio>* ratios);
// What the dialog library does for one user's change in a panel tab,
// against ppdMarkOption + ppdConflicts.
LevelStatus RunDialogLevel(const RatioOptions& options, std::vector<Ratio>* ratios);
// A pick in a panel tab of the real window through to the repainted
// window, against the same window built by hand with nothing behind it.
LevelStatus RunWindowLevel(const RatioOptions& options, std::vector<Ratio>* ratios);
// The first creation of both panels in a fresh process against the first
// ppdOpenFile in one.
LevelStatus RunColdLevel(const RatioOptions& options, std::vector<Ratio>* ratios);
// The peak heap of an opened dialog against libcups' own for the PPD.
LevelStatus RunHeapLevel(const RatioOptions& options, std::vector<Ratio>* ratios);

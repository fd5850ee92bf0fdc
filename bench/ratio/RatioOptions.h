// The command line of pde_ratio (see pde_ratio.cpp for what each option
// does).
#pragma once

#include <string>
#include <utility>
#include <vector>

struct RatioOptions {
  std::string ppdPath;
  std::vector<std::pair<std::string, std::string>> marks;
  std::string clickKeyword;         // empty: the first Finishing pop-up with two usable items
  std::vector<std::string> levels;  // "panel", "dialog", "window"; all three when none is given
  int repetitions = 31;
  double sampleSeconds = 0.002;  // each timed sample repeats its operation about this long
  std::string figure;            // empty: all
  bool cold = false;
  int coldRuns = 15;

  bool runsLevel(const std::string& level) const;
  bool timesFigure(const std::string& name) const { return figure.empty() || figure == name; }
};

// False on a usage error.
bool ParseRatioOptions(int argc, char** argv, RatioOptions* options);

extern const char kRatioUsage[];

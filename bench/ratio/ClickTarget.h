// The Finishing pop-up that a click alternates on, and its first two usable
// items, for every level that clicks.
#pragma once

#include <string>

#include "host/appkit/AppKit.h"

struct ClickTarget {
  NSPopUpButton* popUp = nullptr;  // null: none found
  std::string keyword;
  CFIndex items[2] = {-1, -1};
  std::string choices[2];  // the items' choice keywords
};

// The pop-up of `keyword` in the panel view `root`, or, with no keyword,
// the first shown and enabled pop-up; either with two usable items.
ClickTarget FindClickTarget(NSView* root, const std::string& keyword);

// Says on stderr that there is nothing to click.
void ReportNoClickTarget(const std::string& keyword);

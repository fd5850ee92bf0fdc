/*
 * Searches a view tree depth first for a pop-up that clicks can alternate on. Each candidate must
 * be shown, enabled and have two enabled items, whose indexes and choices are recorded; a null
 * popUp in the result means none qualified.
 */
#include "bench/ratio/ClickTarget.h"

#include <cstdio>

#include "tests/panels/support/PanelHarness.h"

namespace {

// Disabled items are skipped: off, on, on gives indexes 1 and 2. A pop-up with one usable item
// still writes the first slot, so callers must test popUp, not items.
bool UsableItems(NSPopUpButton* popUp, ClickTarget* target) {
  int found = 0;
  for (CFIndex i = 0; i < popUp->numberOfItems() && found < 2; ++i) {
    NSMenuItem* item = popUp->itemAtIndex(i);
    if (!item->isEnabled()) continue;
    target->items[found] = i;
    target->choices[found] = Utf8(item->representedObject());
    ++found;
  }
  return found == 2;
}

bool Clickable(NSPopUpButton* popUp, ClickTarget* target) {
  return popUp != nullptr && !popUp->isHidden() && popUp->isEnabled() && UsableItems(popUp, target);
}

// Every view below `view`, parents first.
template <typename Visit>
bool FindBelow(NSView* view, Visit visit) {
  for (NSView* child : view->subviews())
    if (visit(child) || FindBelow(child, visit)) return true;
  return false;
}

}  // namespace

ClickTarget FindClickTarget(NSView* root, const std::string& keyword) {
  ClickTarget target;
  if (root == nullptr) return target;
  FindBelow(root, [&](NSView* view) {
    auto* popUp = dynamic_cast<NSPopUpButton*>(view);
    if (popUp == nullptr || (!keyword.empty() && Utf8(popUp->identifier()) != keyword))
      return false;
    // With a keyword, an unusable match ends the search with popUp still null; without one, the
    // search goes on to the next pop-up.
    if (!Clickable(popUp, &target)) return !keyword.empty();
    target.popUp = popUp;
    target.keyword = Utf8(popUp->identifier());
    return true;
  });
  return target;
}

void ReportNoClickTarget(const std::string& keyword) {
  std::fprintf(stderr, "pde_ratio: no Finishing pop-up %swith two usable items\n",
               keyword.empty() ? "" : (keyword + " ").c_str());
}

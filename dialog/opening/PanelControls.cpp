/*
 * Walks a view tree parent first and pairs each pop-up or button whose identifier the PPD knows
 * with that option; the list only borrows its pointers from the view and the PPD.
 */
#include "dialog/opening/PanelControls.h"

#include "host/appkit/NSButton.h"

namespace {

void Collect(ppd_file_t* ppd, NSView* view, std::vector<PanelValueControl>* controls) {
  for (NSView* child : NS<NSView>(view)->subviews()) {
    // The identifier is a plain read; the casts are asked only where it is set.
    if (CFStringRef identifier = child->identifier(); identifier && IsValueControl(child))
      if (const ppd_option_t* option = ppdFindOption(ppd, identifier->utf8().c_str()))
        controls->push_back({child, dynamic_cast<NSPopUpButton*>(child), option});
    // Matched controls are searched too, so a parent comes before its children.
    Collect(ppd, child, controls);
  }
}

}  // namespace

bool IsValueControl(NSView* view) {
  return dynamic_cast<NSPopUpButton*>(view) || dynamic_cast<NSButton*>(view);
}

std::vector<PanelValueControl> FindValueControls(ppd_file_t* ppd, NSView* view) {
  std::vector<PanelValueControl> controls;
  Collect(ppd, view, &controls);
  return controls;
}

#include "dialog/opening/PanelControls.h"

#include "host/appkit/NSButton.h"

namespace {

void Collect(ppd_file_t* ppd, NSView* view, std::vector<PanelValueControl>* controls) {
  for (NSView* child : NS<NSView>(view)->subviews()) {
    // The identifier is a plain read; the casts are asked only where it is set.
    if (CFStringRef identifier = child->identifier()) {
      auto* popUp = dynamic_cast<NSPopUpButton*>(child);
      if (popUp || dynamic_cast<NSButton*>(child))
        if (const ppd_option_t* option = ppdFindOption(ppd, identifier->utf8().c_str()))
          controls->push_back({child, popUp, option});
    }
    Collect(ppd, child, controls);
  }
}

}  // namespace

std::vector<PanelValueControl> FindValueControls(ppd_file_t* ppd, NSView* view) {
  std::vector<PanelValueControl> controls;
  Collect(ppd, view, &controls);
  return controls;
}

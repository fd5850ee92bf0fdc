// The factory a panel plug-in's bundle names as its principal class: the
// host hands it the bundle once and then asks it for panels.
//
// `Panel` is the plug-in's panel class; it offers
//   static Owned<Panel*> create(PDEPluginCallback* callback, NSBundle* bundle)
// which gives null when no panel can be made for the queue.
#pragma once

#include "host/foundation/NSBundle.h"
#include "host/plugin/PDEPlugIn.h"

template <class Panel>
class PanelFactory : public PDEPlugIn {
 public:
  ~PanelFactory() override = default;

  // Keeps the first bundle it is given; later calls change nothing.
  bool initWithBundle(NSBundle* bundle) override {
    if (!Bundle) Bundle = Owned<NSBundle*>::retain(bundle);
    return true;
  }

  // One new panel for the print dialog's panel type, an empty list for any
  // other type, and no list at all when the queue gets no panel.
  Owned<CFArrayRef> PDEPanelsForType(CFStringRef panelType, PDEPluginCallback* hostInfo) override {
    Owned<CFMutableArrayRef> panels = CFArrayCreateMutable();
    if (!CFEqual(panelType, kGeneralPrintDialogTypeIDStr)) return panels;
    Owned<Panel*> panel = Panel::create(hostInfo, Bundle);
    if (!panel) return nullptr;
    CFArrayAppendValue(panels, panel.get());
    return panels;
  }

 private:
  Owned<NSBundle*> Bundle;
};

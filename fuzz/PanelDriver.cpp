/*
 * Takes the panels of both plug-in bundles through a dialog's life for one PPD and one set of
 * print settings. The factories are loaded once and reused, while the session, page format and
 * callback are made anew for each call. Each panel is then shown, clicked through, told of changed
 * options and paper, saved, restored, hidden and asked about printing. The results of these calls
 * are not compared with anything; the run is there to reach the panels' code.
 */
#include "fuzz/PanelDriver.h"

#include <string>

#include "fuzz/FuzzTarget.h"
#include "host/appkit/AppKit.h"
#include "host/foundation/NSBundle.h"
#include "host/foundation/NSLog.h"
#include "host/foundation/NSNotificationCenter.h"
#include "host/plugin/PDEHostCallback.h"
#include "host/print/PrintHost.h"

namespace {

// The factory is the bundle's principal object, provided it is a PDEPlugIn and accepts the bundle;
// a failure at any step gives null. The result takes its own reference, because `principal` drops
// its one on return.
Owned<PDEPlugIn*> LoadFactory(const char* bundleName) {
  std::string path = std::string(PDE_PLUGIN_DIR) + "/" + bundleName + ".plugin";
  NSBundle* bundle = NSBundle::bundleWithPath(CFStringCreateWithUTF8(path));
  if (bundle == nullptr || !bundle->load()) return nullptr;
  Owned<NSObject*> principal = bundle->createPrincipalObject();
  auto* factory = dynamic_cast<PDEPlugIn*>(principal.get());
  if (factory == nullptr || !factory->initWithBundle(bundle)) return nullptr;
  return Owned<PDEPlugIn*>::retain(factory);
}

// The factories live as long as the process, as they do in the dialog.
PDEPlugIn* const* Factories() {
  // Static locals are set up on the first call only, so later inputs reuse the same factories. The
  // null at the end of the array stops the loop in DrivePanels.
  static Owned<PDEPlugIn*> finishing = LoadFactory("FinishingPDE");
  static Owned<PDEPlugIn*> imageLayout = LoadFactory("ImageLayoutPDE");
  static PDEPlugIn* const factories[] = {finishing, imageLayout, nullptr};
  if (!finishing || !imageLayout) FuzzFail("the panel bundles do not load from " PDE_PLUGIN_DIR);
  return factories;
}

// Every item of every pop-up and every check box below `view`, as a user
// would click them; the toolkit refuses disabled items and controls.
void ClickEverything(NSView* view) {
  // In AppKit a pop-up is a button as well, so it has to be tested for first.
  for (NSView* subview : view->subviews()) {
    if (auto* popUp = dynamic_cast<NSPopUpButton*>(subview)) {
      for (CFIndex i = 0; i < popUp->numberOfItems(); ++i) popUp->clickItemAtIndex(i);
    } else if (auto* button = dynamic_cast<NSButton*>(subview)) {
      // The second click is there to take a check box back through its other state.
      button->click();
      button->click();
    }
    ClickEverything(subview);
  }
}

void DrivePanel(PDEPanel* panel, PMPrintSettings settings) {
  NSView* view = panel->panelView();
  panel->panelName();
  panel->panelKind();
  panel->willShow();
  Owned<CFDictionaryRef> shown = panel->summaryInfo();
  ClickEverything(view);

  // What the host reports and posts while the panel is up.
  Owned<CFArrayRef> keys = panel->supportedPPDOptionKeys();
  // Each key is reported twice, once with a value and once with null, so that a panel meets both.
  for (CFIndex i = 0; i < CFArrayGetCount(keys); ++i) {
    auto key = static_cast<CFStringRef>(CFArrayGetValueAtIndex(keys, i));
    panel->PPDOptionKeyValueDidChange(key, CFSTR("None"));
    panel->PPDOptionKeyValueDidChange(key, nullptr);
  }
  NSNotificationCenter* center = NSNotificationCenter::defaultCenter();
  center->postNotificationName(CFSTR("PMPrintDestinationPaperDidChangeNotification"), settings);
  center->postNotificationName(CFSTR("NSPrintInfoDidChange"), nullptr);

  // Saving comes before restoring, so the panel reads back settings that hold what the clicks
  // chose.
  panel->saveValuesAndReturnError(nullptr);
  panel->restoreValuesAndReturnError(nullptr);
  panel->shouldHide();
  panel->shouldPrint();
  // The summary is built a second time because the clicks and the restore may have changed what it
  // is made from.
  Owned<CFDictionaryRef> printed = panel->summaryInfo();
}

}  // namespace

void DrivePanels(ppd_file_t* ppd, PMPrintSettings settings) {
  PDEPlugIn* const* factories = Factories();
  SystemLogCapture quiet;

  Owned<PMPrintSession> session = PMHostCreateSession();
  PMHostSessionSetCurrentPrinter(session, PMHostCreatePrinter(CFSTR(kFuzzQueueID)));
  PMHostSessionSetPPD(session, ppd);
  // PMRect runs top, left, bottom, right, so this is upright A4, 595 points wide and 842 high.
  Owned<PMPaper> paper = PMHostCreatePaper(CFSTR("A4"), PMRect{0, 0, 842, 595});
  Owned<PMPageFormat> pageFormat = PMHostCreatePageFormat(paper, kPMPortrait);
  Owned<PDEHostCallback*> callback = PDEHostCallback::create();
  callback->setPrintSession(session);
  callback->setPrintSettings(settings);
  callback->setPageFormat(pageFormat);
  callback->setPPDFile(ppd);

  // All panels share one callback and one settings object, so a later panel starts from what
  // earlier ones saved.
  for (PDEPlugIn* const* factory = factories; *factory != nullptr; ++factory) {
    Owned<CFArrayRef> panels = (*factory)->PDEPanelsForType(kGeneralPrintDialogTypeIDStr, callback);
    for (CFIndex i = 0; i < CFArrayGetCount(panels); ++i) {
      auto* panel =
          dynamic_cast<PDEPanel*>(const_cast<NSObject*>(CFArrayGetValueAtIndex(panels, i)));
      if (panel != nullptr) DrivePanel(panel, settings);
    }
  }
}

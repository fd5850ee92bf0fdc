// The Image Layout panel: booklet, image shift, resolution, smoothing, toner
// save and print position, each bound to its PPD main keyword. Image shift
// is a check box titled with its own text; the others are pop-ups with a
// label each.
//
// The panel holds its tables and forwards every host request to the shared
// core: value binding and the job ticket, row layout, the control data
// table, the session context and the constraint engine.
#pragma once

#include "host/appkit/AppKit.h"
#include "host/foundation/NSBundle.h"
#include "host/plugin/PDEPlugIn.h"
#include "pdecore/binding/PanelControlRecord.h"
#include "pdecore/constraints/UIConstraintsTypes.h"
#include "pdecore/controls/PDEControlData.h"
#include "pdecore/session/PDECoreSession.h"

class ImageLayoutPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254 : public PDEPanel {
 public:
  using Self = ImageLayoutPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254;

  // initWithCallback:bundle: -- null when the queue has no PPD.
  static Owned<Self*> create(PDEPluginCallback* callback, NSBundle* bundle);

  const char* className() const override {
    return "ImageLayoutPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254";
  }

  NSView* panelView() override;
  CFStringRef panelName() override;
  CFStringRef panelKind() override;
  Owned<CFDictionaryRef> summaryInfo() override;
  void willShow() override;
  bool shouldHide() override;
  bool saveValuesAndReturnError(NSError** error) override;
  bool restoreValuesAndReturnError(NSError** error) override;
  Owned<CFArrayRef> supportedPPDOptionKeys() override;
  void PPDOptionKeyValueDidChange(CFStringRef option, CFStringRef choice) override;
  bool shouldPrint() override;

  // Actions and notifications: "ImageLayoutAction:", "updatePaperSize:",
  // "DuplexUpdate:". Outlets from the view resource.
  bool respondsToSelector(std::string_view selector) const override;
  bool performSelector(std::string_view selector, NSObject* argument) override;
  bool setValueForKey(std::string_view key, NSObject* value) override;

 private:
  ImageLayoutPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254() = default;
  ~ImageLayoutPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254() override;  // dealloc
  bool initWithCallback(PDEPluginCallback* callback, NSBundle* bundle);

  void ControlTable();
  void updateUI();
  void UpdateCST();
  void ImageLayoutAction(NSObject* sender);
  void getPPDSettingsFromPrintSettings();
  void writePPDSettingsToPrintSettings();
  void updatePaperSize(NSObject* notification);
  void DuplexUpdate(NSObject* notification);

  PDEPluginCallback* pdePluginCallbackObject = nullptr;  // retained
  CFStringRef thePDEName = nullptr;                      // retained
  ppd_file_t* ppd = nullptr;                             // the host's
  NSBundle* pluginBundle = nullptr;                      // retained
  PanelControlRecord* ImageLayoutTable = nullptr;        // owned
  NSView* pdeView = nullptr;  // the view resource's top-level view, owned
  NSButton* imageShiftCheckBox = nullptr;
  NSPopUpButton* zrBookletPopUp = nullptr;
  NSPopUpButton* resolutionPopUp = nullptr;
  NSPopUpButton* zrSmoothingPopUp = nullptr;
  NSPopUpButton* zrTonerSavePopUp = nullptr;
  NSPopUpButton* zrPrintPositionPopUp = nullptr;
  NSTextField* zrBookletStaticText = nullptr;
  NSTextField* resolutionStaticText = nullptr;
  NSTextField* zrSmoothingStaticText = nullptr;
  NSTextField* zrTonerSaveStaticText = nullptr;
  NSTextField* zrPrintPositionStaticText = nullptr;
  PDEControlDataTbl* mCTLtableRef = nullptr;  // owned
  PDECoreContext mCoreContext;
  PDECoreSession mSession;
  PDECoreSession* mOrvoSession = nullptr;  // &mSession
  PPDConstraintRow* mPPDCstTable = nullptr;
  int32_t mPPDCstTableCount = 0;
};

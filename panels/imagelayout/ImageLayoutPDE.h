// The Image Layout panel: booklet, image shift, resolution, smoothing, toner
// save and print position, each bound to its PPD main keyword. Image shift
// is a check box titled with its own text; the others are pop-ups with a
// label each.
//
// The panel holds its tables and forwards every host request to the shared
// core: value binding and the job ticket, row layout, the control data
// table, the session context and the constraint engine.
#pragma once

#include "ImageLayoutTables.h"
#include "panels/common/PanelOperations.h"

class ImageLayoutPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254
    : public PanelOperations<ImageLayoutPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254> {
 public:
  using Self = ImageLayoutPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254;

  const char* className() const override {
    return "ImageLayoutPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254";
  }

  // Outlets from the view resource.
  bool setValueForKey(std::string_view key, NSObject* value) override;

 private:
  friend class PanelOperations<Self>;

  static CFStringRef kind();
  static CFStringRef viewResourceName() { return CFSTR("ImageLayoutPDE"); }
  static constexpr std::string_view kActionSelector = "ImageLayoutAction:";
  static constexpr PanelMessages kMessages = {"[ImageLayout]updateUI",
                                              "[ImageLayoutTable]restoreValuesAndReturnError",
                                              "[ImageLayoutTable]summaryInfo"};
  static const PPDKeyTableEntry* keyTable();
  static constexpr int32_t kKeyTableCount = kImageLayoutKeyTableCount;

  ImageLayoutPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254() = default;
  ~ImageLayoutPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254() override { dealloc(); }
  PanelControlRecord*& controlRecords() { return ImageLayoutTable; }
  void ControlTable();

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
  const PPDConstraintRows* mPPDCstTable = nullptr;
  int32_t mPPDCstTableCount = 0;
  // The key table in the PPD's spelling of each keyword, for the
  // constraint lists; owned.
  PPDKeyTableEntry* mPPDKeyTable = nullptr;
};

// The Finishing panel: offset output, staple location, punch set, punch
// holes, fold type, output bin and face-up output, each a pop-up with a
// label, bound to its PPD main keyword.
//
// The panel holds its tables and forwards every host request to the shared
// core: value binding and the job ticket, row layout, the control data
// table, the session context and the constraint engine.
#pragma once

#include "FinishingTables.h"
#include "panels/common/PanelOperations.h"

class FinishingPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254
    : public PanelOperations<FinishingPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254> {
 public:
  using Self = FinishingPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254;

  const char* className() const override {
    return "FinishingPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254";
  }

  // Outlets from the view resource.
  bool setValueForKey(std::string_view key, NSObject* value) override;

 private:
  friend class PanelOperations<Self>;

  static CFStringRef kind();
  static CFStringRef viewResourceName() { return CFSTR("FinishingPDE"); }
  static constexpr std::string_view kActionSelector = "FinishingAction:";
  static constexpr PanelMessages kMessages = {
      "[Finishing]updateUI", "[Finishing]restoreValuesAndReturnError", "[Finishing]summaryInfo"};
  static const PPDKeyTableEntry* keyTable();
  static constexpr int32_t kKeyTableCount = kFinishingKeyTableCount;

  FinishingPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254() = default;
  ~FinishingPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254() override { dealloc(); }
  PanelControlRecord*& controlRecords() { return FinishingTable; }
  void ControlTable();

  PDEPluginCallback* pdePluginCallbackObject = nullptr;  // retained
  CFStringRef thePDEName = nullptr;                      // retained
  ppd_file_t* ppd = nullptr;                             // the host's
  NSBundle* pluginBundle = nullptr;                      // retained
  PanelControlRecord* FinishingTable = nullptr;          // owned
  NSView* pdeView = nullptr;  // the view resource's top-level view, owned
  NSPopUpButton* jogPopUp = nullptr;
  NSPopUpButton* zrStapleLocationPopUp = nullptr;
  NSPopUpButton* zrPunchSetPopUp = nullptr;
  NSPopUpButton* zrPunchHolesPopUp = nullptr;
  NSPopUpButton* zrFoldTypePopUp = nullptr;
  NSPopUpButton* outputBinPopUp = nullptr;
  NSPopUpButton* outputFaceupPopUp = nullptr;
  NSTextField* jogStaticText = nullptr;
  NSTextField* zrStapleLocationStaticText = nullptr;
  NSTextField* zrPunchSetStaticText = nullptr;
  NSTextField* zrPunchHolesStaticText = nullptr;
  NSTextField* zrFoldTypeStaticText = nullptr;
  NSTextField* outputBinStaticText = nullptr;
  NSTextField* outputFaceupStaticText = nullptr;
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

#include "FinishingPDE.h"

#include <iterator>

#include "FinishingTables.h"
#include "host/foundation/NSLog.h"
#include "host/foundation/NSNotificationCenter.h"
#include "panels/common/PanelKinds.h"
#include "panels/common/PanelOutlet.h"
#include "pdecore/binding/ControlRowLayout.h"
#include "pdecore/binding/PanelTicket.h"
#include "pdecore/constraints/UIConstraintsList.h"
#include "pdecore/constraints/UIConstraintsUpdate.h"
#include "pdecore/session/PDECoreTicket.h"

using Self = FinishingPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254;

#define kPaperDidChangeNotification CFSTR("PMPrintDestinationPaperDidChangeNotification")
#define kPrintInfoDidChangeNotification CFSTR("NSPrintInfoDidChange")

Owned<Self*> Self::create(PDEPluginCallback* callback, NSBundle* bundle) {
  Owned<Self*> panel = Owned<Self*>::adopt(new Self);
  if (!panel->initWithCallback(callback, bundle)) return nullptr;
  return panel;
}

bool Self::initWithCallback(PDEPluginCallback* callback, NSBundle* bundle) {
  pdePluginCallbackObject =
      const_cast<PDEPluginCallback*>(static_cast<const PDEPluginCallback*>(CFRetain(callback)));
  ppd = callback ? callback->ppdFile() : nullptr;
  pluginBundle = const_cast<NSBundle*>(static_cast<const NSBundle*>(CFRetain(bundle)));
  if (ppd != nullptr) {
    pluginBundle->loadNibNamed(CFSTR("FinishingPDE"), this);
    ControlTable();
  }

  mSession.object = pdePluginCallbackObject;
  mSession.Context = &mCoreContext;
  mSession.Bundle = pluginBundle;
  mOrvoSession = &mSession;
  PDECoreOnInitialize(mOrvoSession);
  UIConstraintsPPDInitializeArgument(ppd, &mCoreContext.CstList);
  mPPDCstTable = CreateUIConstrainstPPDListForEveryUserPaneArgument(
      SetupPPDKeyTableFinishing, &mPPDCstTableCount, &mCoreContext.CstList);

  if (FinishingTable == nullptr) {
    CFRelease(std::exchange(pdePluginCallbackObject, nullptr));
    CFRelease(std::exchange(pluginBundle, nullptr));
    mSession.object = nullptr;
    mSession.Bundle = nullptr;
    return false;
  }
  setDefaults(ppd, FinishingTable);
  NSNotificationCenter* center = NSNotificationCenter::defaultCenter();
  center->addObserver(this, "updatePaperSize:", kPaperDidChangeNotification, nullptr);
  center->addObserver(this, "DuplexUpdate:", kPrintInfoDidChangeNotification, nullptr);
  getPPDSettingsFromPrintSettings();
  writePPDSettingsToPrintSettings();
  updateUI();
  return true;
}

FinishingPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254::
    ~FinishingPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254() {
  CFRelease(std::exchange(pdePluginCallbackObject, nullptr));
  CFRelease(std::exchange(pluginBundle, nullptr));
  CFRelease(std::exchange(thePDEName, nullptr));
  ReleaseUIConstrainstPPDListForEveryUserPaneArgument(&mCoreContext.CstList);
  UIConstraintsPPDFinalize(&mCoreContext.CstList);
  mPPDCstTable = nullptr;
  if (FinishingTable != nullptr) {
    DeletePanelControlTable(std::exchange(FinishingTable, nullptr));
    NSNotificationCenter* center = NSNotificationCenter::defaultCenter();
    center->removeObserver(this, kPaperDidChangeNotification, nullptr);
    center->removeObserver(this, kPrintInfoDidChangeNotification, nullptr);
  }
  CTblRelease(&mCTLtableRef);
  // The view goes last: the tables above borrowed its controls.
  CFRelease(std::exchange(pdeView, nullptr));
}

void Self::ControlTable() {
  DeletePanelControlTable(std::exchange(FinishingTable, nullptr));
  const PanelControlRecord records[] = {
      {jogPopUp, kPanelControlKindPopUp, "Jog", CFSTR("Jog"), nullptr, 0},
      {zrStapleLocationPopUp, kPanelControlKindPopUp, "ZRStapleLocation", CFSTR("ZRStapleLocation"),
       nullptr, 0},
      {zrPunchSetPopUp, kPanelControlKindPopUp, "ZRPunchSet", CFSTR("ZRPunchSet"), nullptr, 0},
      {zrPunchHolesPopUp, kPanelControlKindPopUp, "ZRPunchHoles", CFSTR("ZRPunchHoles"), nullptr,
       0},
      {zrFoldTypePopUp, kPanelControlKindPopUp, "ZRFoldType", CFSTR("ZRFoldType"), nullptr, 0},
      {outputBinPopUp, kPanelControlKindPopUp, "OutputBin", CFSTR("OutputBin"), nullptr, 0},
      {outputFaceupPopUp, kPanelControlKindPopUp, "OutputFaceup", CFSTR("OutputFaceup"), nullptr,
       0},
      {jogStaticText, kPanelControlKindLabel, nullptr, CFSTR("Jog"), nullptr, 1},
      {zrStapleLocationStaticText, kPanelControlKindLabel, nullptr, CFSTR("ZRStapleLocation"),
       nullptr, 1},
      {zrPunchSetStaticText, kPanelControlKindLabel, nullptr, CFSTR("ZRPunchSet"), nullptr, 1},
      {zrPunchHolesStaticText, kPanelControlKindLabel, nullptr, CFSTR("ZRPunchHoles"), nullptr, 1},
      {zrFoldTypeStaticText, kPanelControlKindLabel, nullptr, CFSTR("ZRFoldType"), nullptr, 1},
      {outputBinStaticText, kPanelControlKindLabel, nullptr, CFSTR("OutputBin"), nullptr, 1},
      {outputFaceupStaticText, kPanelControlKindLabel, nullptr, CFSTR("OutputFaceup"), nullptr, 1},
      {nullptr, kPanelControlKindEnd, nullptr, nullptr, nullptr, 0},
  };
  FinishingTable = CreatePanelControlTable(records, std::size(records) - 1);

  // Fill and hide first, then close the gaps, then register what is filled.
  initializeUI(ppd, FinishingTable, panelKind());
  initializeControlRect(FinishingTable, pdeView);

  const PDEControlDataRow rows[] = {
      {301, jogPopUp, kPDEControlKindPopb, CFSTR("Jog")},
      {302, zrStapleLocationPopUp, kPDEControlKindPopb, CFSTR("ZRStapleLocation")},
      {303, zrPunchSetPopUp, kPDEControlKindPopb, CFSTR("ZRPunchSet")},
      {304, zrPunchHolesPopUp, kPDEControlKindPopb, CFSTR("ZRPunchHoles")},
      {305, zrFoldTypePopUp, kPDEControlKindPopb, CFSTR("ZRFoldType")},
      {306, outputBinPopUp, kPDEControlKindPopb, CFSTR("OutputBin")},
      {307, outputFaceupPopUp, kPDEControlKindPopb, CFSTR("OutputFaceup")},
      {351, jogStaticText, kPDEControlKindStxt, CFSTR("Jog")},
      {352, zrStapleLocationStaticText, kPDEControlKindStxt, CFSTR("ZRStapleLocation")},
      {353, zrPunchSetStaticText, kPDEControlKindStxt, CFSTR("ZRPunchSet")},
      {354, zrPunchHolesStaticText, kPDEControlKindStxt, CFSTR("ZRPunchHoles")},
      {355, zrFoldTypeStaticText, kPDEControlKindStxt, CFSTR("ZRFoldType")},
      {356, outputBinStaticText, kPDEControlKindStxt, CFSTR("OutputBin")},
      {357, outputFaceupStaticText, kPDEControlKindStxt, CFSTR("OutputFaceup")},
      {0, nullptr, 0, nullptr},
  };
  CTblRelease(&mCTLtableRef);
  CTblCreate(&mCTLtableRef, rows, std::size(rows) - 1, ppd, nullptr);
}

NSView* Self::panelView() {
  if (pdeView == nullptr) {
    pluginBundle->loadNibNamed(CFSTR("FinishingPDE"), this);
    if (FinishingTable == nullptr) ControlTable();
  }
  return pdeView;
}

CFStringRef Self::panelName() {
  if (thePDEName == nullptr && pluginBundle != nullptr)
    thePDEName = pluginBundle->localizedStringForKey(CFSTR("PDETitle"), nullptr, nullptr).release();
  return thePDEName;
}

CFStringRef Self::panelKind() {
  return kFinishingPanelKind;
}

Owned<CFDictionaryRef> Self::summaryInfo() {
  Owned<CFMutableDictionaryRef> summary = CFDictionaryCreateMutable();
  Owned<CFMutableArrayRef> order = CFArrayCreateMutable();
  if (FinishingTable == nullptr) {
    NSLog("[Finishing]summaryInfo");
    return summary;
  }
  for (const PanelControlRecord* record = FinishingTable; record->kind != kPanelControlKindEnd;
       ++record) {
    if (record->kind == kPanelControlKindLabel || record->key == nullptr ||
        NS<NSView>(record->control)->isHidden())
      continue;
    Owned<CFStringRef> title = pluginBundle->localizedStringForKey(record->key, nullptr, nullptr);
    Owned<CFStringRef> value = getLocalizeValueFromControl(record, ppd);
    if (!title || !value) continue;
    CFArrayAppendValue(order, title);
    CFDictionarySetValue(summary, title, value);
  }
  CFDictionarySetValue(summary, kPDESummaryDisplayOrderKey, order);
  return summary;
}

void Self::willShow() {
  updateUI();
}

bool Self::shouldHide() {
  return true;
}

bool Self::saveValuesAndReturnError(NSError**) {
  writePPDSettingsToPrintSettings();
  return true;
}

bool Self::restoreValuesAndReturnError(NSError**) {
  setDefaults(ppd, FinishingTable);
  if (FinishingTable != nullptr)
    getPPDSettingsFromPrintSettings();
  else
    NSLog("[Finishing]restoreValuesAndReturnError");
  writePPDSettingsToPrintSettings();
  UpdateCST();
  updateUI();
  return true;
}

Owned<CFArrayRef> Self::supportedPPDOptionKeys() {
  return CustomSupportedPPDOptionKeys(FinishingTable);
}

void Self::PPDOptionKeyValueDidChange(CFStringRef option, CFStringRef choice) {
  CFMutableDictionaryRef model = ticketGetModelDictionary(pdePluginCallbackObject->printSettings(),
                                                          pdePluginCallbackObject->printSession());
  if (model != nullptr && option != nullptr) {
    if (choice != nullptr)
      CFDictionarySetValue(model, option, choice);
    else
      CFDictionaryRemoveValue(model, option);
  }
  updateUI();
}

bool Self::shouldPrint() {
  ticketCopyToRoot(pdePluginCallbackObject->printSettings(),
                   pdePluginCallbackObject->printSession());
  return true;
}

void Self::updateUI() {
  UpdateCST();
  // The constraints may have moved a stored choice; show what is stored now.
  getPPDSettingsFromPrintSettings();
  if (FinishingTable == nullptr) {
    NSLog("[Finishing]updateUI");
    return;
  }
  for (const PanelControlRecord* record = FinishingTable; record->kind != kPanelControlKindEnd;
       ++record) {
    if (record->value != nullptr && !NS<NSView>(record->control)->isHidden())
      setPPDValueToControl(record, record->value);
  }
}

void Self::UpdateCST() {
  if (mPPDCstTable == nullptr) return;
  mEnableALL(mCTLtableRef);
  UpdateUIConstraintsPPDArgument(mPPDCstTable, mPPDCstTableCount, SetupPPDKeyTableFinishing,
                                 kFinishingKeyTableCount, mCTLtableRef, mOrvoSession);
}

void Self::FinishingAction(NSObject* sender) {
  SInt32 controlID = CTblGetID(mCTLtableRef, sender);
  if (const PDEControlData* entry = PDEControlDataGetByID(mCTLtableRef, controlID))
    UpdateTicketWithPDEControl(entry, mOrvoSession);
  updateUI();
}

void Self::getPPDSettingsFromPrintSettings() {
  ticketGetPrintSettings(FinishingTable, pdePluginCallbackObject->printSettings(),
                         pdePluginCallbackObject->printSession());
}

void Self::writePPDSettingsToPrintSettings() {
  ticketWritePrintSettings(FinishingTable, pdePluginCallbackObject->printSettings(),
                           pdePluginCallbackObject->printSession());
}

void Self::updatePaperSize(NSObject*) {
  updateUI();
}

void Self::DuplexUpdate(NSObject*) {
  updateUI();
}

bool Self::respondsToSelector(std::string_view selector) const {
  return selector == "FinishingAction:" || selector == "updatePaperSize:" ||
         selector == "DuplexUpdate:" || PDEPanel::respondsToSelector(selector);
}

bool Self::performSelector(std::string_view selector, NSObject* argument) {
  if (selector == "FinishingAction:") {
    FinishingAction(argument);
  } else if (selector == "updatePaperSize:") {
    updatePaperSize(argument);
  } else if (selector == "DuplexUpdate:") {
    DuplexUpdate(argument);
  } else {
    return PDEPanel::performSelector(selector, argument);
  }
  return true;
}

bool Self::setValueForKey(std::string_view key, NSObject* value) {
  struct PopUpOutlet {
    std::string_view name;
    NSPopUpButton* Self::*field;
  };
  struct LabelOutlet {
    std::string_view name;
    NSTextField* Self::*field;
  };
  static const PopUpOutlet popUps[] = {
      {"jogPopUp", &Self::jogPopUp},
      {"zrStapleLocationPopUp", &Self::zrStapleLocationPopUp},
      {"zrPunchSetPopUp", &Self::zrPunchSetPopUp},
      {"zrPunchHolesPopUp", &Self::zrPunchHolesPopUp},
      {"zrFoldTypePopUp", &Self::zrFoldTypePopUp},
      {"outputBinPopUp", &Self::outputBinPopUp},
      {"outputFaceupPopUp", &Self::outputFaceupPopUp},
  };
  static const LabelOutlet labels[] = {
      {"jogStaticText", &Self::jogStaticText},
      {"zrStapleLocationStaticText", &Self::zrStapleLocationStaticText},
      {"zrPunchSetStaticText", &Self::zrPunchSetStaticText},
      {"zrPunchHolesStaticText", &Self::zrPunchHolesStaticText},
      {"zrFoldTypeStaticText", &Self::zrFoldTypeStaticText},
      {"outputBinStaticText", &Self::outputBinStaticText},
      {"outputFaceupStaticText", &Self::outputFaceupStaticText},
  };
  if (key == "pdeView") return ConnectOutlet(pdeView, value);
  for (const PopUpOutlet& outlet : popUps)
    if (key == outlet.name) return ConnectOutlet(this->*outlet.field, value);
  for (const LabelOutlet& outlet : labels)
    if (key == outlet.name) return ConnectOutlet(this->*outlet.field, value);
  return PDEPanel::setValueForKey(key, value);
}

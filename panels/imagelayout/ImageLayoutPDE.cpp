#include "ImageLayoutPDE.h"

#include <iterator>

#include "ImageLayoutTables.h"
#include "host/foundation/NSLog.h"
#include "host/foundation/NSNotificationCenter.h"
#include "panels/common/PanelKinds.h"
#include "panels/common/PanelOutlet.h"
#include "pdecore/binding/ControlRowLayout.h"
#include "pdecore/binding/PanelTicket.h"
#include "pdecore/constraints/UIConstraintsList.h"
#include "pdecore/constraints/UIConstraintsUpdate.h"
#include "pdecore/session/PDECoreTicket.h"

using Self = ImageLayoutPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254;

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
    pluginBundle->loadNibNamed(CFSTR("ImageLayoutPDE"), this);
    ControlTable();
  }

  mSession.object = pdePluginCallbackObject;
  mSession.Context = &mCoreContext;
  mSession.Bundle = pluginBundle;
  mOrvoSession = &mSession;
  PDECoreOnInitialize(mOrvoSession);
  UIConstraintsPPDInitializeArgument(ppd, &mCoreContext.CstList);
  mPPDCstTable = CreateUIConstrainstPPDListForEveryUserPaneArgument(
      SetupPPDKeyTableImageLayout, &mPPDCstTableCount, &mCoreContext.CstList);

  if (ImageLayoutTable == nullptr) {
    CFRelease(std::exchange(pdePluginCallbackObject, nullptr));
    CFRelease(std::exchange(pluginBundle, nullptr));
    mSession.object = nullptr;
    mSession.Bundle = nullptr;
    return false;
  }
  setDefaults(ppd, ImageLayoutTable);
  NSNotificationCenter* center = NSNotificationCenter::defaultCenter();
  center->addObserver(this, "updatePaperSize:", kPaperDidChangeNotification, nullptr);
  center->addObserver(this, "DuplexUpdate:", kPrintInfoDidChangeNotification, nullptr);
  getPPDSettingsFromPrintSettings();
  writePPDSettingsToPrintSettings();
  updateUI();
  return true;
}

ImageLayoutPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254::
    ~ImageLayoutPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254() {
  CFRelease(std::exchange(pdePluginCallbackObject, nullptr));
  CFRelease(std::exchange(pluginBundle, nullptr));
  CFRelease(std::exchange(thePDEName, nullptr));
  ReleaseUIConstrainstPPDListForEveryUserPaneArgument(&mCoreContext.CstList);
  UIConstraintsPPDFinalize(&mCoreContext.CstList);
  mPPDCstTable = nullptr;
  if (ImageLayoutTable != nullptr) {
    DeletePanelControlTable(std::exchange(ImageLayoutTable, nullptr));
    NSNotificationCenter* center = NSNotificationCenter::defaultCenter();
    center->removeObserver(this, kPaperDidChangeNotification, nullptr);
    center->removeObserver(this, kPrintInfoDidChangeNotification, nullptr);
  }
  CTblRelease(&mCTLtableRef);
  // The view goes last: the tables above borrowed its controls.
  CFRelease(std::exchange(pdeView, nullptr));
}

void Self::ControlTable() {
  DeletePanelControlTable(std::exchange(ImageLayoutTable, nullptr));
  const PanelControlRecord records[] = {
      {zrBookletPopUp, kPanelControlKindPopUp, "ZRBooklet", CFSTR("ZRBooklet"), nullptr, 0},
      {imageShiftCheckBox, kPanelControlKindCheckBox, "ZRImageShift", CFSTR("ZRImageShift"),
       nullptr, 0},
      {resolutionPopUp, kPanelControlKindPopUp, "Resolution", CFSTR("Resolution"), nullptr, 0},
      {zrSmoothingPopUp, kPanelControlKindPopUp, "ZRSmoothing", CFSTR("ZRSmoothing"), nullptr, 0},
      {zrTonerSavePopUp, kPanelControlKindPopUp, "ZRTonerSave", CFSTR("ZRTonerSave"), nullptr, 0},
      {zrPrintPositionPopUp, kPanelControlKindPopUp, "ZRPrintPosition", CFSTR("ZRPrintPosition"),
       nullptr, 0},
      {zrBookletStaticText, kPanelControlKindLabel, nullptr, CFSTR("ZRBooklet"), nullptr, 1},
      {resolutionStaticText, kPanelControlKindLabel, nullptr, CFSTR("Resolution"), nullptr, 1},
      {zrSmoothingStaticText, kPanelControlKindLabel, nullptr, CFSTR("ZRSmoothing"), nullptr, 1},
      {zrTonerSaveStaticText, kPanelControlKindLabel, nullptr, CFSTR("ZRTonerSave"), nullptr, 1},
      {zrPrintPositionStaticText, kPanelControlKindLabel, nullptr, CFSTR("ZRPrintPosition"),
       nullptr, 1},
      {nullptr, kPanelControlKindEnd, nullptr, nullptr, nullptr, 0},
  };
  ImageLayoutTable = CreatePanelControlTable(records, std::size(records) - 1);

  // Fill and hide first, then close the gaps, then register what is filled.
  initializeUI(ppd, ImageLayoutTable, panelKind());
  initializeControlRect(ImageLayoutTable, pdeView);

  // The value controls take 200 to 205, each label its control's ID plus 50;
  // 251 stays free because the check box has no label.
  const PDEControlDataRow rows[] = {
      {200, zrBookletPopUp, kPDEControlKindPopb, CFSTR("ZRBooklet")},
      {201, imageShiftCheckBox, kPDEControlKindCbox, CFSTR("ZRImageShift")},
      {202, resolutionPopUp, kPDEControlKindPopb, CFSTR("Resolution")},
      {203, zrSmoothingPopUp, kPDEControlKindPopb, CFSTR("ZRSmoothing")},
      {204, zrTonerSavePopUp, kPDEControlKindPopb, CFSTR("ZRTonerSave")},
      {205, zrPrintPositionPopUp, kPDEControlKindPopb, CFSTR("ZRPrintPosition")},
      {250, zrBookletStaticText, kPDEControlKindStxt, CFSTR("ZRBooklet")},
      {252, resolutionStaticText, kPDEControlKindStxt, CFSTR("Resolution")},
      {253, zrSmoothingStaticText, kPDEControlKindStxt, CFSTR("ZRSmoothing")},
      {254, zrTonerSaveStaticText, kPDEControlKindStxt, CFSTR("ZRTonerSave")},
      {255, zrPrintPositionStaticText, kPDEControlKindStxt, CFSTR("ZRPrintPosition")},
      {0, nullptr, 0, nullptr},
  };
  CTblRelease(&mCTLtableRef);
  CTblCreate(&mCTLtableRef, rows, std::size(rows) - 1, ppd, nullptr);
}

NSView* Self::panelView() {
  if (pdeView == nullptr) {
    pluginBundle->loadNibNamed(CFSTR("ImageLayoutPDE"), this);
    if (ImageLayoutTable == nullptr) ControlTable();
  }
  return pdeView;
}

CFStringRef Self::panelName() {
  if (thePDEName == nullptr && pluginBundle != nullptr)
    thePDEName = pluginBundle->localizedStringForKey(CFSTR("PDETitle"), nullptr, nullptr).release();
  return thePDEName;
}

CFStringRef Self::panelKind() {
  return kImageLayoutPanelKind;
}

Owned<CFDictionaryRef> Self::summaryInfo() {
  Owned<CFMutableDictionaryRef> summary = CFDictionaryCreateMutable();
  Owned<CFMutableArrayRef> order = CFArrayCreateMutable();
  if (ImageLayoutTable == nullptr) {
    NSLog("[ImageLayoutTable]summaryInfo");
    return summary;
  }
  for (const PanelControlRecord* record = ImageLayoutTable; record->kind != kPanelControlKindEnd;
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
  setDefaults(ppd, ImageLayoutTable);
  if (ImageLayoutTable != nullptr)
    getPPDSettingsFromPrintSettings();
  else
    NSLog("[ImageLayoutTable]restoreValuesAndReturnError");
  writePPDSettingsToPrintSettings();
  UpdateCST();
  updateUI();
  return true;
}

Owned<CFArrayRef> Self::supportedPPDOptionKeys() {
  return CustomSupportedPPDOptionKeys(ImageLayoutTable);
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
  if (ImageLayoutTable == nullptr) {
    NSLog("[ImageLayout]updateUI");
    return;
  }
  for (const PanelControlRecord* record = ImageLayoutTable; record->kind != kPanelControlKindEnd;
       ++record) {
    if (record->value != nullptr && !NS<NSView>(record->control)->isHidden())
      setPPDValueToControl(record, record->value);
  }
}

void Self::UpdateCST() {
  if (mPPDCstTable == nullptr) return;
  mEnableALL(mCTLtableRef);
  UpdateUIConstraintsPPDArgument(mPPDCstTable, mPPDCstTableCount, SetupPPDKeyTableImageLayout,
                                 kImageLayoutKeyTableCount, mCTLtableRef, mOrvoSession);
}

void Self::ImageLayoutAction(NSObject* sender) {
  SInt32 controlID = CTblGetID(mCTLtableRef, sender);
  if (const PDEControlData* entry = PDEControlDataGetByID(mCTLtableRef, controlID))
    UpdateTicketWithPDEControl(entry, mOrvoSession);
  updateUI();
}

void Self::getPPDSettingsFromPrintSettings() {
  ticketGetPrintSettings(ImageLayoutTable, pdePluginCallbackObject->printSettings(),
                         pdePluginCallbackObject->printSession());
}

void Self::writePPDSettingsToPrintSettings() {
  ticketWritePrintSettings(ImageLayoutTable, pdePluginCallbackObject->printSettings(),
                           pdePluginCallbackObject->printSession());
}

void Self::updatePaperSize(NSObject*) {
  updateUI();
}

void Self::DuplexUpdate(NSObject*) {
  updateUI();
}

bool Self::respondsToSelector(std::string_view selector) const {
  return selector == "ImageLayoutAction:" || selector == "updatePaperSize:" ||
         selector == "DuplexUpdate:" || PDEPanel::respondsToSelector(selector);
}

bool Self::performSelector(std::string_view selector, NSObject* argument) {
  if (selector == "ImageLayoutAction:") {
    ImageLayoutAction(argument);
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
      {"zrBookletPopUp", &Self::zrBookletPopUp},
      {"resolutionPopUp", &Self::resolutionPopUp},
      {"zrSmoothingPopUp", &Self::zrSmoothingPopUp},
      {"zrTonerSavePopUp", &Self::zrTonerSavePopUp},
      {"zrPrintPositionPopUp", &Self::zrPrintPositionPopUp},
  };
  static const LabelOutlet labels[] = {
      {"zrBookletStaticText", &Self::zrBookletStaticText},
      {"resolutionStaticText", &Self::resolutionStaticText},
      {"zrSmoothingStaticText", &Self::zrSmoothingStaticText},
      {"zrTonerSaveStaticText", &Self::zrTonerSaveStaticText},
      {"zrPrintPositionStaticText", &Self::zrPrintPositionStaticText},
  };
  if (key == "imageShiftCheckBox") return ConnectOutlet(imageShiftCheckBox, value);
  if (key == "pdeView") return ConnectOutlet(pdeView, value);
  for (const PopUpOutlet& outlet : popUps)
    if (key == outlet.name) return ConnectOutlet(this->*outlet.field, value);
  for (const LabelOutlet& outlet : labels)
    if (key == outlet.name) return ConnectOutlet(this->*outlet.field, value);
  return PDEPanel::setValueForKey(key, value);
}

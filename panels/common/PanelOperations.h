// What every panel of the series does for the host. The Finishing and Image
// Layout panels are built alike -- the same creation order, teardown, action
// path, summary, restore and print-time copy over the shared core -- and
// differ only in their tables, names and messages. This template carries the
// common behaviour once; the panel class supplies the rest:
//
//   static CFStringRef kind();                  the panel kind / bundle identifier
//   static CFStringRef viewResourceName();      e.g. "FinishingPDE"
//   static constexpr std::string_view kActionSelector;   e.g. "FinishingAction:"
//   static constexpr PanelMessages kMessages;   its system-log messages
//   static const PPDKeyTableEntry* keyTable();  and kKeyTableCount
//   PanelControlRecord*& controlRecords();      its control-record field
//   void ControlTable();                        builds its tables (installControlTables)
//   the fields pdePluginCallbackObject, thePDEName, ppd, pluginBundle, pdeView,
//   mCTLtableRef, mCoreContext, mSession, mOrvoSession, mPPDCstTable,
//   mPPDCstTableCount and mPPDKeyTable, in the panel's own declaration order.
//
// The template holds no fields of its own, so the panel's fields keep their
// declaration order.
#pragma once

#include <string_view>
#include <utility>

#include "host/appkit/AppKit.h"
#include "host/foundation/NSBundle.h"
#include "host/foundation/NSLog.h"
#include "host/foundation/NSNotificationCenter.h"
#include "host/plugin/PDEPlugIn.h"
#include "pdecore/binding/ControlRowLayout.h"
#include "pdecore/binding/PanelControlRecord.h"
#include "pdecore/binding/PanelTicket.h"
#include "pdecore/constraints/UIConstraintsList.h"
#include "pdecore/constraints/UIConstraintsUpdate.h"
#include "pdecore/controls/PDEControlData.h"
#include "pdecore/controls/PPDKeyTable.h"
#include "pdecore/session/PDECoreSession.h"
#include "pdecore/session/PDECoreTicket.h"

#define kPaperDidChangeNotification CFSTR("PMPrintDestinationPaperDidChangeNotification")
#define kPrintInfoDidChangeNotification CFSTR("NSPrintInfoDidChange")

// The system-log lines a panel writes when it runs without control records.
struct PanelMessages {
  const char* updateUI;
  const char* restoreValues;
  const char* summaryInfo;
};

template <class Panel>
class PanelOperations : public PDEPanel {
 public:
  // initWithCallback:bundle: -- null when the queue has no PPD.
  static Owned<Panel*> create(PDEPluginCallback* callback, NSBundle* bundle) {
    Owned<Panel*> panel = Owned<Panel*>::adopt(new Panel);
    if (!panel->initWithCallback(callback, bundle)) return nullptr;
    return panel;
  }

  NSView* panelView() override {
    Panel& p = self();
    if (p.pdeView == nullptr) {
      // A factory never given its bundle has no view to offer.
      if (p.pluginBundle != nullptr) p.pluginBundle->loadNibNamed(Panel::viewResourceName(), &p);
      if (p.controlRecords() == nullptr) p.ControlTable();
    }
    return p.pdeView;
  }

  CFStringRef panelName() override {
    Panel& p = self();
    if (p.thePDEName == nullptr && p.pluginBundle != nullptr)
      p.thePDEName =
          p.pluginBundle->localizedStringForKey(CFSTR("PDETitle"), nullptr, nullptr).release();
    return p.thePDEName;
  }

  CFStringRef panelKind() override { return Panel::kind(); }

  Owned<CFDictionaryRef> summaryInfo() override {
    Panel& p = self();
    Owned<CFMutableDictionaryRef> summary = CFDictionaryCreateMutable();
    Owned<CFMutableArrayRef> order = CFArrayCreateMutable();
    if (p.controlRecords() == nullptr) {
      NSLog("%s", Panel::kMessages.summaryInfo);
      return summary;
    }
    for (const PanelControlRecord* record = p.controlRecords();
         record->kind != kPanelControlKindEnd; ++record) {
      if (record->kind == kPanelControlKindLabel || record->key == nullptr ||
          NS<NSView>(record->control)->isHidden())
        continue;
      Owned<CFStringRef> title =
          p.pluginBundle ? p.pluginBundle->localizedStringForKey(record->key, nullptr, nullptr)
                         : nullptr;
      Owned<CFStringRef> value = getLocalizeValueFromControl(record, p.ppd);
      if (!title || !value) continue;
      CFArrayAppendValue(order, title);
      CFDictionarySetValue(summary, title, value);
    }
    CFDictionarySetValue(summary, kPDESummaryDisplayOrderKey, order);
    return summary;
  }

  void willShow() override { updateUI(); }

  bool shouldHide() override { return true; }

  bool saveValuesAndReturnError(NSError**) override {
    writePPDSettingsToPrintSettings();
    return true;
  }

  bool restoreValuesAndReturnError(NSError**) override {
    Panel& p = self();
    setDefaults(p.ppd, p.controlRecords());
    if (p.controlRecords() != nullptr)
      getPPDSettingsFromPrintSettings();
    else
      NSLog("%s", Panel::kMessages.restoreValues);
    writePPDSettingsToPrintSettings();
    UpdateCST();
    updateUI();
    return true;
  }

  Owned<CFArrayRef> supportedPPDOptionKeys() override {
    return CustomSupportedPPDOptionKeys(self().controlRecords());
  }

  void PPDOptionKeyValueDidChange(CFStringRef option, CFStringRef choice) override {
    Panel& p = self();
    PMPrintSettings settings = p.pdePluginCallbackObject->printSettings();
    PMPrintSession session = p.pdePluginCallbackObject->printSession();
    // Storing a choice is a write; removing one from a damaged ticket has
    // nothing to remove.
    CFMutableDictionaryRef model = choice != nullptr
                                       ? ticketGetModelDictionaryForWrite(settings, session)
                                       : ticketGetModelDictionary(settings, session);
    if (model != nullptr && option != nullptr) {
      Owned<CFStringRef> key = ticketCopyOptionKey(p.ppd, option);
      if (choice != nullptr)
        CFDictionarySetValue(model, key, choice);
      else
        CFDictionaryRemoveValue(model, key);
    }
    updateUI();
  }

  bool shouldPrint() override {
    Panel& p = self();
    ticketCopyToRoot(p.pdePluginCallbackObject->printSettings(),
                     p.pdePluginCallbackObject->printSession(), p.ppd);
    return true;
  }

  // The control action, "updatePaperSize:" and "DuplexUpdate:".
  bool respondsToSelector(std::string_view selector) const override {
    return selector == Panel::kActionSelector || selector == "updatePaperSize:" ||
           selector == "DuplexUpdate:" || PDEPanel::respondsToSelector(selector);
  }

  bool performSelector(std::string_view selector, NSObject* argument) override {
    if (selector == Panel::kActionSelector)
      controlAction(argument);
    else if (selector == "updatePaperSize:")
      updatePaperSize(argument);
    else if (selector == "DuplexUpdate:")
      DuplexUpdate(argument);
    else
      return PDEPanel::performSelector(selector, argument);
    return true;
  }

 protected:
  // Creation, in the host's order; false (with the callback object and the
  // bundle given up) when there is no PPD.
  bool initWithCallback(PDEPluginCallback* callback, NSBundle* bundle) {
    Panel& p = self();
    p.pdePluginCallbackObject =
        static_cast<PDEPluginCallback*>(const_cast<NSObject*>(CFRetain(callback)));
    p.ppd = callback ? callback->ppdFile() : nullptr;
    p.pluginBundle = static_cast<NSBundle*>(const_cast<NSObject*>(CFRetain(bundle)));
    if (p.ppd != nullptr) {
      if (p.pluginBundle != nullptr) p.pluginBundle->loadNibNamed(Panel::viewResourceName(), &p);
      p.ControlTable();
    }

    p.mSession.object = p.pdePluginCallbackObject;
    p.mSession.Context = &p.mCoreContext;
    p.mSession.Bundle = p.pluginBundle;
    p.mOrvoSession = &p.mSession;
    PDECoreOnInitialize(p.mOrvoSession);
    UIConstraintsPPDInitializeArgument(p.ppd, &p.mCoreContext.CstList);
    // The constraint lists compare keywords exactly, as the PPD spells them.
    p.mPPDKeyTable = CreatePPDKeyTableWithPPDSpelling(Panel::keyTable(), p.ppd);
    p.mPPDCstTable = CreateUIConstrainstPPDListForEveryUserPaneArgument(
        p.mPPDKeyTable, &p.mPPDCstTableCount, &p.mCoreContext.CstList);

    if (p.controlRecords() == nullptr) {
      CFRelease(std::exchange(p.pdePluginCallbackObject, nullptr));
      CFRelease(std::exchange(p.pluginBundle, nullptr));
      p.mSession.object = nullptr;
      p.mSession.Bundle = nullptr;
      return false;
    }
    setDefaults(p.ppd, p.controlRecords());
    NSNotificationCenter* center = NSNotificationCenter::defaultCenter();
    center->addObserver(&p, "updatePaperSize:", kPaperDidChangeNotification, nullptr);
    center->addObserver(&p, "DuplexUpdate:", kPrintInfoDidChangeNotification, nullptr);
    getPPDSettingsFromPrintSettings();
    writePPDSettingsToPrintSettings();
    updateUI();
    return true;
  }

  // Teardown (dealloc), called from the panel's destructor while its fields
  // are still alive.
  void dealloc() {
    Panel& p = self();
    CFRelease(std::exchange(p.pdePluginCallbackObject, nullptr));
    CFRelease(std::exchange(p.pluginBundle, nullptr));
    CFRelease(std::exchange(p.thePDEName, nullptr));
    ReleaseUIConstrainstPPDListForEveryUserPaneArgument(&p.mCoreContext.CstList);
    UIConstraintsPPDFinalize(&p.mCoreContext.CstList);
    p.mPPDCstTable = nullptr;
    DeletePPDKeyTable(std::exchange(p.mPPDKeyTable, nullptr));
    if (p.controlRecords() != nullptr) {
      DeletePanelControlTable(std::exchange(p.controlRecords(), nullptr));
      NSNotificationCenter* center = NSNotificationCenter::defaultCenter();
      center->removeObserver(&p, kPaperDidChangeNotification, nullptr);
      center->removeObserver(&p, kPrintInfoDidChangeNotification, nullptr);
    }
    CTblRelease(&p.mCTLtableRef);
    // The view goes last: the tables above borrowed its controls.
    CFRelease(std::exchange(p.pdeView, nullptr));
  }

  // The second half of ControlTable: takes the panel's control records and
  // control data rows (each array closed by its end entry), fills the widgets
  // from the PPD, closes the gaps of hidden rows and registers the filled
  // controls.
  template <size_t RecordCount, size_t RowCount>
  void installControlTables(const PanelControlRecord (&records)[RecordCount],
                            const PDEControlDataRow (&rows)[RowCount]) {
    Panel& p = self();
    DeletePanelControlTable(std::exchange(p.controlRecords(), nullptr));
    p.controlRecords() = CreatePanelControlTable(records, RecordCount - 1);
    // Fill and hide first, then close the gaps, then register what is filled.
    initializeUI(p.ppd, p.controlRecords(), Panel::kind());
    initializeControlRect(p.controlRecords(), p.pdeView);
    CTblRelease(&p.mCTLtableRef);
    CTblCreate(&p.mCTLtableRef, rows, RowCount - 1, p.ppd, nullptr);
  }

  void updateUI() {
    Panel& p = self();
    UpdateCST();
    // The constraints may have moved a stored choice; show what is stored now.
    getPPDSettingsFromPrintSettings();
    if (p.controlRecords() == nullptr) {
      NSLog("%s", Panel::kMessages.updateUI);
      return;
    }
    for (const PanelControlRecord* record = p.controlRecords();
         record->kind != kPanelControlKindEnd; ++record) {
      if (record->value != nullptr && !NS<NSView>(record->control)->isHidden())
        setPPDValueToControl(record, record->value);
    }
  }

  void UpdateCST() {
    Panel& p = self();
    if (p.mPPDCstTable == nullptr) return;
    mEnableALL(p.mCTLtableRef);
    UpdateUIConstraintsPPDArgument(*p.mPPDCstTable, p.mPPDKeyTable, Panel::kKeyTableCount,
                                   p.mCTLtableRef, p.mOrvoSession);
  }

  // The panel's action: stores the sender's new choice in the job ticket and
  // updates the view.
  void controlAction(NSObject* sender) {
    Panel& p = self();
    SInt32 controlID = CTblGetID(p.mCTLtableRef, sender);
    if (const PDEControlData* entry = PDEControlDataGetByID(p.mCTLtableRef, controlID))
      UpdateTicketWithPDEControl(entry, p.mOrvoSession);
    updateUI();
  }

  void getPPDSettingsFromPrintSettings() {
    Panel& p = self();
    ticketGetPrintSettings(p.controlRecords(), p.pdePluginCallbackObject->printSettings(),
                           p.pdePluginCallbackObject->printSession());
  }

  void writePPDSettingsToPrintSettings() {
    Panel& p = self();
    ticketWritePrintSettings(p.controlRecords(), p.pdePluginCallbackObject->printSettings(),
                             p.pdePluginCallbackObject->printSession());
  }

  void updatePaperSize(NSObject*) { updateUI(); }

  void DuplexUpdate(NSObject*) { updateUI(); }

 private:
  Panel& self() { return static_cast<Panel&>(*this); }
};

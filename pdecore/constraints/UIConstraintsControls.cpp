// Restricting, moving, collapsing and greying single controls for the
// constraint evaluation.
#include <strings.h>

#include <algorithm>
#include <cstring>

#include "host/appkit/NSMenu.h"
#include "host/appkit/NSPopUpButton.h"
#include "pdecore/constraints/UIConstraintsReasons.h"
#include "pdecore/constraints/UIConstraintsSupport.h"
#include "pdecore/constraints/UIConstraintsUpdate.h"
#include "pdecore/controls/PDEControlOps.h"
#include "pdecore/ppd/PPDQueries.h"
#include "pdecore/session/PDECoreTicket.h"
#include "pdecore/support/CFHelpers.h"
#include "pdecore/support/OrvoDebug.h"

namespace {

// At most this many related controls are greyed with one control.
constexpr int32_t kMaxRelatedControls = 16;

bool IsKind(const PDEControlData* entry, UInt32 kind) {
  return PDEControlDataKind(entry) == SInt32(kind);
}

// The facts of a single restriction, looked up when asked for.
class LookedUpFacts final : public UIConstraintsControlFacts {
 public:
  LookedUpFacts(const PDEControlData* entry, ppd_file_t* ppd, const PPDConstraintRow* row,
                PDECoreSession* session)
      : entry_(entry), ppd_(ppd), row_(row), session_(session) {}

  const ppd_option_t* settableOption() override {
    char keyword[41];
    if (!CFStringGetCString(PDEControlDataKey(entry_), keyword, sizeof keyword,
                            kCFStringEncodingUTF8)) {
      return nullptr;
    }
    return FindSettableOption(ppd_, keyword);
  }
  int32_t choiceIndex(const ppd_option_t* option, const char* choice2) override {
    return FirstChoiceIndex(option, choice2);
  }
  CFStringRef ticketChoice() override {
    CFStringRef stored = nullptr;
    if (PDECustomGetJobTicketPPDDict(session_, PDEControlDataPPDKeyword(entry_), &stored) != noErr)
      return nullptr;
    return stored;
  }
  const NSDisabledReason& rowReason() override {
    const bool installable =
        ppd_ != nullptr && IsInstallableOption(ppd_, ppdFindOption(ppd_, row_->option1));
    reason_ = UIConstraintsRowReason(*row_, installable);
    return reason_;
  }

 private:
  const PDEControlData* entry_;
  ppd_file_t* ppd_;
  const PPDConstraintRow* row_;
  PDECoreSession* session_;
  NSDisabledReason reason_;
};

// The item of the option's first None, Off or False choice (any case), or
// -1. A row without a second choice leaves exactly these choices usable, as
// PPD files and libcups's conflict check read it.
CFIndex OffItemIndex(NSPopUpButton* popUp, ppd_file_t* ppd, CFStringRef key) {
  char keyword[41];
  if (!CFStringGetCString(key, keyword, sizeof keyword, kCFStringEncodingUTF8)) return -1;
  const ppd_option_t* option = ppdFindOption(ppd, keyword);
  for (int i = 0; option != nullptr && i < option->num_choices; ++i) {
    const char* choice = option->choices[i].choice;
    if (strcasecmp(choice, "None") != 0 && strcasecmp(choice, "Off") != 0 &&
        strcasecmp(choice, "False") != 0)
      continue;
    Owned<CFStringRef> text = CFStringCreateWithCString(choice, kCFStringEncodingUTF8);
    return text ? popUp->indexOfItemWithRepresentedObject(text) : -1;
  }
  return -1;
}

// The whole option is forbidden: the pop-up is disabled, its PPD default
// item made usable, and its selection moved to the option's None, Off or
// False item when that is usable, else to the first usable item, and stored
// whatever the ticket held. True when it stored.
// The ticket's choice of the entry's keyword, read without logging a
// missing ticket (the store that follows the read logs that), or null.
CFStringRef QuietTicketChoice(const PDEControlData* entry, PDECoreSession* session) {
  CFDictionaryRef model = PDECoreFindModelDictionary(session);
  if (model == nullptr) return nullptr;
  return static_cast<CFStringRef>(
      CFDictionaryGetValueWithType(model, PDEControlDataPPDKeyword(entry), kCFValueTypeString));
}

// With a reason to record (`reason` not null), the row goes on the control
// and, when the selection moves, on the item of the choice it moves off: the
// ticket's, else the one shown.
bool ForbidWholeOption(PDEControlData* entry, ppd_file_t* ppd, PDECoreSession* session,
                       const NSDisabledReason* reason) {
  PDEControlDataSetEnabled(entry, false);
  if (reason != nullptr) UIConstraintsAddControlReason(entry, *reason);
  NSObject* control = PDEControlDataControl(entry);
  CFStringRef key = PDEControlDataKey(entry);
  if (!IsKind(entry, kPDEControlKindPopb) || control == nullptr || key == nullptr) return false;

  NSPopUpButton* popUp = NS<NSPopUpButton>(control);
  Owned<CFStringRef> defaultChoice = PDECustomGetPPDDefaultItem(ppd, key);
  NSMenu* menu = popUp->menu();
  if (!defaultChoice || menu == nullptr) return false;
  const CFIndex index = menu->indexOfItemWithRepresentedObject(defaultChoice);
  if (NSMenuItem* item = popUp->itemAtIndex(index)) item->setEnabled(true);
  CFIndex old = -1;
  if (reason != nullptr) {
    CFStringRef stored = QuietTicketChoice(entry, session);
    old = stored != nullptr ? menu->indexOfItemWithRepresentedObject(stored)
                            : popUp->indexOfSelectedItem();
  }
  const CFIndex off = OffItemIndex(popUp, ppd, key);
  if (off >= 0 && PDEControlDataItemIsEnabled(entry, off + 1))
    PDEControlDataSetIntValue(entry, SInt32(off + 1), false);
  else
    vModifySelectionArgument(entry, 0, session);
  if (old >= 0 && old != popUp->indexOfSelectedItem())
    UIConstraintsAddItemReason(entry, old + 1, *reason);
  PDECustomSetJobTicketWithArgument(entry, session);
  return true;
}

// One choice is forbidden: the item of the option's first choice of that
// keyword is disabled, and a ticket holding exactly it is moved off it (a
// check box to its other choice) and stored again. True when it stored.
// With a reason to record, the row goes on the disabled item.
bool ForbidChoice(PDEControlData* entry, const char* choice2, PDECoreSession* session,
                  UIConstraintsControlFacts& facts, const NSDisabledReason* reason) {
  const ppd_option_t* option = facts.settableOption();
  if (option == nullptr) return false;

  const int32_t i = facts.choiceIndex(option, choice2);
  if (i < 0) return false;
  UIConstraintsDisableItem(entry, i + 1, reason);
  if (!StringEqualsText(facts.ticketChoice(), choice2)) return false;
  if (IsKind(entry, kPDEControlKindCbox)) {
    // The other of its two choices: off for a forbidden "True", on for a
    // forbidden "False", wherever the PPD lists them.
    PDEControlDataSetChoiceIndex(entry, i == 0 ? 1 : 0);
  } else {
    vModifySelectionArgument(entry, 0, session);
  }
  PDECustomSetJobTicketWithArgument(entry, session);
  return true;
}

}  // namespace

bool UIConstraintsRestrictControl(PDEControlData* entry, ppd_file_t* ppd,
                                  const PPDConstraintRow* row, PDECoreSession* session,
                                  UIConstraintsControlFacts& facts) {
  OrvoDebug* trace = nullptr;
  bool stored = false;
  // Images take no constraints.
  if (IsKind(entry, kPDEControlKindIcon)) {
    _LogEnd(trace);
    return false;
  }
  const NSDisabledReason* recorded =
      row != nullptr && UIConstraintsRecordsReasons() ? &facts.rowReason() : nullptr;
  if (!IsKind(entry, kPDEControlKindPopb) && !IsKind(entry, kPDEControlKindRgrp) &&
      !IsKind(entry, kPDEControlKindCbox)) {
    _DebugLog(trace, "Undifined ControlType");
    PDEControlDataSetEnabled(entry, false);
    if (recorded != nullptr) UIConstraintsAddControlReason(entry, *recorded);
  } else if (row != nullptr && row->choice2[0] == '\0') {
    _DebugLog(trace, "No choice2 (CST ALL)");
    stored = ForbidWholeOption(entry, ppd, session, recorded);
  } else if (row != nullptr && entry != nullptr && ppd != nullptr) {
    const bool checkBox = IsKind(entry, kPDEControlKindCbox);
    stored = ForbidChoice(entry, row->choice2, session, facts, checkBox ? nullptr : recorded);
    // A check box has no items: the forbidden state disables it whole.
    if (checkBox) PDEControlDataSetEnabled(entry, false);
    if (checkBox && recorded != nullptr) UIConstraintsAddControlReason(entry, *recorded);
  }
  _LogEnd(trace);
  return stored;
}

void UIConstraintsPPDDisableSingleControlOrItemArgument(PDEControlData* entry, ppd_file_t* ppd,
                                                        const PPDConstraintRow* row,
                                                        PDECoreSession* session) {
  LookedUpFacts facts(entry, ppd, row, session);
  UIConstraintsRestrictControl(entry, ppd, row, session, facts);
}

void vModifySelectionArgument(PDEControlData* entry, int32_t /*unused*/,
                              PDECoreSession* /*session*/) {
  if (entry == nullptr || PDEControlDataKey(entry) == nullptr) return;
  // The first usable item from the top wins, not the one nearest the
  // current selection.
  const CFIndex items = PDEControlDataItemGetCount(entry);
  for (CFIndex item = 1; item <= items; ++item) {
    if (PDEControlDataItemIsEnabled(entry, item)) {
      PDEControlDataSetIntValue(entry, SInt32(item), false);
      return;
    }
  }
  PDEControlDataSetIntValue(entry, 1, false);
  PDEControlDataSetEnabled(entry, false);
  if (UIConstraintsRecordsReasons())
    UIConstraintsAddLeftItemsReason(entry, NSDisabledReason::Kind::kNoChoice);
}

void vDisableBody(PDEControlData* entry) {
  const CFIndex items = PDEControlDataItemGetCount(entry);
  int enabled = 0;
  // Counting stops at two: more make no difference.
  for (CFIndex item = 1; item <= items && enabled < 2; ++item) {
    if (PDEControlDataItemIsEnabled(entry, item)) ++enabled;
  }
  if (enabled != 1) return;
  // A control that a row disabled already keeps that row as its reason.
  const bool wasEnabled = PDEControlDataIsEnabled(entry);
  PDEControlDataSetEnabled(entry, false);
  if (wasEnabled && UIConstraintsRecordsReasons())
    UIConstraintsAddLeftItemsReason(entry, NSDisabledReason::Kind::kSingleChoice);
}

void UIConstraintsPPDDisableRelatedControl(PDEControlDataTbl* table, PDEControlData* entry,
                                           const PPDKeyTableEntry* keyTable, int32_t keyCount) {
  OrvoDebug* trace = nullptr;
  if (entry == nullptr) {
    _DebugLog(trace, "control is NULL.");
    _LogEnd(trace);
    return;
  }
  if (PDEControlDataIsEnabled(entry)) {
    _DebugLog(trace, "Base control is enable.");
    _LogEnd(trace);
    return;
  }
  const SInt32 cid = PDEControlDataID(entry);
  const RelatedControlList* related = nullptr;
  for (int32_t k = 0; keyTable != nullptr && k < keyCount; ++k) {
    if (keyTable[k].cid == cid) {
      related = keyTable[k].related;  // only the first entry of an ID counts
      break;
    }
  }
  if (related == nullptr || related->cids == nullptr) {
    _DebugLog(trace, "no related controls.");
    _LogEnd(trace);
    return;
  }
  _DebugLog(trace, "related control table count=%d", related->count);
  const int32_t count = std::min(related->count, kMaxRelatedControls);
  for (int32_t j = 0; j < count; ++j) {
    _DebugLog(trace, "related control cid=%d", related->cids[j]);
    if (PDEControlData* label = PDEControlDataGetByID(table, related->cids[j])) {
      PDEControlDataSetEnabled(label, false);
    }
  }
  _LogEnd(trace);
}

// Restricting, moving, collapsing and greying single controls for the
// constraint evaluation.
#include <algorithm>
#include <cstring>

#include "host/appkit/NSMenu.h"
#include "host/appkit/NSPopUpButton.h"
#include "pdecore/constraints/UIConstraintsSupport.h"
#include "pdecore/constraints/UIConstraintsUpdate.h"
#include "pdecore/controls/PDEControlOps.h"
#include "pdecore/ppd/PPDQueries.h"
#include "pdecore/session/PDECoreTicket.h"
#include "pdecore/support/OrvoDebug.h"

namespace {

// At most this many related controls are greyed with one control.
constexpr int32_t kMaxRelatedControls = 16;

bool IsKind(const PDEControlData* entry, UInt32 kind) {
  return PDEControlDataKind(entry) == SInt32(kind);
}

// Whether the job ticket holds exactly `choice` for the entry's keyword.
bool TicketHolds(const PDEControlData* entry, const char* choice, PDECoreSession* session) {
  CFStringRef stored = nullptr;
  return PDECustomGetJobTicketPPDDict(session, PDEControlDataPPDKeyword(entry), &stored) == noErr &&
         StringEqualsText(stored, choice);
}

// The whole option is forbidden: the pop-up is disabled, its PPD default
// item made usable, and its selection moved and stored whatever the ticket
// held.
void ForbidWholeOption(PDEControlData* entry, ppd_file_t* ppd, PDECoreSession* session) {
  PDEControlDataSetEnabled(entry, false);
  NSObject* control = PDEControlDataControl(entry);
  CFStringRef key = PDEControlDataKey(entry);
  if (!IsKind(entry, kPDEControlKindPopb) || control == nullptr || key == nullptr) return;

  NSPopUpButton* popUp = NS<NSPopUpButton>(control);
  Owned<CFStringRef> defaultChoice = PDECustomGetPPDDefaultItem(ppd, key);
  NSMenu* menu = popUp->menu();
  if (!defaultChoice || menu == nullptr) return;
  const CFIndex index = menu->indexOfItemWithRepresentedObject(defaultChoice);
  if (NSMenuItem* item = popUp->itemAtIndex(index)) item->setEnabled(true);
  vModifySelectionArgument(entry, 0, session);
  PDECustomSetJobTicketWithArgument(entry, session);
}

// One choice is forbidden: its item is disabled, and a ticket holding it is
// moved off it (a check box to its other choice) and stored again.
void ForbidChoice(PDEControlData* entry, ppd_file_t* ppd, const char* choice2,
                  PDECoreSession* session) {
  char keyword[41];
  if (!CFStringGetCString(PDEControlDataKey(entry), keyword, sizeof keyword,
                          kCFStringEncodingUTF8)) {
    return;
  }
  const ppd_option_t* option = FindSettableOption(ppd, keyword);
  if (option == nullptr) return;

  for (int i = 0; i < option->num_choices; ++i) {
    if (std::strcmp(option->choices[i].choice, choice2) != 0) continue;
    PDEControlDataItemSetEnabled(entry, i + 1, false);
    if (TicketHolds(entry, choice2, session)) {
      if (IsKind(entry, kPDEControlKindCbox)) {
        // The other of its two choices: off for a forbidden "True", on for
        // a forbidden "False", wherever the PPD lists them.
        PDEControlDataSetChoiceIndex(entry, i == 0 ? 1 : 0);
      } else {
        vModifySelectionArgument(entry, 0, session);
      }
      PDECustomSetJobTicketWithArgument(entry, session);
    }
    return;
  }
}

}  // namespace

void UIConstraintsPPDDisableSingleControlOrItemArgument(PDEControlData* entry, ppd_file_t* ppd,
                                                        const PPDConstraintRow* row,
                                                        PDECoreSession* session) {
  OrvoDebug* trace = nullptr;
  // Images take no constraints.
  if (IsKind(entry, kPDEControlKindIcon)) {
    _LogEnd(trace);
    return;
  }
  if (!IsKind(entry, kPDEControlKindPopb) && !IsKind(entry, kPDEControlKindRgrp) &&
      !IsKind(entry, kPDEControlKindCbox)) {
    _DebugLog(trace, "Undifined ControlType");
    PDEControlDataSetEnabled(entry, false);
  } else if (row != nullptr && row->choice2[0] == '\0') {
    _DebugLog(trace, "No choice2 (CST ALL)");
    ForbidWholeOption(entry, ppd, session);
  } else if (row != nullptr && entry != nullptr && ppd != nullptr) {
    ForbidChoice(entry, ppd, row->choice2, session);
    // A check box has no items: the forbidden state disables it whole.
    if (IsKind(entry, kPDEControlKindCbox)) PDEControlDataSetEnabled(entry, false);
  }
  _LogEnd(trace);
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
}

void vDisableBody(PDEControlData* entry) {
  const CFIndex items = PDEControlDataItemGetCount(entry);
  int enabled = 0;
  // Counting stops at two: more make no difference.
  for (CFIndex item = 1; item <= items && enabled < 2; ++item) {
    if (PDEControlDataItemIsEnabled(entry, item)) ++enabled;
  }
  if (enabled == 1) PDEControlDataSetEnabled(entry, false);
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

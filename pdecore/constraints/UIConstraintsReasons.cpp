/*
 * Records on the widgets of control table entries why they or their items are disabled. Item work
 * goes through one lookup that gives null for a missing entry or any kind but a pop-up, so other
 * kinds drop out there.
 */
#include "pdecore/constraints/UIConstraintsReasons.h"

#include "host/appkit/NSMenu.h"
#include "host/appkit/NSPopUpButton.h"
#include "pdecore/controls/PDEControlOps.h"

namespace {

// The pop-up of `entry`, or null for other kinds.
NSPopUpButton* PopUpOf(const PDEControlData* entry) {
  if (entry == nullptr || entry->kind != kPDEControlKindPopb) return nullptr;
  return NS<NSPopUpButton>(entry->control);
}

}  // namespace

void UIConstraintsAddControlReason(PDEControlData* entry, const NSDisabledReason& reason) {
  if (entry != nullptr) NS<NSView>(entry->control)->addDisabledReason(reason);
}

void UIConstraintsAddItemReason(PDEControlData* entry, CFIndex item,
                                const NSDisabledReason& reason) {
  if (NSPopUpButton* popUp = PopUpOf(entry))
    NS<NSMenuItem>(popUp->itemAtIndex(item - 1))->addDisabledReason(reason);
}

void UIConstraintsDisableItem(PDEControlData* entry, CFIndex item, const NSDisabledReason* reason) {
  NSPopUpButton* popUp = reason != nullptr ? PopUpOf(entry) : nullptr;
  // With no reason to record, or no pop-up, the general item operation does the disabling alone.
  if (popUp == nullptr) return PDEControlDataItemSetEnabled(entry, item, false);
  // Items count from 1 here but from 0 in the pop-up: item 3 is itemAtIndex(2).
  NSMenuItem* menuItem = NS<NSMenuItem>(popUp->itemAtIndex(item - 1));
  menuItem->setEnabled(false);
  menuItem->addDisabledReason(*reason);
}

void UIConstraintsAddLeftItemsReason(PDEControlData* entry, NSDisabledReason::Kind kind) {
  NSPopUpButton* popUp = PopUpOf(entry);
  if (popUp == nullptr) return;
  popUp->addDisabledReason(NSDisabledReason::OfKind(kind));
  for (CFIndex i = 0; i < popUp->numberOfItems(); ++i) {
    const NSMenuItem* item = popUp->itemAtIndex(i);
    // Reasons come only from items already disabled, so the item flags must be settled before this
    // runs.
    if (!item->isEnabled()) popUp->addDisabledReasonsOf(item->disabledReasons());
  }
}

// Why the constraint evaluation disabled what it disabled, recorded on the
// widgets beside their enabled flags (see host/appkit/NSDisabledReasons.h):
// each applying row on the item or control it restricts, a moved choice's
// rows on its old item, and on a pop-up left with one usable item or none
// that kind with the rows of its items. The reset before each evaluation
// (mEnableALL) clears them with the flags. Recording changes nothing else.
#pragma once

#include "host/appkit/NSDisabledReasons.h"
#include "host/cf/CFBase.h"
#include "pdecore/controls/PDEControlData.h"
#include "pdecore/ppd/PPDConstraintRow.h"

// Whether the evaluation records reasons (NSDisabledReasons::recorded).
inline bool UIConstraintsRecordsReasons() {
  return NSDisabledReasons::recorded();
}

// The reason a row gives: its first option and choice, and whether the
// first option is an installable one.
inline NSDisabledReason UIConstraintsRowReason(const PPDConstraintRow& row, bool installable) {
  return NSDisabledReason::Constraint(row.option1, row.choice1, installable);
}

// Adds `reason` to the control of `entry`, or to item `item` (from 1) of its
// pop-up; other kinds' items take none.
void UIConstraintsAddControlReason(PDEControlData* entry, const NSDisabledReason& reason);
void UIConstraintsAddItemReason(PDEControlData* entry, CFIndex item,
                                const NSDisabledReason& reason);
// Disables item `item` (from 1) as PDEControlDataItemSetEnabled does and
// adds `reason` (when not null) to it, finding the item once: a restriction
// of every update does this.
void UIConstraintsDisableItem(PDEControlData* entry, CFIndex item, const NSDisabledReason* reason);

// Adds to a pop-up that the evaluation disables for the items it has left
// (`kind`: one usable or none) that kind and the rows of its disabled items.
void UIConstraintsAddLeftItemsReason(PDEControlData* entry, NSDisabledReason::Kind kind);

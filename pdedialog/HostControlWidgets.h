// The host's own controls in Qt widgets, shown alike in the General tab and
// the Printer Features tab: a combo box's items greyed as the control's
// items are, a check box greyed when the choice a click makes is, each with
// the reasons as its tool tip.
#pragma once

#include <QCheckBox>
#include <QComboBox>

#include "dialog/options/HostControl.h"

// Each row of the combo box, made one per item of the control in its
// order, enabled as its item and with the item's reasons as its tip.
void ShowComboItems(QComboBox* combo, const HostControl& control);

// Checked for True. A check box cannot grey one state: when the other one
// conflicts, the box is disabled, with that state's reasons.
void ShowCheckBox(QCheckBox* box, const HostControl& control);

// The records of the UI constraints engine.
//
// A panel reads the UIConstraints rows of the queue's PPD in place
// (UIConstraintsList), filters from them the rows that name one of its own PPD
// keywords (a block tracked by a UIConstraintsListLocalCtrl), and ties each of
// its keywords to its control and to the labels greyed with it through its
// PPD key table (PPDKeyTableEntry, RelatedControlList).
//
// Each record is declared with the layer that owns its data: the rows with
// the PPD, the key table with the controls, the list with the session
// context that holds it.
#pragma once

#include "pdecore/controls/PPDKeyTable.h"
#include "pdecore/ppd/PPDConstraintRow.h"
#include "pdecore/ppd/PPDConstraintRows.h"
#include "pdecore/session/PDECoreSession.h"

// A panel's copy of the PPD's UI constraints and its filtered table.
//
// At creation a panel copies every UIConstraints row of the queue's PPD into
// its constraint list, then keeps the rows that name one of its own PPD
// keywords in a filtered block that its view updates evaluate (see
// UIConstraintsUpdate.h). At destruction it releases the filtered blocks and
// then the copy. The word "Constrainst" in two names is spelled so.
#pragma once

#include <cstdint>

#include "host/print/cups_ppd.h"
#include "pdecore/constraints/UIConstraintsTypes.h"

// Only the first rows of a PPD take part in filtering; later rows are never
// kept for a panel.
inline constexpr int32_t kUIConstraintsMaxFilteredRows = 4096;

// Copies the PPD's constraint rows into `list`. 0, or -50 when either
// argument is null. A PPD without constraints leaves the list as it was.
int32_t UIConstraintsPPDInitializeArgument(ppd_file_t* ppd, UIConstraintsList* list);

// The rows of `list` that name a keyword of `keyTable` (up to its empty
// keyword) on either side, in PPD order, in a block tracked by a new local
// control record of the list. Writes the row count through `count`. The
// block is non-null also when it holds no row; null only when `list` is null
// (count untouched) or memory runs out (count 0).
PPDConstraintRow* CreateUIConstrainstPPDListForEveryUserPaneArgument(
    const PPDKeyTableEntry* keyTable, int32_t* count, UIConstraintsList* list);

// Frees the local control records of `list` together with the filtered
// blocks they track; the panel's table pointer is dangling afterwards. The
// copy of the PPD's rows stays. Always 0.
int32_t ReleaseUIConstrainstPPDListForEveryUserPaneArgument(UIConstraintsList* list);

// Frees the copy of the PPD's rows. 0, or -50 for a null list.
int32_t UIConstraintsPPDFinalize(UIConstraintsList* list);

// The Finishing panel's PPD key table: which of its PPD keywords take part
// in constraint evaluation, under which control ID, and which label is
// greyed with each control.
#pragma once

#include "pdecore/controls/PPDKeyTable.h"

// Seven entries and an all-zero end entry.
inline constexpr int32_t kFinishingKeyTableCount = 7;
extern const PPDKeyTableEntry SetupPPDKeyTableFinishing[kFinishingKeyTableCount + 1];

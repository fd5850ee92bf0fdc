// A panel's PPD key table resolved against the queue's PPD.
//
// The panels' key tables are constant and spell each keyword as the panel
// knows it ("Jog"). libcups finds options regardless of case, so a PPD may
// spell the same option otherwise ("jog"); its constraint rows and the
// core's ticket writes then use the PPD's spelling. The constraint lists
// compare keywords exactly, so a panel hands them a copy in that spelling.
#pragma once

#include "host/print/cups_ppd.h"
#include "pdecore/constraints/UIConstraintsTypes.h"

// A copy of `table` up to and including its end entry (the first with an
// empty keyword), in which each keyword is the PPD's own spelling of the
// option; keywords the PPD lacks, and all of them without a PPD, stay as
// they are. Null for a null table or when memory runs out. The caller
// frees it with DeletePPDKeyTable.
PPDKeyTableEntry* CreatePPDKeyTableWithPPDSpelling(const PPDKeyTableEntry* table, ppd_file_t* ppd);
// Null is ignored.
void DeletePPDKeyTable(PPDKeyTableEntry* table);

// A panel's PPD key table: which of its PPD keywords take part in the
// constraint evaluation, under which control ID, and which controls (its
// labels) are greyed or hidden with each control.
//
// The panels' key tables are constant and spell each keyword as the panel
// knows it ("Jog"). libcups finds options regardless of case, so a PPD may
// spell the same option otherwise ("jog"); its constraint rows and the
// core's ticket writes then use the PPD's spelling. The constraint lists
// compare keywords exactly, so a panel hands them a copy in that spelling.
#pragma once

#include <cstdint>

#include "host/print/cups_ppd.h"

// The controls greyed together with a control (its labels). The panels' cids
// arrays carry a trailing -1 after the counted IDs; readers use only count.
struct RelatedControlList {
  int32_t count;
  const int32_t* cids;
};

// One row of a panel's PPD key table; the table ends with an all-zero entry.
struct PPDKeyTableEntry {
  char keyword[41];                   // PPD main keyword, no asterisk
  int32_t cid;                        // control ID in the control data table
  const RelatedControlList* related;  // null when nothing is greyed with it
};

// A copy of `table` up to and including its end entry (the first with an
// empty keyword), in which each keyword is the PPD's own spelling of the
// option; keywords the PPD lacks, and all of them without a PPD, stay as
// they are. Null for a null table or when memory runs out. The caller
// frees it with DeletePPDKeyTable.
PPDKeyTableEntry* CreatePPDKeyTableWithPPDSpelling(const PPDKeyTableEntry* table, ppd_file_t* ppd);
// Null is ignored.
void DeletePPDKeyTable(PPDKeyTableEntry* table);

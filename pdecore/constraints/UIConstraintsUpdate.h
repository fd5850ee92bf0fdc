// Applying a panel's filtered UI constraints to its controls.
//
// Every view update of a panel first makes all its controls usable again
// (mEnableALL) and then evaluates its filtered table
// (UpdateUIConstraintsPPDArgument): each row whose option1 currently has
// choice1 restricts the panel's control of option2. A forbidden stored
// choice is moved to the first usable item and stored again at once; then
// every pop-up or radio group left with one usable item is disabled and the
// labels of disabled controls turn grey. Rows are followed in their own
// direction only and every comparison is exact (case counts).
//
// Item numbers are 1-based; item k of a pop-up is choice k - 1 of its
// option. The evaluation keeps no state between runs. Within a run each
// distinct option keyword is resolved once (its PPD option, duplex choice,
// ticket choice and control), not once per row; what a store of the run may
// change is looked up again after it.
#pragma once

#include <cstdint>

#include "host/print/cups_ppd.h"
#include "pdecore/constraints/UIConstraintsTypes.h"
#include "pdecore/controls/PDEControlData.h"
#include "pdecore/session/PDECoreSession.h"

// The job ticket's choice of one option1 keyword, remembered for the length
// of one evaluation so that later rows naming it do not read the ticket
// again. Only choices that the ticket holds are remembered.
struct UIConstraintsTicketCacheEntry {
  char keyword[41];    // option1, exact
  CFStringRef choice;  // owned
};

// Enables every control of the table and every item of its pop-ups; labels
// turn black. Radio-group cells are left as they are.
void mEnableALL(PDEControlDataTbl* table);

// One evaluation of `rows` against the controls of `table`. Reads the first
// `keyCount` entries of `keyTable` to grey related controls. Always 0.
int32_t UpdateUIConstraintsPPDArgument(const PPDConstraintRows& rows,
                                       const PPDKeyTableEntry* keyTable, int32_t keyCount,
                                       PDEControlDataTbl* table, PDECoreSession* session);

// A panel's filtered block of at least this many rows is evaluated through
// its keywords' row index, from one row that can act to the next, with the
// same result as row by row; a smaller block is taken row by row, which
// costs less than the index's bookkeeping.
constexpr int32_t kUIConstraintsIndexedRows = 512;

// The row pass of an evaluation: restricts the control of option2 for each
// row that applies. `cache` and `cacheCount` are the run's ticket cache,
// grown here and released by the caller (entries and array). `rows` may be
// a panel's filtered block, whose keywords were numbered when it was made
// (found through the session's constraint list), or any other rows, which
// are numbered for the run. The key table and its count are not used.
// Always 0.
int32_t UpdateUIConstraintsPPDImplementArgument(const PPDConstraintRows& rows,
                                                const PPDKeyTableEntry* keyTable, int32_t keyCount,
                                                PDEControlDataTbl* table,
                                                UIConstraintsTicketCacheEntry** cache,
                                                int32_t* cacheCount, PDECoreSession* session);

// Restricts one control by one applying row: disables its item of choice2,
// or the whole control for an empty choice2 and for a check box, and moves
// and stores a forbidden stored choice.
void UIConstraintsPPDDisableSingleControlOrItemArgument(PDEControlData* entry, ppd_file_t* ppd,
                                                        const PPDConstraintRow* row,
                                                        PDECoreSession* session);

// Selects the first enabled item counted from item 1; with none enabled,
// selects item 1 and disables the control. Stores nothing. `unused` and
// `session` are not consulted.
void vModifySelectionArgument(PDEControlData* entry, int32_t unused, PDECoreSession* session);

// Disables a pop-up or radio group that has exactly one enabled item.
void vDisableBody(PDEControlData* entry);

// When `entry` is disabled, disables (greys) the controls related to it in
// the first `keyCount` entries of `keyTable`: at most 16 of them.
void UIConstraintsPPDDisableRelatedControl(PDEControlDataTbl* table, PDEControlData* entry,
                                           const PPDKeyTableEntry* keyTable, int32_t keyCount);

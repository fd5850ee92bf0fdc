// Marking a choice in the PPD the way ppdMarkOption does, without the
// conflict check that ppdMarkOption runs over every constraint afterwards.
//
// The core marks every choice it writes to the job ticket, and nothing of
// the panels reads the `conflicted` flags that ppdMarkOption's ppdConflicts
// refreshes; on a PPD with thousands of constraints that check costs more
// than the rest of a click. Whoever needs the flags, a host before printing
// for example, calls ppdConflicts itself.
#pragma once

#include <cstdint>

#include "host/print/cups_ppd.h"

// Marks `choice` of option `keyword` unless it is marked already. A PickOne
// or Boolean option's marked choice is replaced directly in `ppd->marked`
// and the choices' `marked` flags, as libcups does; options with side
// effects on other options (PageSize, PageRegion, InputSlot, ManualFeed,
// AP_D_InputSlot), PickMany options and "Custom." choices go through
// ppdMarkOption. Keyword and choice match regardless of case, as there.
void PPDMarkChoice(ppd_file_t* ppd, const char* keyword, const char* choice);

// The marked choice of `option`, an option of `ppd`, as ppdFindMarkedChoice
// gives it for the option's keyword, without looking the option up again.
ppd_choice_t* PPDMarkedChoiceOf(ppd_file_t* ppd, ppd_option_t* option);

// Whether marking a choice of `keyword` can also change the marks of other
// options (PageSize, PageRegion, InputSlot, ManualFeed and AP_D_InputSlot,
// in any case).
bool PPDMarkChangesOtherOptions(const char* keyword);

// How many marks PPDMarkChoice was asked for in this process so far. Every
// job-ticket write of the core marks its choice, so a reader that remembered
// ticket or marked choices can tell whether anything may have changed since.
uint64_t PPDMarkCount();

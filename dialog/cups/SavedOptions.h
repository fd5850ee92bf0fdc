// A destination's saved options (lpoptions and the server's defaults) as the
// dialog's starting point, and the job that prints with them.
#pragma once

#include <string>
#include <vector>

#include "dialog/job/PrintJob.h"
#include "dialog/opening/UserActions.h"

// Whether the job ticket of the print settings holds choices for the printer:
// then the dialog starts from the ticket, not from the saved options.
bool TicketHoldsChoices(PMPrintSettings settings, const std::string& printerID);

// The saved options as changes the host makes before the panels are first
// shown: every option that names a PPD option becomes a host option with
// the PPD's spelling of key and choice; "sides" (or "Duplex") sets the host's
// two-sided setting and "PageSize" (else "media") the document paper. A
// saved choice that the PPD does not offer is left out with a line in
// `ignored`.
DialogActions SavedOptionActions(ppd_file_t* ppd, const JobOptions& saved,
                                 std::vector<std::string>* ignored);

// What the job sends: the dialog's options, then those saved options that
// the dialog does not decide (copies, number-up, ...), as lp sends them.
JobOptions WithSavedOptions(ppd_file_t* ppd, const JobOptions& saved, JobOptions job);

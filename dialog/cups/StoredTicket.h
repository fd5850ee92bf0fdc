// The dialog's own saved choices for a printer: the job ticket that the
// panels keep per printer in the print settings. It wins over the
// printer's saved options (lpoptions, the server's defaults) whenever it
// holds choices, so a dialog says when the two disagree and can drop it.
#pragma once

#include <string>
#include <vector>

#include "dialog/job/PrintJob.h"
#include "host/print/PrintCore.h"

// The saved options (by their names) that the printer's ticket in
// `settings` holds another choice for; options the ticket does not hold
// are left out. CUPS spells names and choices regardless of case.
std::vector<std::string> TicketOverridesSavedOptions(PMPrintSettings settings,
                                                     const std::string& printerID,
                                                     const JobOptions& saved);

// Removes the printer's ticket from `settings`: the next opening of the
// dialog on it starts from its saved options again. Other printers'
// tickets stay.
void DropStoredTicket(PMPrintSettings settings, const std::string& printerID);

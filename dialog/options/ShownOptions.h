// Which PPD options the host shows itself, beside the panels' controls.
#pragma once

#include <vector>

#include "dialog/opening/PrintDialog.h"

// The PPD options of the General tab that the PPD has, in the tab's order:
// PageSize, InputSlot, MediaType, Duplex and Collate.
std::vector<ppd_option_t*> GeneralOptions(ppd_file_t* ppd);

// Every PPD option the host shows: the ones --set reaches beyond the
// panels, and whose choices take part in the host's conflict questions.
// General's first, then the printer's features that the user chooses in.
// Found once per dialog and its panels.
const std::vector<ppd_option_t*>& HostShownOptions(PrintDialog& dialog);

// The host-shown option with the keyword (as CUPS compares keywords), or null.
ppd_option_t* FindHostShownOption(PrintDialog& dialog, const std::string& keyword);

// The choices in force for the PPD's options, as the host hands them to
// libcups' conflict check: the job ticket of the current queue first, else
// the PPD's marked or default choice, and for Duplex the host's own
// two-sided setting.
#pragma once

#include "dialog/explain/JobTicket.h"
#include "dialog/opening/PrintDialog.h"

// The choice in force for every option of the PPD that has one, keyed as
// the ticket is.
JobTicket ReadChoicesInForce(PrintDialog& dialog);

// The choice the host's two-sided setting stands for ("None",
// "DuplexNoTumble", "DuplexTumble") when the Duplex option has it, else null.
const char* HostDuplexChoice(PrintDialog& dialog, const ppd_option_t* duplex);

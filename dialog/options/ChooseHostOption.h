// A user's choice in a control that the host shows itself, checked as the
// control would check it.
#pragma once

#include <string>

#include "dialog/opening/DialogStatus.h"
#include "dialog/opening/PrintDialog.h"
#include "dialog/opening/UserActions.h"

// Chooses `choice.choice` in the host's control of option `choice.key`.
// Refused, with `what` leading the message, for an option the PPD does not
// have (listing `shownKeys`, what the dialog shows), an installable one
// (the print server's administrator sets it), one that nothing shows, a
// choice the option does not have (listing its choices) and a greyed choice
// (with its reasons).
DialogStatus ChooseHostOption(PrintDialog& dialog, const KeyChoice& choice, const std::string& what,
                              const std::string& shownKeys);

// The keywords of the options the host shows, comma-separated.
std::string HostShownKeys(PrintDialog& dialog);

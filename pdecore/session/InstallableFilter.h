// The installable-option filter of pop-up items: the items that the PPD's
// constraints forbid for the printer's installed options as they are set.
#pragma once

#include "pdecore/ppd/PPDUIOption.h"
#include "pdecore/session/PDECoreSession.h"

// Disables the items of `popUp` (filled with `option`'s choices in order)
// that a PPD constraint forbids for the installable options as they are
// set, taking the PPD from the session. Only disables. Automatic item
// enabling of the pop-up goes off whenever popUp, option and session are
// given.
void CCDisableMenuItemsWithInstallableOption(NSObject* popUp, const PPDUIOption* option,
                                             PDECoreSession* session);

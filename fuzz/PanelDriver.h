// Both panel plug-ins, loaded from the build's PlugIns folder once per
// process, driven through a print dialog's whole life over a PPD and print
// settings the caller gives.
#pragma once

#include "host/print/PrintCore.h"
#include "host/print/cups_ppd.h"

// The queue the dialog's session has as its current printer.
#define kFuzzQueueID "QL7200"

// Creates every panel both factories give for the dialog's panel type over
// `ppd` and `settings`, shows it, reads its summary, clicks every item of
// every pop-up and every check box, restores, prints and releases it. The
// system log is swallowed meanwhile. Fails the run when a bundle does not
// load, since then nothing would be tested.
void DrivePanels(ppd_file_t* ppd, PMPrintSettings settings);

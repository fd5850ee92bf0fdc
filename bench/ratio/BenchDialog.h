// The dialog as a front end opens it, for the levels and children that
// measure the dialog library: the PPD file with empty print settings, the
// real plug-ins, each --mark relayed as a change the host made, and both
// panels shown. Call it inside a TemporaryHome.
#pragma once

#include "bench/ratio/RatioOptions.h"
#include "dialog/opening/OpenDialog.h"

// The printer ID the bench dialogs use.
extern const char kBenchPrinterID[];

DialogActions BenchActions(const RatioOptions& options);

// False, with a line on stderr, when the dialog does not open.
bool OpenBenchDialog(const RatioOptions& options, OpenedDialog* opened);

// The dialog's Finishing panel, or null.
DialogPanel* FinishingPanel(PrintDialog& dialog);

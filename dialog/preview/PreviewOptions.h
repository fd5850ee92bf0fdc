// The job's options for the preview while the dialog is open: what Print
// would send now, read without running the print step, so that looking
// leaves the print settings as they are.
#pragma once

#include "dialog/cups/Destinations.h"
#include "dialog/job/PrintJob.h"
#include "dialog/opening/PrintDialog.h"

// The job's options that the preview reads (PreviewReads), as
// CollectJobOptions reads them, with the choice in force of every PPD option
// in place of what the print settings' top level holds from an earlier
// print step, and then the destination's saved options that the dialog does
// not decide. The preview's settings from them are those from all of the
// job's options.
JobOptions PreviewJobOptions(PrintDialog& dialog, const Destination& destination);

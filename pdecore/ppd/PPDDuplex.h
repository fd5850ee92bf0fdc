// The two options whose current choice the PPD's marks do not tell: duplex,
// chosen in the host's own print settings, and the page size that matches
// the document's paper rectangle.
#pragma once

#include "host/print/PrintCore.h"
#include "host/print/cups_ppd.h"
#include "pdecore/ppd/PPDUIOption.h"

// Sets `option->curIndex` from the host's duplex mode (print-settings key
// "com.apple.print.PrintSettings.PMDuplexing") in `settings`. `option` was
// set up for `keyword` by SetupPPDUIOption. True when a choice matched;
// nothing is written otherwise. The session layer reads the settings of a
// panel's session with SetupPPDUIOption_Duplex.
bool SetupPPDUIOption_DuplexFromPrintSettings(PPDUIOption* option, ppd_file_t* ppd,
                                              const char* keyword, PMPrintSettings settings);

// Finds the "PageSize" choice whose paper dimensions equal the rectangle's
// width and height (in single precision). The rectangle is compared as it
// comes; `orientation` does not turn it. Stores the choice keyword, which
// belongs to `papers`, through `keyword` when that is not null.
bool PPDPaperSizeFindAdjustedPMRect(const PPDUIOption* papers, const PMRect* rect,
                                    PMOrientation orientation, CFStringRef* keyword);

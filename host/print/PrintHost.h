// The host side of the print objects: how the panel host program and tests
// build a print session, printer, print settings, page format and paper, and
// put them into every state a panel must cope with.
#pragma once

#include "host/print/PrintCore.h"

struct ppd_file_s;

Owned<PMPrinter> PMHostCreatePrinter(CFStringRef printerID);

// A paper with its name and unadjusted rectangle (points).
Owned<PMPaper> PMHostCreatePaper(CFStringRef name, PMRect paperRect);

Owned<PMPageFormat> PMHostCreatePageFormat(PMPaper paper, PMOrientation orientation);
void PMHostPageFormatSetPaper(PMPageFormat pageFormat, PMPaper paper);
void PMHostPageFormatSetOrientation(PMPageFormat pageFormat, PMOrientation orientation);

// Empty print settings, or settings holding a deep mutable copy of a dictionary.
Owned<PMPrintSettings> PMHostCreatePrintSettings();
Owned<PMPrintSettings> PMHostCreatePrintSettingsWithDictionary(CFDictionaryRef dictionary);
// The live store behind the settings: changing it changes the settings.
CFMutableDictionaryRef PMHostPrintSettingsGetDictionary(PMPrintSettings settings);
// The destination paper: the paper of a page format rebuilt from the settings'
// data representation.
void PMHostPrintSettingsSetDestinationPaper(PMPrintSettings settings, PMPaper paper);

Owned<PMPrintSession> PMHostCreateSession();
// A null printer leaves the session without a current printer:
// PMSessionGetCurrentPrinter then fails with kPMNoDefaultPrinter.
void PMHostSessionSetCurrentPrinter(PMPrintSession session, PMPrinter printer);
// Stores session data (retained); null data removes the key.
void PMHostSessionSetData(PMPrintSession session, CFStringRef key, CFTypeRef data);
// Makes every PMSessionGetDataFromSession fail with `status` (0 restores it).
void PMHostSessionSetDataStatus(PMPrintSession session, OSStatus status);
// Stores the PPD's address under "kPMPPDReference" as the first pointer-sized
// bytes of a data value (null removes it).
void PMHostSessionSetPPD(PMPrintSession session, ppd_file_s* ppd);

// The print host's Core Printing objects: print session, printer, print
// settings, page format and paper, with the calls the panels make on them.
//
// The call names and their argument orders are Core Printing's; every status
// is 32-bit with 0 for success. Objects are platform objects (NSObject), so
// Owned<> and CFRetain work on them. Besides the Core Printing calls, the
// PMHost... functions build and steer these objects from the host side (the
// panel host program and tests): a host can be put into every state a panel
// must cope with.
#pragma once

#include "host/cf/CoreFoundation.h"

// Core Printing statuses used by this host.
enum : OSStatus {
  kPMGeneralError = -30870,
  kPMNoDefaultPrinter = -30872,
  kPMInvalidParameter = paramErr,
  kPMKeyNotFound = -9589,  // PMPrintSettingsGetValue: no value under the key
};

using PMOrientation = UInt32;  // 1 portrait, 2 landscape, 3 reverse portrait, 4 reverse landscape
enum : PMOrientation {
  kPMPortrait = 1,
  kPMLandscape = 2,
  kPMReversePortrait = 3,
  kPMReverseLandscape = 4,
};

using PMDuplexMode = UInt32;
enum : PMDuplexMode {
  kPMDuplexNone = 1,
  kPMDuplexNoTumble = 2,  // long edge
  kPMDuplexTumble = 3,    // short edge
};

using PMDataFormat = UInt32;
enum : PMDataFormat {
  kPMDataFormatXMLDefault = 0,
};

struct PMRect {
  double top;
  double left;
  double bottom;
  double right;
};

class OpaquePMPrinter;
class OpaquePMPaper;
class OpaquePMPageFormat;
class OpaquePMPrintSettings;
class OpaquePMPrintSession;
using PMPrinter = OpaquePMPrinter*;
using PMPaper = OpaquePMPaper*;
using PMPageFormat = OpaquePMPageFormat*;
using PMPrintSettings = OpaquePMPrintSettings*;
using PMPrintSession = OpaquePMPrintSession*;

// Host keys the panels read.
#define kPMDuplexingKey CFSTR("com.apple.print.PrintSettings.PMDuplexing")
#define kPMPageToPaperMappingTypeKey CFSTR("com.apple.print.PageToPaperMappingType")
#define kPMOrientationKey CFSTR("com.apple.print.PageFormat.PMOrientation")
#define kPMPPDReferenceKey CFSTR("kPMPPDReference")

// ---- Core Printing calls ----

OSStatus PMSessionGetCurrentPrinter(PMPrintSession session, PMPrinter* currentPrinter);
CFStringRef PMPrinterGetID(PMPrinter printer);
OSStatus PMSessionGetDataFromSession(PMPrintSession session, CFStringRef key, CFTypeRef* data);

OSStatus PMPrintSettingsGetValue(PMPrintSettings settings, CFStringRef key, CFTypeRef* value);
OSStatus PMPrintSettingsSetValue(PMPrintSettings settings, CFStringRef key, CFTypeRef value,
                                 Boolean locked);
OSStatus PMPrintSettingsCreateDataRepresentation(PMPrintSettings settings, Owned<CFDataRef>* data,
                                                 PMDataFormat format);

OSStatus PMGetOrientation(PMPageFormat pageFormat, PMOrientation* orientation);
OSStatus PMGetPageFormatPaper(PMPageFormat pageFormat, PMPaper* paper);
OSStatus PMPaperGetName(PMPaper paper, CFStringRef* name);
OSStatus PMGetUnadjustedPaperRect(PMPageFormat pageFormat, PMRect* paperRect);
OSStatus PMPageFormatCreateWithDataRepresentation(CFDataRef data, Owned<PMPageFormat>* pageFormat);

// ---- Host side ----
// Building and steering these objects: host/print/PrintHost.h.

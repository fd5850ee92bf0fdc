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

// The handles are platform objects (so Owned<> and CFRetain take them) whose
// state only the host sees; the host makes them (PrintHost.h).
#define PM_OPAQUE_CLASS(Name, displayName)                         \
  class Name : public NSObject {                                   \
   public:                                                         \
    const char* className() const override { return displayName; } \
                                                                   \
   protected:                                                      \
    Name() = default;                                              \
  };
PM_OPAQUE_CLASS(OpaquePMPrinter, "PMPrinter")
PM_OPAQUE_CLASS(OpaquePMPaper, "PMPaper")
PM_OPAQUE_CLASS(OpaquePMPageFormat, "PMPageFormat")
PM_OPAQUE_CLASS(OpaquePMPrintSettings, "PMPrintSettings")
PM_OPAQUE_CLASS(OpaquePMPrintSession, "PMPrintSession")
#undef PM_OPAQUE_CLASS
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
//
// Every call answers kPMInvalidParameter for a null object, key or
// out-reference; a call that hands out an object clears its out-reference
// before it looks anything up.

// kPMNoDefaultPrinter, with a null printer, when the session has none.
OSStatus PMSessionGetCurrentPrinter(PMPrintSession session, PMPrinter* currentPrinter);
// The printer's ID (its queue name), owned by the printer; null for null.
CFStringRef PMPrinterGetID(PMPrinter printer);
// The data stored under the key, borrowed from the session. An absent key is
// no failure: noErr with null data. A host may make the query fail
// (PMHostSessionSetDataStatus); then its status comes back with null data.
OSStatus PMSessionGetDataFromSession(PMPrintSession session, CFStringRef key, CFTypeRef* data);

// The value stored under the key, itself (not a copy): a mutable dictionary
// stored once and fetched again is the same object. kPMKeyNotFound, with a
// null value, when the key is absent.
OSStatus PMPrintSettingsGetValue(PMPrintSettings settings, CFStringRef key, CFTypeRef* value);
// Stores the value by reference (retained); a null value removes the key.
// The locked flag is accepted and ignored, as Core Printing does.
OSStatus PMPrintSettingsSetValue(PMPrintSettings settings, CFStringRef key, CFTypeRef value,
                                 Boolean locked);
// An XML property list of the settings' dictionary, with the destination
// paper (PrintHost.h) added under a host key. Only kPMDataFormatXMLDefault is
// known (else kPMInvalidParameter); kPMGeneralError when the settings hold a
// value a property list cannot carry.
OSStatus PMPrintSettingsCreateDataRepresentation(PMPrintSettings settings, Owned<CFDataRef>* data,
                                                 PMDataFormat format);

OSStatus PMGetOrientation(PMPageFormat pageFormat, PMOrientation* orientation);
// kPMGeneralError, with a null paper, for a page format without paper.
OSStatus PMGetPageFormatPaper(PMPageFormat pageFormat, PMPaper* paper);
// The paper's name, owned by the paper; kPMGeneralError when it has none.
OSStatus PMPaperGetName(PMPaper paper, CFStringRef* name);
// The paper's rectangle as the host made the paper, whatever the orientation;
// kPMGeneralError for a page format without paper.
OSStatus PMGetUnadjustedPaperRect(PMPageFormat pageFormat, PMRect* paperRect);
// A portrait page format whose paper is the destination paper carried by the
// data (a print-settings data representation); without one it has no paper.
// kPMGeneralError when the data is no such property list.
OSStatus PMPageFormatCreateWithDataRepresentation(CFDataRef data, Owned<PMPageFormat>* pageFormat);

// ---- Host side ----
// Building and steering these objects: host/print/PrintHost.h.

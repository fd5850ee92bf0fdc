// Typed accessors of the print dialog's print settings and page format, and
// localized strings from the panel's bundle.
//
// The print settings and page format are the host's live objects; nothing
// here retains or releases them, and values read from them are lent, owned
// by the print settings. Statuses: 0 for success, the Core Printing status
// passed on, -1 for a value of the wrong type or a key that is not handled,
// -50 for a missing argument. Nothing is logged.
#pragma once

#include "host/print/PrintCore.h"
#include "pdecore/session/PDECoreSession.h"

// The text for `key` in the string table `table` of the session's bundle,
// or null (also for a null handle). The caller owns the result.
Owned<CFStringRef> OrvoCopyLocalizedStringFromTableInBundle(PDECoreSession* session,
                                                            CFStringRef key, CFStringRef table);

// The Core Printing orientation code: 1 portrait, 2 landscape, 3 reverse
// portrait, 4 reverse landscape.
OSStatus OrvoPageFormatGetOrientation(PMPageFormat pageFormat, SInt16* orientation);
// The name of the page format's paper, lent by the paper. -50 without a page
// format or out-reference.
OSStatus OrvoPageFormatGetPaperName(PMPageFormat pageFormat, CFStringRef* paperName);
// Knows only "com.apple.print.PageFormat.PMOrientation" (exact case), whose
// value maps the orientation code with 3 and 4 swapped (reverse portrait
// reads 4, reverse landscape 3). Any other key gives -1 as status and value.
OSStatus OrvoPageFormatGetSInt32(PMPageFormat pageFormat, CFStringRef key, SInt32* value);

// The destination paper's name: the paper of a page format rebuilt from the
// settings' data representation. -50 without settings or out-reference;
// otherwise 0, with the name left null when a step produced nothing.
//
// The rebuilt page format and its data are released before returning. The
// name stays valid regardless: names handed out are interned, one copy per
// distinct name kept for the rest of the process, so a caller may hold it as
// long as it likes and never releases it. `session` is not used.
OSStatus OrvoPrintSettingsGetPaperName(PDECoreSession* session, PMPrintSettings printSettings,
                                       CFStringRef* paperName);

// The raw value under `key`, whatever its type (callers test it). Status of
// the read; the value is only stored on success.
OSStatus OrvoPrintSettingsGetCFNumber(PMPrintSettings printSettings, CFStringRef key,
                                      CFTypeRef* value);
OSStatus OrvoPrintSettingsGetCFDictionary(PMPrintSettings printSettings, CFStringRef key,
                                          CFTypeRef* value);
// True when the settings hold a value of any type under `key`.
Boolean OrvoIsPrintSettingsItem(PMPrintSettings printSettings, CFStringRef key);

// Typed readers. A failed read returns its status and leaves the out-value as
// it was; a null out-value only gets the read's status. Otherwise the Boolean
// reader first stores false and the string reader null, and a value of
// another type gives -1.
OSStatus OrvoPrintSettingsGetBoolean(PMPrintSettings printSettings, CFStringRef key,
                                     Boolean* value);
OSStatus OrvoPrintSettingsGetString(PMPrintSettings printSettings, CFStringRef key,
                                    CFStringRef* value);
OSStatus OrvoPrintSettingsGetSInt32(PMPrintSettings printSettings, CFStringRef key, SInt32* value);

// Stores `value` by reference under `key`. `domain` is not used.
OSStatus OrvoPrintSettingsSetItem(PMPrintSettings printSettings, CFStringRef domain,
                                  CFStringRef key, CFTypeRef value, Boolean locked);

// The unadjusted paper rectangle of the host's page format; -1 for a null
// handle.
OSStatus OrvoGetDocumentPaperRect(PDECoreSession* session, PMRect* paperRect);

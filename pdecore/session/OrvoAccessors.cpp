// Typed accessors of the print settings and the page format.
#include "pdecore/session/OrvoAccessors.h"

#include "pdecore/support/CFHelpers.h"

// Turns what the host keeps in its print settings and page format into typed results with a
// status. The Boolean, string and 32-bit readers share one path: an untyped read, a return when it
// fails, then a type check before the value found is handed over. The destination paper's name
// takes a longer way, through a page format rebuilt from the settings, and its name goes through a
// table that is the only state kept between calls. The document's paper rectangle and the
// localized strings are reached through the session, which must already be wired to the host
// object and the bundle.
Owned<CFStringRef> OrvoCopyLocalizedStringFromTableInBundle(PDECoreSession* session,
                                                            CFStringRef key, CFStringRef table) {
  if (!session || !session->Bundle) return nullptr;
  return session->Bundle->localizedStringForKey(key, nullptr, table);
}

OSStatus OrvoPageFormatGetOrientation(PMPageFormat pageFormat, SInt16* orientation) {
  PMOrientation code = 0;
  OSStatus status = PMGetOrientation(pageFormat, &code);
  // Stored only after a good read, so a failure leaves the caller's value, unlike
  // OrvoPageFormatGetSInt32, which stores -1.
  if (status == noErr && orientation) *orientation = SInt16(code);
  return status;
}

OSStatus OrvoPageFormatGetPaperName(PMPageFormat pageFormat, CFStringRef* paperName) {
  if (!pageFormat || !paperName) return paramErr;
  PMPaper paper = nullptr;
  OSStatus status = PMGetPageFormatPaper(pageFormat, &paper);
  if (status != noErr) return status;
  return PMPaperGetName(paper, paperName);
}

OSStatus OrvoPageFormatGetSInt32(PMPageFormat pageFormat, CFStringRef key, SInt32* value) {
  // Both start at -1, so a key other than the orientation key reaches the end without the page
  // format being asked.
  OSStatus status = -1;
  SInt32 result = -1;
  if (CFStringEqualTo(key, kPMOrientationKey, true)) {
    PMOrientation code = 0;
    status = PMGetOrientation(pageFormat, &code);
    if (status == noErr) {
      switch (code) {
        case kPMPortrait:
          result = 1;
          break;
        case kPMLandscape:
          result = 2;
          break;
        // Code 3 goes out as 4 here, while OrvoPageFormatGetOrientation passes 3 through, so
        // results of the two must not be compared directly.
        case kPMReversePortrait:
          result = 4;
          break;
        case kPMReverseLandscape:
          result = 3;
          break;
        // A code outside the four leaves the value at -1 while the status stays 0.
        default:
          break;
      }
    }
  }
  if (value) *value = result;
  return status;
}

// One process-wide copy of every destination paper name handed out, so a
// name outlives the page format it was read from.
static CFStringRef InternPaperName(CFStringRef name) {
  static Owned<CFMutableDictionaryRef> names = CFDictionaryCreateMutable();
  // Entries are never replaced or removed, so a pointer handed out earlier stays good and a
  // repeated name adds nothing.
  if (CFTypeRef known = CFDictionaryGetValue(names, name)) return static_cast<CFStringRef>(known);
  Owned<CFStringRef> copy = CFStringCreateCopy(name);
  // The table's reference keeps the copy alive after `copy` gives up its own on return.
  CFDictionarySetValue(names, copy, copy);
  return copy;
}

OSStatus OrvoPrintSettingsGetPaperName(PDECoreSession*, PMPrintSettings printSettings,
                                       CFStringRef* paperName) {
  if (!printSettings || !paperName) return paramErr;
  *paperName = nullptr;

  Owned<CFDataRef> data;
  // The statuses of this and the next steps are dropped; each step is judged by whether it
  // produced an object.
  PMPrintSettingsCreateDataRepresentation(printSettings, &data, kPMDataFormatXMLDefault);
  if (!data) return noErr;
  Owned<PMPageFormat> pageFormat;
  PMPageFormatCreateWithDataRepresentation(data, &pageFormat);
  if (!pageFormat) return noErr;
  PMPaper paper = nullptr;
  PMGetPageFormatPaper(pageFormat, &paper);
  if (!paper) return noErr;
  CFStringRef name = nullptr;
  PMPaperGetName(paper, &name);
  // The paper goes away with the rebuilt page format on return, so its own string cannot be handed
  // out.
  if (CFTypeIsValid(name, CFStringGetTypeID())) *paperName = InternPaperName(name);
  return noErr;
}

OSStatus OrvoPrintSettingsGetCFNumber(PMPrintSettings printSettings, CFStringRef key,
                                      CFTypeRef* value) {
  CFTypeRef found = nullptr;
  OSStatus status = PMPrintSettingsGetValue(printSettings, key, &found);
  if (status == noErr && value) *value = found;
  return status;
}

OSStatus OrvoPrintSettingsGetCFDictionary(PMPrintSettings printSettings, CFStringRef key,
                                          CFTypeRef* value) {
  // The number reader tests no type, so the same read serves dictionaries.
  return OrvoPrintSettingsGetCFNumber(printSettings, key, value);
}

Boolean OrvoIsPrintSettingsItem(PMPrintSettings printSettings, CFStringRef key) {
  CFTypeRef found = nullptr;
  return PMPrintSettingsGetValue(printSettings, key, &found) == noErr;
}

OSStatus OrvoPrintSettingsGetBoolean(PMPrintSettings printSettings, CFStringRef key,
                                     Boolean* value) {
  CFTypeRef found = nullptr;
  OSStatus status = PMPrintSettingsGetValue(printSettings, key, &found);
  if (status != noErr || !value) return status;
  *value = false;
  // A number 1 is not a Boolean: it gives -1, with false already stored.
  if (!CFTypeIsValid(found, CFBooleanGetTypeID())) return -1;
  *value = found == kCFBooleanTrue;
  return noErr;
}

OSStatus OrvoPrintSettingsGetString(PMPrintSettings printSettings, CFStringRef key,
                                    CFStringRef* value) {
  CFTypeRef found = nullptr;
  OSStatus status = PMPrintSettingsGetValue(printSettings, key, &found);
  if (status != noErr || !value) return status;
  *value = nullptr;
  // Null is stored before this test, so a string the caller held earlier does not pass for the
  // result.
  if (!CFTypeIsValid(found, CFStringGetTypeID())) return -1;
  *value = static_cast<CFStringRef>(found);
  return noErr;
}

OSStatus OrvoPrintSettingsGetSInt32(PMPrintSettings printSettings, CFStringRef key, SInt32* value) {
  CFTypeRef found = nullptr;
  OSStatus status = PMPrintSettingsGetValue(printSettings, key, &found);
  if (status != noErr || !value) return status;
  // Nothing is stored before this test, so a wrong type leaves the caller's value as it was.
  if (!CFTypeIsValid(found, CFNumberGetTypeID())) return -1;
  // A value beyond 32 bits still converts; the conversion's verdict is unused.
  CFNumberGetValue(static_cast<CFNumberRef>(found), kCFNumberSInt32Type, value);
  return noErr;
}

OSStatus OrvoPrintSettingsSetItem(PMPrintSettings printSettings, CFStringRef, CFStringRef key,
                                  CFTypeRef value, Boolean locked) {
  return PMPrintSettingsSetValue(printSettings, key, value, locked);
}

OSStatus OrvoGetDocumentPaperRect(PDECoreSession* session, PMRect* paperRect) {
  if (!session) return -1;
  PMPageFormat pageFormat = nullptr;
  // With both arguments given this getter returns 0, and a host without a page format shows as
  // null; the status returned is that of the rectangle read.
  OrvoGetPageFormat(session, &pageFormat);
  return PMGetUnadjustedPaperRect(pageFormat, paperRect);
}

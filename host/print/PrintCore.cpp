/*
 * Answers the Core Printing calls by casting each opaque handle to its host object with
 * HostObject() and reading or changing the state held there. Objects handed out through plain
 * pointers are borrowed from their holder, whereas data representations and rebuilt page formats
 * come back as owned references. A paper travels from settings to page format inside a property
 * list: PMPrintSettingsCreateDataRepresentation writes it beside the settings' entries and
 * PMPageFormatCreateWithDataRepresentation reads only the paper back, so both must agree on its
 * keys and layout.
 */
#include "host/print/PrintCore.h"

#include <array>

#include "host/print/PrintObjects.h"

OSStatus PMSessionGetCurrentPrinter(PMPrintSession session, PMPrinter* currentPrinter) {
  if (!currentPrinter) return kPMInvalidParameter;
  *currentPrinter = nullptr;
  if (!session) return kPMInvalidParameter;
  *currentPrinter = HostObject(session)->currentPrinter();
  if (!*currentPrinter) return kPMNoDefaultPrinter;
  return noErr;
}

CFStringRef PMPrinterGetID(PMPrinter printer) {
  return printer ? HostObject(printer)->printerID() : nullptr;
}

OSStatus PMSessionGetDataFromSession(PMPrintSession session, CFStringRef key, CFTypeRef* data) {
  if (!data) return kPMInvalidParameter;
  *data = nullptr;
  if (!session || !key) return kPMInvalidParameter;
  HostPrintSession* host = HostObject(session);
  // A status forced by the host wins over the lookup, even when the key is present.
  if (host->dataStatus() != noErr) return host->dataStatus();
  *data = CFDictionaryGetValue(host->data(), key);
  return noErr;
}

OSStatus PMPrintSettingsGetValue(PMPrintSettings settings, CFStringRef key, CFTypeRef* value) {
  if (!value) return kPMInvalidParameter;
  *value = nullptr;
  if (!settings || !key) return kPMInvalidParameter;
  *value = CFDictionaryGetValue(HostObject(settings)->store(), key);
  if (!*value) return kPMKeyNotFound;
  return noErr;
}

OSStatus PMPrintSettingsSetValue(PMPrintSettings settings, CFStringRef key, CFTypeRef value,
                                 Boolean /*locked*/) {
  if (!settings || !key) return kPMInvalidParameter;
  if (value)
    CFDictionarySetValue(HostObject(settings)->store(), key, value);
  else
    CFDictionaryRemoveValue(HostObject(settings)->store(), key);
  return noErr;
}

namespace {

Owned<CFDictionaryRef> CreatePaperDescription(PMPaper paper) {
  const PMRect& r = HostObject(paper)->paperRect();
  // The order is part of the format, since CreatePaperFromDescription reads the sides by position:
  // a paper with top 0, left 0, bottom 792 and right 612 is written as the array 0, 0, 792, 612.
  const std::array<double, 4> sides = {r.top, r.left, r.bottom, r.right};
  Owned<CFMutableArrayRef> rect = CFArrayCreateMutable();
  for (double side : sides) CFArrayAppendValue(rect, CFNumberCreate(kCFNumberFloat64Type, &side));
  Owned<CFMutableDictionaryRef> description = CFDictionaryCreateMutable();
  CFDictionarySetValue(description, kPMHostPaperNameKey, HostObject(paper)->name());
  CFDictionarySetValue(description, kPMHostPaperRectKey, rect.get());
  return description;
}

// The paper a data representation describes, or null when it describes none
// or describes it incompletely.
Owned<PMPaper> CreatePaperFromDescription(CFTypeRef value) {
  // An absent key arrives here as null, so this type test also has to cover the case of no paper
  // at all.
  if (CFGetTypeID(value) != kCFDictionaryTypeID) return nullptr;
  auto description = static_cast<CFDictionaryRef>(value);
  CFTypeRef name = CFDictionaryGetValue(description, kPMHostPaperNameKey);
  CFTypeRef rect = CFDictionaryGetValue(description, kPMHostPaperRectKey);
  if (CFGetTypeID(name) != kCFStringTypeID || CFGetTypeID(rect) != kCFArrayTypeID) return nullptr;
  auto sides = static_cast<CFArrayRef>(rect);
  // Any count but four rejects the whole description, so a paper never gets a partly filled
  // rectangle.
  if (CFArrayGetCount(sides) != 4) return nullptr;
  std::array<double, 4> points{};
  for (CFIndex i = 0; i < 4; ++i) {
    CFTypeRef side = CFArrayGetValueAtIndex(sides, i);
    if (CFGetTypeID(side) != kCFNumberTypeID) return nullptr;
    CFNumberGetValue(static_cast<CFNumberRef>(side), kCFNumberFloat64Type, &points[i]);
  }
  // The name is retained because it belongs to the parsed property list, which the caller releases
  // while the paper lives on.
  return Owned<PMPaper>::adopt(
      new HostPaper(Owned<CFStringRef>::retain(static_cast<CFStringRef>(name)),
                    PMRect{points[0], points[1], points[2], points[3]}));
}

}  // namespace

OSStatus PMPrintSettingsCreateDataRepresentation(PMPrintSettings settings, Owned<CFDataRef>* data,
                                                 PMDataFormat format) {
  if (!data) return kPMInvalidParameter;
  data->reset();
  if (!settings || format != kPMDataFormatXMLDefault) return kPMInvalidParameter;
  // Works on a copy, so that adding the paper key does not show up in the live settings.
  Owned<CFMutableDictionaryRef> representation =
      CFDictionaryCreateMutableCopy(HostObject(settings)->store());
  // Without a destination paper the key is left out, and a page format built from this data then
  // has no paper.
  if (PMPaper paper = HostObject(settings)->destinationPaper())
    CFDictionarySetValue(representation, kPMHostDestinationPaperKey,
                         CreatePaperDescription(paper).get());
  *data = CFPropertyListCreateXMLData(representation.get());
  if (!*data) return kPMGeneralError;
  return noErr;
}

OSStatus PMPageFormatCreateWithDataRepresentation(CFDataRef data, Owned<PMPageFormat>* pageFormat) {
  if (!pageFormat) return kPMInvalidParameter;
  pageFormat->reset();
  if (!data) return kPMInvalidParameter;
  Owned<CFPropertyListRef> plist =
      CFPropertyListCreateFromXMLData(data, kCFPropertyListImmutable, nullptr);
  // Only a dictionary at the root is accepted; a property list of another type is an error, unlike
  // a dictionary that merely lacks the paper.
  if (CFGetTypeID(plist) != kCFDictionaryTypeID) return kPMGeneralError;
  CFTypeRef paperDescription =
      CFDictionaryGetValue(static_cast<CFDictionaryRef>(plist.get()), kPMHostDestinationPaperKey);
  // A null paper is carried into the page format and the call still succeeds; the lack shows
  // later, when PMGetPageFormatPaper returns kPMGeneralError.
  Owned<PMPaper> paper = CreatePaperFromDescription(paperDescription);
  *pageFormat = Owned<PMPageFormat>::adopt(new HostPageFormat(paper, kPMPortrait));
  return noErr;
}

OSStatus PMGetOrientation(PMPageFormat pageFormat, PMOrientation* orientation) {
  // On failure the caller's orientation keeps its old value, as there is no neutral value to
  // store.
  if (!pageFormat || !orientation) return kPMInvalidParameter;
  *orientation = HostObject(pageFormat)->orientation();
  return noErr;
}

OSStatus PMGetPageFormatPaper(PMPageFormat pageFormat, PMPaper* paper) {
  if (!paper) return kPMInvalidParameter;
  *paper = nullptr;
  if (!pageFormat) return kPMInvalidParameter;
  *paper = HostObject(pageFormat)->paper();
  if (!*paper) return kPMGeneralError;
  return noErr;
}

OSStatus PMPaperGetName(PMPaper paper, CFStringRef* name) {
  if (!name) return kPMInvalidParameter;
  *name = nullptr;
  if (!paper) return kPMInvalidParameter;
  *name = HostObject(paper)->name();
  if (!*name) return kPMGeneralError;
  return noErr;
}

OSStatus PMGetUnadjustedPaperRect(PMPageFormat pageFormat, PMRect* paperRect) {
  if (!pageFormat || !paperRect) return kPMInvalidParameter;
  PMPaper paper = HostObject(pageFormat)->paper();
  // The caller's rectangle is left untouched here too, so it may be read only after noErr.
  if (!paper) return kPMGeneralError;
  *paperRect = HostObject(paper)->paperRect();
  return noErr;
}

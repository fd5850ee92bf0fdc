/*
 * Builds the print objects and changes their state from the host side, for the Core Printing calls
 * to read back. Each creator returns a new object with one owned reference, and the setters do
 * nothing when given a null handle. Settings and session data live in mutable dictionaries, so a
 * change made here shows in the next query.
 */
#include "host/print/PrintHost.h"

#include <cstring>

#include "host/print/PrintObjects.h"

Owned<PMPrinter> PMHostCreatePrinter(CFStringRef printerID) {
  return Owned<PMPrinter>::adopt(new HostPrinter(Owned<CFStringRef>::retain(printerID)));
}

Owned<PMPaper> PMHostCreatePaper(CFStringRef name, PMRect paperRect) {
  return Owned<PMPaper>::adopt(new HostPaper(Owned<CFStringRef>::retain(name), paperRect));
}

Owned<PMPageFormat> PMHostCreatePageFormat(PMPaper paper, PMOrientation orientation) {
  return Owned<PMPageFormat>::adopt(new HostPageFormat(paper, orientation));
}

void PMHostPageFormatSetPaper(PMPageFormat pageFormat, PMPaper paper) {
  // A null paper is allowed and takes the paper away, which makes PMGetPageFormatPaper fail with
  // kPMGeneralError.
  if (pageFormat) HostObject(pageFormat)->setPaper(paper);
}

void PMHostPageFormatSetOrientation(PMPageFormat pageFormat, PMOrientation orientation) {
  if (pageFormat) HostObject(pageFormat)->setOrientation(orientation);
}

namespace {

// Containers become mutable copies all the way down, so that a panel can
// change a nested dictionary it fetches; leaves are shared.
Owned<CFTypeRef> CreateDeepMutableCopy(CFTypeRef value) {
  // Recurses by container type: for a dictionary holding an array of strings, the dictionary and
  // the array are new objects, while the strings are the originals with one more reference.
  if (CFGetTypeID(value) == kCFDictionaryTypeID) {
    auto dictionary = static_cast<CFDictionaryRef>(value);
    Owned<CFMutableDictionaryRef> copy = CFDictionaryCreateMutable();
    for (const CFDictionary::Entry& entry : dictionary->entries())
      CFDictionarySetValue(copy, entry.key, CreateDeepMutableCopy(entry.value).get());
    return copy;
  }
  if (CFGetTypeID(value) == kCFArrayTypeID) {
    Owned<CFMutableArrayRef> copy = CFArrayCreateMutable();
    for (CFTypeRef element : static_cast<CFArrayRef>(value)->values())
      CFArrayAppendValue(copy, CreateDeepMutableCopy(element).get());
    return copy;
  }
  return Owned<CFTypeRef>::retain(value);
}

}  // namespace

Owned<PMPrintSettings> PMHostCreatePrintSettings() {
  return Owned<PMPrintSettings>::adopt(new HostPrintSettings(CFDictionaryCreateMutable()));
}

Owned<PMPrintSettings> PMHostCreatePrintSettingsWithDictionary(CFDictionaryRef dictionary) {
  // Anything that does not report the dictionary type yields empty settings rather than a null
  // result.
  if (CFGetTypeID(dictionary) != kCFDictionaryTypeID) return PMHostCreatePrintSettings();
  Owned<CFTypeRef> copy = CreateDeepMutableCopy(dictionary);
  // The settings take a second reference to the copy, so the store survives when the local one is
  // released on return.
  return Owned<PMPrintSettings>::adopt(
      new HostPrintSettings(Owned<CFMutableDictionaryRef>::retain(CFDictionaryGetMutable(copy))));
}

CFMutableDictionaryRef PMHostPrintSettingsGetDictionary(PMPrintSettings settings) {
  return settings ? HostObject(settings)->store() : nullptr;
}

void PMHostPrintSettingsSetDestinationPaper(PMPrintSettings settings, PMPaper paper) {
  if (settings) HostObject(settings)->setDestinationPaper(paper);
}

Owned<PMPrintSession> PMHostCreateSession() {
  return Owned<PMPrintSession>::adopt(new HostPrintSession());
}

void PMHostSessionSetCurrentPrinter(PMPrintSession session, PMPrinter printer) {
  if (session) HostObject(session)->setCurrentPrinter(printer);
}

void PMHostSessionSetData(PMPrintSession session, CFStringRef key, CFTypeRef data) {
  if (!session) return;
  if (data)
    CFDictionarySetValue(HostObject(session)->data(), key, data);
  else
    CFDictionaryRemoveValue(HostObject(session)->data(), key);
}

void PMHostSessionSetDataStatus(PMPrintSession session, OSStatus status) {
  // The stored data stays in place while a failure is forced, so setting 0 makes the same values
  // readable again.
  if (session) HostObject(session)->setDataStatus(status);
}

void PMHostSessionSetPPD(PMPrintSession session, ppd_file_s* ppd) {
  if (!ppd) {
    PMHostSessionSetData(session, kPMPPDReferenceKey, nullptr);
    return;
  }
  // The value holds the pointer itself, not the PPD's contents: eight bytes on a 64-bit system. A
  // reader must copy them back into a pointer, and the PPD must stay open while the session
  // carries it.
  UInt8 address[sizeof ppd];
  std::memcpy(address, &ppd, sizeof ppd);
  PMHostSessionSetData(session, kPMPPDReferenceKey, CFDataCreate(address, sizeof address).get());
}

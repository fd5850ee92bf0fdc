/*
 * Finds the two nested dictionaries of a job ticket, series and then queue, and stores an empty
 * one where there is none, even for a read. An entry of another kind is replaced and logged only
 * when the caller means to write. TicketSeriesEntry comes first, and its result needs a null test
 * before it is passed to TicketModelEntry, which uses it as the container without checking.
 */
#include "pdecore/support/TicketEntry.h"

#include <string>

#include "host/foundation/NSLog.h"

const char* CFTypeDescribe(CFTypeRef value) {
  switch (CFGetTypeID(value)) {
    case kCFStringTypeID:
      return "a string";
    case kCFNumberTypeID:
      return "a number";
    case kCFBooleanTypeID:
      return "a boolean";
    case kCFArrayTypeID:
      return "an array";
    case kCFDataTypeID:
      return "data";
    case kCFURLTypeID:
      return "a URL";
    case kCFDateTypeID:
      return "a date";
    case kCFDictionaryTypeID:
      return CFDictionaryGetMutable(value) ? "a dictionary" : "a read-only dictionary";
    case 0:
      return "nothing";
    default:
      return "an object";
  }
}

Owned<CFMutableDictionaryRef> CreateTicketEntryReplacing(CFTypeRef damaged, const char* path) {
  const bool dictionary = CFGetTypeID(damaged) == kCFDictionaryTypeID;
  NSLog("The job ticket entry %s was %s; replaced it with %s", path, CFTypeDescribe(damaged),
        dictionary ? "a writable copy" : "an empty dictionary");
  // The copy is shallow, so a read-only queue dictionary inside a copied series stays read-only
  // until TicketModelEntry replaces it for a write.
  if (dictionary) return CFDictionaryCreateMutableCopy(static_cast<CFDictionaryRef>(damaged));
  return CFDictionaryCreateMutable();
}

namespace {

CFTypeRef PrintSettingsValue(PMPrintSettings settings, CFStringRef key) {
  CFTypeRef value = nullptr;
  // A failed query looks like a missing entry, which makes TicketSeriesEntry store an empty
  // dictionary.
  if (PMPrintSettingsGetValue(settings, key, &value) != noErr) return nullptr;
  return value;
}

}  // namespace

CFMutableDictionaryRef TicketSeriesEntry(PMPrintSettings settings, CFStringRef seriesKey,
                                         bool forWrite) {
  CFTypeRef stored = PrintSettingsValue(settings, seriesKey);
  Owned<CFMutableDictionaryRef> fresh;
  if (stored == nullptr) {
    fresh = CFDictionaryCreateMutable();
  } else if (forWrite && CFDictionaryGetMutable(stored) == nullptr) {
    fresh = CreateTicketEntryReplacing(stored, CFStringGetUTF8(seriesKey).c_str());
  }
  if (fresh) {
    PMPrintSettingsSetValue(settings, seriesKey, fresh, false);
    // Use what the print settings hold, so later changes land in them.
    stored = PrintSettingsValue(settings, seriesKey);
  }
  return CFDictionaryGetMutable(stored);
}

CFMutableDictionaryRef TicketModelEntry(CFMutableDictionaryRef series, CFStringRef seriesKey,
                                        CFStringRef queue, bool forWrite) {
  // One lookup when the entry is there: this runs for every constraint row
  // of an update. New dictionaries are held only by their container.
  CFTypeRef model = CFDictionaryGetValue(series, queue);
  // With a string under the queue, a read skips this block and ends in null, while a write puts an
  // empty dictionary in its place.
  if (model == nullptr || (forWrite && CFDictionaryGetMutable(model) == nullptr)) {
    const std::string path = CFStringGetUTF8(seriesKey) + "/" + CFStringGetUTF8(queue);
    Owned<CFMutableDictionaryRef> created =
        model ? CreateTicketEntryReplacing(model, path.c_str()) : CFDictionaryCreateMutable();
    CFDictionarySetValue(series, queue, created);
    // The plain pointer stays valid after the block because the series dictionary now holds its
    // own reference.
    model = created.get();
  }
  return CFDictionaryGetMutable(model);
}

/*
 * Compares the ticket stored for one printer with that printer's saved options, and removes the
 * ticket on request. Both operations reach it through the series dictionary in the print settings,
 * which holds one dictionary per printer ID. Comparing only reads; dropping writes back a changed
 * copy.
 */
#include "dialog/cups/StoredTicket.h"

#include "host/cf/CFDictionary.h"
#include "host/cf/CFString.h"

namespace {

// The panels keep their tickets under the series' key.
CFStringRef SeriesKey() {
  return CFSTR("QLSeries");
}

// The result is borrowed from the settings, so callers do not release it; it is null when the
// lookup fails or the value is not a dictionary.
CFDictionaryRef SeriesDictionary(PMPrintSettings settings) {
  CFTypeRef series = nullptr;
  if (PMPrintSettingsGetValue(settings, SeriesKey(), &series) != noErr ||
      CFGetTypeID(series) != CFDictionaryGetTypeID())
    return nullptr;
  return static_cast<CFDictionaryRef>(series);
}

}  // namespace

std::vector<std::string> TicketOverridesSavedOptions(PMPrintSettings settings,
                                                     const std::string& printerID,
                                                     const JobOptions& saved) {
  std::vector<std::string> overridden;
  Owned<CFStringRef> id = CFStringCreateWithUTF8(printerID);
  CFTypeRef model = CFDictionaryGetValue(SeriesDictionary(settings), id);
  if (CFGetTypeID(model) != CFDictionaryGetTypeID()) return overridden;
  for (const CFDictionary::Entry& entry : static_cast<CFDictionaryRef>(model)->entries()) {
    if (CFGetTypeID(entry.key) != CFStringGetTypeID() ||
        CFGetTypeID(entry.value) != CFStringGetTypeID())
      continue;
    const auto* option =
        FindCupsOption(saved, CFStringGetUTF8(static_cast<CFStringRef>(entry.key)));
    // With names compared regardless of case, a saved "a4" agrees with a ticket's "A4", while
    // "Letter" is reported, under the saved option's own spelling.
    if (option &&
        !SameCupsName(option->second, CFStringGetUTF8(static_cast<CFStringRef>(entry.value))))
      overridden.push_back(option->first);
  }
  return overridden;
}

void DropStoredTicket(PMPrintSettings settings, const std::string& printerID) {
  CFDictionaryRef series = SeriesDictionary(settings);
  Owned<CFStringRef> id = CFStringCreateWithUTF8(printerID);
  if (!CFDictionaryContainsKey(series, id)) return;
  // The settings may share the series dictionary with a copy: the new one
  // replaces it rather than changing it in place.
  Owned<CFMutableDictionaryRef> without = CFDictionaryCreateMutableCopy(series);
  CFDictionaryRemoveValue(without, id);
  // Until this call the settings still hold the old dictionary, ticket included.
  PMPrintSettingsSetValue(settings, SeriesKey(), without, false);
}

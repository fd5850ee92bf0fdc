#include "pdecore/binding/PanelTicket.h"

#include <cstring>
#include <vector>

#include "host/appkit/AppKit.h"
#include "host/cf/CFDictionary.h"
#include "pdecore/ppd/PPDUIOption.h"
#include "pdecore/support/TicketEntry.h"

namespace {

// The product-series key under which the ticket lives in the print settings.
CFStringRef SeriesKey() {
  return CFSTR("QLSeries");
}

// The rows that take part in the ticket: visible value rows with a keyword.
bool IsTicketRow(const PanelControlRecord& record) {
  return record.kind != kPanelControlKindLabel && record.ppdKeyword != nullptr &&
         !NS<NSView>(record.control)->isHidden();
}

// The model dictionary as ticketGetModelDictionary finds it. A write
// (`forWrite`) replaces a series or queue entry that is not a mutable
// dictionary instead of giving up; a read leaves it as it is. Without a
// queue nothing is written, but the series dictionary is still made.
CFMutableDictionaryRef ModelDictionary(PMPrintSettings settings, PMPrintSession session,
                                       bool forWrite) {
  CFStringRef queue = ticketGetPrintQueueName(session);
  CFMutableDictionaryRef series = TicketSeriesEntry(settings, SeriesKey(), forWrite && queue);
  if (series == nullptr || queue == nullptr) return nullptr;
  return TicketModelEntry(series, SeriesKey(), queue, forWrite);
}

// The ticket's key of a row: its PPD keyword as a string, null when the
// keyword is not ASCII. The row's key nearly always has that very text and
// then serves as it is, without a string made and hashed for each read.
Owned<CFStringRef> TicketKey(const PanelControlRecord& record) {
  const char* keyText = CFStringGetCStringPtr(record.key, kCFStringEncodingASCII);
  if (keyText != nullptr && std::strcmp(keyText, record.ppdKeyword) == 0)
    return Owned<CFStringRef>::retain(record.key);
  return CFStringCreateWithCString(record.ppdKeyword, kCFStringEncodingASCII);
}

}  // namespace

CFStringRef ticketGetPrintQueueName(PMPrintSession session) {
  PMPrinter printer = nullptr;
  if (PMSessionGetCurrentPrinter(session, &printer) != noErr) return nullptr;
  return PMPrinterGetID(printer);
}

CFMutableDictionaryRef ticketGetModelDictionary(PMPrintSettings settings, PMPrintSession session) {
  return ModelDictionary(settings, session, false);
}

CFMutableDictionaryRef ticketGetModelDictionaryForWrite(PMPrintSettings settings,
                                                        PMPrintSession session) {
  return ModelDictionary(settings, session, true);
}

Owned<CFStringRef> ticketCopyOptionKey(ppd_file_t* ppd, CFStringRef keyword) {
  char text[sizeof(ppd_option_t::keyword)];
  if (CFStringGetCString(keyword, text, sizeof text, kCFStringEncodingUTF8)) {
    if (const ppd_option_t* option = ppdFindOption(ppd, text))
      return PPDStringCreate(option->keyword, kCFStringEncodingUTF8);
  }
  return Owned<CFStringRef>::retain(keyword);
}

void ticketWritePrintSettings(const PanelControlRecord* records, PMPrintSettings settings,
                              PMPrintSession session) {
  CFMutableDictionaryRef model = ticketGetModelDictionaryForWrite(settings, session);
  if (model == nullptr || records == nullptr) return;
  for (const PanelControlRecord* record = records; record->kind != kPanelControlKindEnd; ++record) {
    if (!IsTicketRow(*record)) continue;
    Owned<CFStringRef> key = TicketKey(*record);
    if (record->value != nullptr && key) CFDictionarySetValue(model, key, record->value);
  }
}

void ticketGetPrintSettings(PanelControlRecord* records, PMPrintSettings settings,
                            PMPrintSession session) {
  CFMutableDictionaryRef model = ticketGetModelDictionary(settings, session);
  if (model == nullptr || records == nullptr) return;
  for (PanelControlRecord* record = records; record->kind != kPanelControlKindEnd; ++record) {
    if (!IsTicketRow(*record)) continue;
    Owned<CFStringRef> key = TicketKey(*record);
    if (!key) continue;
    CFTypeRef stored = CFDictionaryGetValue(model, key);
    // Only a choice keyword fits a record; anything else was not ours.
    if (CFGetTypeID(stored) != kCFStringTypeID) continue;
    Owned<CFStringRef> copy = CFStringCreateCopy(static_cast<CFStringRef>(stored));
    PanelControlRecordSetValue(record, copy);
  }
}

void ticketCopyToRoot(PMPrintSettings settings, PMPrintSession session, ppd_file_t* ppd) {
  CFMutableDictionaryRef model = ticketGetModelDictionary(settings, session);
  if (model == nullptr) return;
  ticketCFDictionaryMapToTicket(settings, model);
  // An entry that an older version kept under another spelling of one of
  // the PPD's options travels once, under the PPD's spelling; the entry the
  // panels keep under that spelling wins.
  for (const CFDictionary::Entry& entry : model->entries()) {
    if (CFGetTypeID(entry.key) != kCFStringTypeID) continue;
    const auto key = static_cast<CFStringRef>(entry.key);
    Owned<CFStringRef> own = ticketCopyOptionKey(ppd, key);
    if (CFEqual(own, key)) continue;
    PMPrintSettingsSetValue(settings, key, nullptr, false);
    if (!CFDictionaryContainsKey(model, own))
      PMPrintSettingsSetValue(settings, own, entry.value, false);
  }
}

void ticketCFDictionaryMapToTicket(PMPrintSettings settings, CFDictionaryRef dictionary) {
  // The dictionary may live inside the print settings; keep it, and with it
  // the keys and values below, alive while the settings change.
  Owned<CFDictionaryRef> hold = Owned<CFDictionaryRef>::retain(dictionary);
  CFIndex count = CFDictionaryGetCount(dictionary);
  std::vector<CFTypeRef> keys(count);
  std::vector<CFTypeRef> values(count);
  CFDictionaryGetKeysAndValues(dictionary, keys.data(), values.data());
  for (CFIndex i = 0; i < count; ++i) {
    if (CFGetTypeID(keys[i]) != kCFStringTypeID) continue;
    // An entry named like the ticket itself would replace the whole ticket.
    if (CFEqual(keys[i], SeriesKey())) continue;
    PMPrintSettingsSetValue(settings, static_cast<CFStringRef>(keys[i]), values[i], false);
  }
}

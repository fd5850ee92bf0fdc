#include "dialog/explain/KeptTicket.h"

#include <algorithm>

namespace {

bool IsString(CFTypeRef value) {
  return CFGetTypeID(value) == kCFStringTypeID;
}

// A text that may change while the dictionary holds it.
bool MayChangeInPlace(CFTypeRef value) {
  return IsString(value) && static_cast<CFStringRef>(value)->isMutable();
}

}  // namespace

KeptTicket::KeptTicket(const std::optional<std::string>& printerID)
    : queue_(printerID ? CFStringCreateWithUTF8(*printerID) : nullptr) {}

bool KeptTicket::Same(CFDictionaryRef dictionary) const {
  if (!ticket_ || dictionary != dictionary_.get()) return false;
  if (!dictionary) return true;
  const std::vector<CFDictionary::Entry>& entries = dictionary->entries();
  if (entries.size() != entries_.size()) return false;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].key != entries_[i].first.get() || entries[i].value != entries_[i].second.get())
      return false;
  return true;
}

SharedJobTicket KeptTicket::Read(CFDictionaryRef dictionary) {
  if (Same(dictionary)) return ticket_;
  dictionary_.reset();
  entries_.clear();
  // The reading before the last is made over once no one holds it: a
  // change moves a choice or two, and most entries stay as they were.
  std::shared_ptr<JobTicket> ticket =
      spare_.use_count() == 1 ? std::move(spare_) : std::make_shared<JobTicket>();
  spare_ = std::move(ticket_);
  static const std::vector<CFDictionary::Entry> kNoEntries;
  const std::vector<CFDictionary::Entry>& entries = dictionary ? dictionary->entries() : kNoEntries;
  TicketEntries read;
  read.reserve(entries.size());
  bool keepable = true;
  for (const CFDictionary::Entry& entry : entries) {
    keepable = keepable && !MayChangeInPlace(entry.key) && !MayChangeInPlace(entry.value);
    if (IsString(entry.key) && IsString(entry.value))
      read.emplace_back(static_cast<CFStringRef>(entry.key)->utf8(),
                        static_cast<CFStringRef>(entry.value)->utf8());
  }
  // A dictionary's keys are distinct texts.
  std::sort(read.begin(), read.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  MakeTicketOver(ticket.get(), read);
  if (!keepable) return ticket;  // read again next time
  dictionary_ = Owned<CFDictionaryRef>::retain(dictionary);
  for (const CFDictionary::Entry& entry : entries)
    entries_.emplace_back(Owned<CFTypeRef>::retain(entry.key),
                          Owned<CFTypeRef>::retain(entry.value));
  ticket_ = std::move(ticket);
  return ticket_;
}

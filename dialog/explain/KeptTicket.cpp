#include "dialog/explain/KeptTicket.h"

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
  ticket_.reset();
  static const std::vector<CFDictionary::Entry> kNoEntries;
  const std::vector<CFDictionary::Entry>& entries = dictionary ? dictionary->entries() : kNoEntries;
  auto ticket = std::make_shared<JobTicket>();
  bool keepable = true;
  for (const CFDictionary::Entry& entry : entries) {
    keepable = keepable && !MayChangeInPlace(entry.key) && !MayChangeInPlace(entry.value);
    if (IsString(entry.key) && IsString(entry.value))
      (*ticket)[CFStringGetUTF8(static_cast<CFStringRef>(entry.key))] =
          CFStringGetUTF8(static_cast<CFStringRef>(entry.value));
  }
  if (!keepable) return ticket;  // read again next time
  dictionary_ = Owned<CFDictionaryRef>::retain(dictionary);
  for (const CFDictionary::Entry& entry : entries)
    entries_.emplace_back(Owned<CFTypeRef>::retain(entry.key),
                          Owned<CFTypeRef>::retain(entry.value));
  ticket_ = std::move(ticket);
  return ticket_;
}

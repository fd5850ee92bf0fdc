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

bool KeptTicket::SameKeys(const std::vector<CFDictionary::Entry>& entries) const {
  if (entries.size() != entries_.size()) return false;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].key != entries_[i].first.get()) return false;
  return true;
}

SharedJobTicket KeptTicket::Read(CFDictionaryRef dictionary) {
  if (Same(dictionary)) return ticket_;
  static const std::vector<CFDictionary::Entry> kNoEntries;
  const std::vector<CFDictionary::Entry>& entries = dictionary ? dictionary->entries() : kNoEntries;
  // Keys kept last time cannot have changed in place, so the same keys in
  // the same places are still in the order found then.
  if (!SameKeys(entries)) {
    byKey_.clear();
    for (size_t i = 0; i < entries.size(); ++i)
      if (IsString(entries[i].key)) byKey_.push_back(i);
    // A dictionary's keys are distinct texts.
    auto text = [&](size_t i) { return static_cast<CFStringRef>(entries[i].key)->utf8(); };
    std::sort(byKey_.begin(), byKey_.end(), [&](size_t a, size_t b) { return text(a) < text(b); });
  }
  dictionary_.reset();
  entries_.clear();
  // The reading before the last is made over once no one holds it: a
  // change moves a choice or two, and most entries stay as they were.
  std::shared_ptr<JobTicket> ticket =
      spare_.use_count() == 1 ? std::move(spare_) : std::make_shared<JobTicket>();
  spare_ = std::move(ticket_);
  TicketEntries read;
  read.reserve(byKey_.size());
  for (size_t i : byKey_)
    if (IsString(entries[i].value))
      read.emplace_back(static_cast<CFStringRef>(entries[i].key)->utf8(),
                        static_cast<CFStringRef>(entries[i].value)->utf8());
  MakeTicketOver(ticket.get(), read);
  const bool keepable = std::none_of(entries.begin(), entries.end(), [](const auto& entry) {
    return MayChangeInPlace(entry.key) || MayChangeInPlace(entry.value);
  });
  if (!keepable) {  // read again next time
    byKey_.clear();
    return ticket;
  }
  dictionary_ = Owned<CFDictionaryRef>::retain(dictionary);
  for (const CFDictionary::Entry& entry : entries)
    entries_.emplace_back(Owned<CFTypeRef>::retain(entry.key),
                          Owned<CFTypeRef>::retain(entry.value));
  ticket_ = std::move(ticket);
  return ticket_;
}

// One reading of the job ticket, kept while the ticket is the same. The
// panels change the ticket's dictionary in place, so a reading is known to
// be the same when the dictionary and each of its entries are the objects
// read last time, and none of their texts can change in place. The kept
// reading holds those objects, so that no new one takes an address it
// compares.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialog/explain/JobTicket.h"

class KeptTicket {
 public:
  explicit KeptTicket(const std::optional<std::string>& printerID);

  // The printer ID as the print settings key the queue's ticket, made once;
  // null without a printer.
  CFStringRef queue() const { return queue_; }

  // The ticket `dictionary` holds (null: none) as ReadJobTicket reads it,
  // shared with the callers before while it is the same.
  SharedJobTicket Read(CFDictionaryRef dictionary);

 private:
  bool Same(CFDictionaryRef dictionary) const;
  // Whether `entries` have the keys read last time in the same places, as
  // when the panels set a new choice for an option the ticket holds.
  bool SameKeys(const std::vector<CFDictionary::Entry>& entries) const;

  Owned<CFStringRef> queue_;
  Owned<CFDictionaryRef> dictionary_;
  std::vector<std::pair<Owned<CFTypeRef>, Owned<CFTypeRef>>> entries_;
  std::vector<size_t> byKey_;  // the places of entries_' text keys, in key order
  std::shared_ptr<JobTicket> ticket_;
  std::shared_ptr<JobTicket> spare_;  // the reading before, made over when no one holds it
};

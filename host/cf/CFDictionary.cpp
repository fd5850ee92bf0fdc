/*
 * Stores entries in insertion order in one vector and finds them through a second vector of slots,
 * which holds positions into the first. A lookup hashes the key, probes the slots and compares
 * cached hashes before keys. Insertion extends the index or rebuilds it at a larger size, and
 * removal always rebuilds it, because positions shift. The free functions wrap these methods with
 * null checks, and those that change a caller's dictionary also check its mutable flag, which the
 * methods themselves do not.
 */
#include "host/cf/CFDictionary.h"

#include "host/cf/CFString.h"

CFDictionary::~CFDictionary() {
  for (const Entry& entry : entries_) {
    entry.key->release();
    entry.value->release();
  }
}

// Order does not matter: keys are unique within a dictionary, so equal counts plus a match for
// each entry here prove both hold the same pairs.
bool CFDictionary::isEqual(const NSObject* other) const {
  if (CFGetTypeID(other) != kCFDictionaryTypeID) return false;
  const auto* dictionary = static_cast<const CFDictionary*>(other);
  if (dictionary->entries_.size() != entries_.size()) return false;
  for (const Entry& entry : entries_) {
    const Entry* match = dictionary->find(entry.key);
    if (!match || !CFEqual(entry.value, match->value)) return false;
  }
  return true;
}

// Equal dictionaries must hash alike whatever their order; the count does.
CFHashCode CFDictionary::hash() const {
  return entries_.size();
}

// Fibonacci hashing spreads hashes whose low bits repeat (object
// addresses) over the slots.
size_t CFDictionary::firstSlot(CFHashCode hash) const {
  // The mask works as a modulo because the slot count is a power of two. With 8 slots, hashes 8
  // and 16 share their low three bits, yet land in slots 3 and 7.
  return size_t((uint64_t(hash) * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
}

// Needs at least one free slot, or the probe would never end, and a position that is not indexed
// yet.
void CFDictionary::index(size_t position) {
  const size_t mask = slots_.size() - 1;
  size_t slot = firstSlot(entries_[position].hash);
  while (slots_[slot] != kFreeSlot) slot = (slot + 1) & mask;
  slots_[slot] = uint32_t(position);
}

void CFDictionary::reindex() {
  reindex(entries_.size());
}

void CFDictionary::reindex(size_t room) {
  // Room for 5 entries gives 16 slots, since 8 is less than 10.
  size_t size = 8;
  while (size < 2 * room) size *= 2;
  slots_.assign(size, kFreeSlot);
  for (size_t i = 0; i < entries_.size(); ++i) index(i);
}

void CFDictionary::reserve(size_t count) {
  entries_.reserve(count);
  // Slots already number at least twice the entries, so passing this test means `count` exceeds
  // them and the rebuild has room for them all.
  if (2 * count > slots_.size()) reindex(count);
}

const CFDictionary::Entry* CFDictionary::find(CFTypeRef key) const {
  // The empty check also covers a dictionary without slots, where the mask below would wrap
  // around.
  if (!key || entries_.empty()) return nullptr;
  const CFHashCode hash = CFHash(key);
  const size_t mask = slots_.size() - 1;
  for (size_t slot = firstSlot(hash);; slot = (slot + 1) & mask) {
    const uint32_t position = slots_[slot];
    // A free slot proves the key absent, because removal rebuilds the index and leaves no gaps in
    // a probe run.
    if (position == kFreeSlot) return nullptr;
    const Entry& entry = entries_[position];
    if (entry.hash == hash && CFEqual(entry.key, key)) return &entry;
  }
}

void CFDictionary::set(CFTypeRef key, CFTypeRef value) {
  if (!key || !value) return;
  // Retained before the old value is released, so setting the same object again cannot destroy it.
  CFRetain(value);
  if (const Entry* existing = find(key)) {
    // The entry keeps its first key and its place in the order; only the value changes.
    Entry& entry = entries_[static_cast<size_t>(existing - entries_.data())];
    CFRelease(std::exchange(entry.value, value));
    return;
  }
  // A mutable string key could change under the index; keep a copy instead.
  const auto* string =
      CFGetTypeID(key) == kCFStringTypeID ? static_cast<CFStringRef>(key) : nullptr;
  CFTypeRef storedKey =
      string && string->isMutable() ? CFStringCreateCopy(string).release() : CFRetain(key);
  entries_.push_back({storedKey, value, CFHash(storedKey)});
  // The fourth entry still fits 8 slots; the fifth makes 10 > 8 and rebuilds to 16, which indexes
  // the new entry too.
  if (2 * entries_.size() > slots_.size())
    reindex();
  else
    index(entries_.size() - 1);
}

void CFDictionary::remove(CFTypeRef key) {
  const Entry* existing = find(key);
  if (!existing) return;
  // Copied out so that both releases come last, when entries and index agree again; `key` may be
  // the stored key itself.
  Entry removed = *existing;
  entries_.erase(entries_.begin() + (existing - entries_.data()));
  reindex();
  removed.key->release();
  removed.value->release();
}

void CFDictionary::removeAll() {
  std::vector<Entry> removed;
  // Emptied before anything is released, so code run by a release finds an empty dictionary.
  removed.swap(entries_);
  slots_.clear();
  for (const Entry& entry : removed) {
    entry.key->release();
    entry.value->release();
  }
}

CFTypeID CFDictionaryGetTypeID() {
  return kCFDictionaryTypeID;
}

Owned<CFDictionaryRef> CFDictionaryCreate(const CFTypeRef* keys, const CFTypeRef* values,
                                          CFIndex count) {
  if (count < 0 || ((!keys || !values) && count > 0)) return nullptr;
  auto* dictionary = new CFDictionary(false);
  // Calls the method directly, as the public setter ignores immutable dictionaries. Null keys or
  // values are skipped, and a repeated key keeps its last value.
  for (CFIndex i = 0; i < count; ++i) dictionary->set(keys[i], values[i]);
  return Owned<CFDictionaryRef>::adopt(dictionary);
}

Owned<CFDictionaryRef> CFDictionaryCreateCopy(CFDictionaryRef dictionary) {
  if (!dictionary) return nullptr;
  // An immutable dictionary is its own copy.
  if (!dictionary->isMutable()) return Owned<CFDictionaryRef>::retain(dictionary);
  auto* copy = new CFDictionary(false);
  for (const auto& entry : dictionary->entries()) copy->set(entry.key, entry.value);
  return Owned<CFDictionaryRef>::adopt(copy);
}

Owned<CFMutableDictionaryRef> CFDictionaryCreateMutable() {
  return Owned<CFMutableDictionaryRef>::adopt(new CFDictionary(true));
}

Owned<CFMutableDictionaryRef> CFDictionaryCreateMutableCopy(CFDictionaryRef dictionary) {
  if (!dictionary) return nullptr;
  auto copy = CFDictionaryCreateMutable();
  // The copy is shallow: nested containers are shared with the source, not duplicated.
  for (const auto& entry : dictionary->entries()) copy->set(entry.key, entry.value);
  return copy;
}

CFIndex CFDictionaryGetCount(CFDictionaryRef dictionary) {
  return dictionary ? static_cast<CFIndex>(dictionary->entries().size()) : 0;
}

CFTypeRef CFDictionaryGetValue(CFDictionaryRef dictionary, CFTypeRef key) {
  if (!dictionary) return nullptr;
  const auto* entry = dictionary->find(key);
  return entry ? entry->value : nullptr;
}

Boolean CFDictionaryGetValueIfPresent(CFDictionaryRef dictionary, CFTypeRef key, CFTypeRef* value) {
  if (!dictionary) return false;
  const auto* entry = dictionary->find(key);
  // On a miss, `*value` is left untouched.
  if (!entry) return false;
  if (value) *value = entry->value;
  return true;
}

Boolean CFDictionaryContainsKey(CFDictionaryRef dictionary, CFTypeRef key) {
  return dictionary && dictionary->find(key);
}

void CFDictionarySetValue(CFMutableDictionaryRef dictionary, CFTypeRef key, CFTypeRef value) {
  if (dictionary && dictionary->isMutable()) dictionary->set(key, value);
}

void CFDictionaryRemoveValue(CFMutableDictionaryRef dictionary, CFTypeRef key) {
  if (dictionary && dictionary->isMutable()) dictionary->remove(key);
}

void CFDictionaryRemoveAllValues(CFMutableDictionaryRef dictionary) {
  if (dictionary && dictionary->isMutable()) dictionary->removeAll();
}

// The caller's arrays need room for the full count; the objects written are not retained.
void CFDictionaryGetKeysAndValues(CFDictionaryRef dictionary, CFTypeRef* keys, CFTypeRef* values) {
  if (!dictionary) return;
  size_t i = 0;
  for (const auto& entry : dictionary->entries()) {
    if (keys) keys[i] = entry.key;
    if (values) values[i] = entry.value;
    ++i;
  }
}

void CFDictionaryApplyFunction(CFDictionaryRef dictionary, CFDictionaryApplierFunction applier,
                               void* context) {
  if (!dictionary || !applier) return;
  // The applier may change the dictionary; walk a retained snapshot so that
  // every entry it is handed stays alive for the call.
  std::vector<CFDictionary::Entry> snapshot = dictionary->entries();
  for (const auto& entry : snapshot) {
    CFRetain(entry.key);
    CFRetain(entry.value);
  }
  // Entries added during the walk are not visited, and removed ones still are.
  for (const auto& entry : snapshot) applier(entry.key, entry.value, context);
  for (const auto& entry : snapshot) {
    CFRelease(entry.key);
    CFRelease(entry.value);
  }
}

CFMutableDictionaryRef CFDictionaryGetMutable(CFTypeRef value) {
  if (CFGetTypeID(value) != kCFDictionaryTypeID) return nullptr;
  // The cast drops const, so the flag decides whether the caller gets a pointer it can change
  // through.
  auto* dictionary = static_cast<CFDictionary*>(const_cast<NSObject*>(value));
  return dictionary->isMutable() ? dictionary : nullptr;
}

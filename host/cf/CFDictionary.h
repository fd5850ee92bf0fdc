// Dictionaries of platform objects, immutable and mutable.
//
// Keys are compared with CFEqual and hashed with CFHash. Entries keep their
// insertion order, so property-list files and listings come out stable.
// A dictionary retains its keys and values and hands out the stored objects
// themselves.
#pragma once

#include <cstdint>
#include <vector>

#include "host/cf/CFBase.h"

// Final: CFGetTypeID alone tells that an object is a CFDictionary.
class CFDictionary final : public NSObject {
 public:
  explicit CFDictionary(bool isMutable) : NSObject(kCFDictionaryTypeID), mutable_(isMutable) {}
  ~CFDictionary() override;

  const char* className() const override { return "NSDictionary"; }
  bool isEqual(const NSObject* other) const override;
  CFHashCode hash() const override;

  struct Entry {
    CFTypeRef key;    // retained
    CFTypeRef value;  // retained
    CFHashCode hash;  // the key's, as it was stored
  };
  bool isMutable() const { return mutable_; }
  const std::vector<Entry>& entries() const { return entries_; }
  const Entry* find(CFTypeRef key) const;
  void set(CFTypeRef key, CFTypeRef value);
  // Room for `count` entries, so that setting them grows nothing.
  void reserve(size_t count);
  void remove(CFTypeRef key);
  void removeAll();

 private:
  // The index: open addressing with linear probing, each slot a position
  // in entries_ or kFreeSlot. Its size is a power of two, at least twice the
  // entries, so a probe ends at a free slot soon. Small dictionaries of a
  // few keys are the common case, looked up on every view update; this
  // keeps a lookup to a few compares of cached hashes.
  static constexpr uint32_t kFreeSlot = UINT32_MAX;
  size_t firstSlot(CFHashCode hash) const;
  void index(size_t position);
  void reindex();
  void reindex(size_t room);  // slots for `room` entries

  bool mutable_;  // first, where it fills the rest of NSObject's last word
  std::vector<Entry> entries_;
  std::vector<uint32_t> slots_;
};

using CFDictionaryRef = const CFDictionary*;
using CFMutableDictionaryRef = CFDictionary*;
using CFDictionaryApplierFunction = void (*)(CFTypeRef key, CFTypeRef value, void* context);

CFTypeID CFDictionaryGetTypeID();
Owned<CFDictionaryRef> CFDictionaryCreate(const CFTypeRef* keys, const CFTypeRef* values,
                                          CFIndex count);
Owned<CFDictionaryRef> CFDictionaryCreateCopy(CFDictionaryRef dictionary);
Owned<CFMutableDictionaryRef> CFDictionaryCreateMutable();
Owned<CFMutableDictionaryRef> CFDictionaryCreateMutableCopy(CFDictionaryRef dictionary);
CFIndex CFDictionaryGetCount(CFDictionaryRef dictionary);
CFTypeRef CFDictionaryGetValue(CFDictionaryRef dictionary, CFTypeRef key);
// True when the key is present; stores its value (borrowed) when `value` is not null.
Boolean CFDictionaryGetValueIfPresent(CFDictionaryRef dictionary, CFTypeRef key, CFTypeRef* value);
Boolean CFDictionaryContainsKey(CFDictionaryRef dictionary, CFTypeRef key);
// Mutators do nothing on a null or immutable dictionary, or with a null key or value.
void CFDictionarySetValue(CFMutableDictionaryRef dictionary, CFTypeRef key, CFTypeRef value);
void CFDictionaryRemoveValue(CFMutableDictionaryRef dictionary, CFTypeRef key);
void CFDictionaryRemoveAllValues(CFMutableDictionaryRef dictionary);
// Fills `keys` and `values` (either may be null) in entry order.
void CFDictionaryGetKeysAndValues(CFDictionaryRef dictionary, CFTypeRef* keys, CFTypeRef* values);
void CFDictionaryApplyFunction(CFDictionaryRef dictionary, CFDictionaryApplierFunction applier,
                               void* context);
// The value as a mutable dictionary when it is one, else null. Use this, not a
// cast, on a dictionary fetched from a container before changing it.
CFMutableDictionaryRef CFDictionaryGetMutable(CFTypeRef value);

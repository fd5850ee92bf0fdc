/*
 * Looks values up in Core Foundation containers and hands one back only when its runtime type fits
 * the selector asked for. Dictionary and array lookups first check the container itself, then pass
 * what they found through one shared filter, so a wrong container, a missing entry and a value of
 * the wrong kind all come out as null. Because a null container also gives null, lookups can be
 * nested without a test between them.
 */
#include "pdecore/support/CFHelpers.h"

namespace {

// The type identifier a selector asks for; 0 for selectors that take any value.
CFTypeID TypeIDForSelector(UInt32 type) {
  switch (type) {
    case kCFValueTypeDictionary:
      return CFDictionaryGetTypeID();
    case kCFValueTypeArray:
      return CFArrayGetTypeID();
    case kCFValueTypeString:
      return CFStringGetTypeID();
    case kCFValueTypeURL:
      return CFURLGetTypeID();
    case kCFValueTypeNumber:
      return CFNumberGetTypeID();
    case kCFValueTypeBoolean:
      return CFBooleanGetTypeID();
    default:
      return 0;
  }
}

CFTypeRef FilterByType(CFTypeRef value, UInt32 type) {
  CFTypeID wanted = TypeIDForSelector(type);
  // With no wanted type the value goes out unchecked, so a caller using such a selector must test
  // the type before casting.
  if (wanted == 0) return value;
  return CFTypeIsValid(value, wanted) ? value : nullptr;
}

}  // namespace

CFTypeRef CFDictionaryGetValueWithType(CFTypeRef dictionary, CFTypeRef key, UInt32 type) {
  if (!CFTypeIsValid(dictionary, CFDictionaryGetTypeID()) || !key) return nullptr;
  auto typed = static_cast<CFDictionaryRef>(dictionary);
  if (CFDictionaryGetCount(typed) == 0) return nullptr;
  CFTypeRef value = nullptr;
  if (!CFDictionaryGetValueIfPresent(typed, key, &value)) return nullptr;
  return FilterByType(value, type);
}

Boolean CFDictionaryGetValueIfPresentWithType(CFTypeRef dictionary, CFTypeRef key, CFTypeRef* value,
                                              UInt32 type) {
  if (!value) return false;
  *value = CFDictionaryGetValueWithType(dictionary, key, type);
  // A value of the wrong kind counts as absent: a string looked up as a number gives false and
  // stores null.
  return *value != nullptr;
}

CFTypeRef CFArrayGetValueAtIndexWithType(CFTypeRef array, CFIndex index, UInt32 type) {
  if (!CFTypeIsValid(array, CFArrayGetTypeID())) return nullptr;
  auto typed = static_cast<CFArrayRef>(array);
  // CFArrayGetValueAtIndex does no graceful bounds handling, so with 3 elements only 0 to 2 may
  // reach it.
  if (index < 0 || index >= CFArrayGetCount(typed)) return nullptr;
  return FilterByType(CFArrayGetValueAtIndex(typed, index), type);
}

Boolean CFTypeIsValid(CFTypeRef value, CFTypeID typeID) {
  return value && CFGetTypeID(value) == typeID;
}

Boolean CFStringEqualTo(CFStringRef a, CFStringRef b, Boolean exact) {
  if (!a || !b) return false;
  CFStringCompareFlags options = kCFCompareCaseInsensitive;
  if (exact) options = 0;
  return CFStringCompare(a, b, options) == kCFCompareEqualTo;
}

Owned<CFStringRef> CFStringCreateWithIntValue(SInt32 value) {
  return CFStringCreateWithFormat(CFSTR("%d"), value);
}

Boolean CFStringIsEmpty(CFStringRef string) {
  return CFStringGetLength(string) == 0;
}

// Typed lookups in property values and small string helpers.
//
// The lookups lend what they find: the value still belongs to its container.
#pragma once

#include "host/cf/CoreFoundation.h"

// Which kind of value a typed lookup accepts. Selectors above 6 accept any
// value, as 0 does.
enum : UInt32 {
  kCFValueTypeAny = 0,
  kCFValueTypeDictionary = 1,
  kCFValueTypeArray = 2,
  kCFValueTypeString = 3,
  kCFValueTypeURL = 4,
  kCFValueTypeNumber = 5,
  kCFValueTypeBoolean = 6,
};

// The value under `key`, or null when the dictionary is null, no dictionary
// or empty, the key is null or absent, or the value is not of the selected
// kind.
CFTypeRef CFDictionaryGetValueWithType(CFTypeRef dictionary, CFTypeRef key, UInt32 type);
// Stores the typed lookup's result (null included) in `value` and tells
// whether it is non-null; false without a lookup when `value` is null.
Boolean CFDictionaryGetValueIfPresentWithType(CFTypeRef dictionary, CFTypeRef key, CFTypeRef* value,
                                              UInt32 type);
// The element at `index`, or null when the array is null or no array, the
// index is negative or not below the count, or the element is not of the
// selected kind.
CFTypeRef CFArrayGetValueAtIndexWithType(CFTypeRef array, CFIndex index, UInt32 type);

// True when the value is non-null and of the given type identifier.
Boolean CFTypeIsValid(CFTypeRef value, CFTypeID typeID);

// Equality of two strings, case-sensitive when `exact` is true, ignoring case
// otherwise; false when either is null.
Boolean CFStringEqualTo(CFStringRef a, CFStringRef b, Boolean exact);
// The value in decimal ("-7").
Owned<CFStringRef> CFStringCreateWithIntValue(SInt32 value);
// True for a null or empty string.
Boolean CFStringIsEmpty(CFStringRef string);

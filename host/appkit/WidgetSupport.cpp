/*
 * Turns plain C++ values into platform objects and stores them in a description. The typed helpers
 * all go through DescribeValue, which drops nulls, and the objects they create are temporary
 * references, so the dictionary's own retain keeps the entries alive.
 */
#include "host/appkit/WidgetSupport.h"

#include <algorithm>

#include "host/cf/CFNumber.h"

namespace appkit {

void DescribeValue(CFMutableDictionaryRef description, const char* key, CFTypeRef value) {
  if (!value) return;
  CFDictionarySetValue(description, CFStringCreateWithUTF8(key), value);
}

void DescribeBool(CFMutableDictionaryRef description, const char* key, bool value) {
  DescribeValue(description, key, value ? kCFBooleanTrue : kCFBooleanFalse);
}

void DescribeInt(CFMutableDictionaryRef description, const char* key, long value) {
  // CFNumberCreate reads through the pointer at the width its type names, and long may be narrower
  // than 64 bits.
  int64_t number = value;
  DescribeValue(description, key, CFNumberCreate(kCFNumberSInt64Type, &number));
}

void DescribeReal(CFMutableDictionaryRef description, const char* key, double value) {
  DescribeValue(description, key, CFNumberCreate(kCFNumberFloat64Type, &value));
}

void DescribeText(CFMutableDictionaryRef description, const char* key, std::string_view text) {
  DescribeValue(description, key, CFStringCreateWithUTF8(text));
}

bool SelectorIsOneOf(std::string_view selector, std::initializer_list<std::string_view> selectors) {
  // The match is exact, colon included: "setHidden" does not match "setHidden:".
  return std::find(selectors.begin(), selectors.end(), selector) != selectors.end();
}

Owned<CFStringRef> RetainTextOrEmpty(CFStringRef text) {
  return text ? Owned<CFStringRef>::retain(text) : Owned<CFStringRef>::retain(CFSTR(""));
}

}  // namespace appkit

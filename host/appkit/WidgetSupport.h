// Helpers the widget classes share: building their descriptions and
// answering selector queries. Internal to the toolkit.
#pragma once

#include <initializer_list>
#include <string_view>

#include "host/cf/CFArray.h"
#include "host/cf/CFDictionary.h"
#include "host/cf/CFString.h"

namespace appkit {

// Description entries; a null value is left out.
void DescribeValue(CFMutableDictionaryRef description, const char* key, CFTypeRef value);
void DescribeBool(CFMutableDictionaryRef description, const char* key, bool value);
void DescribeInt(CFMutableDictionaryRef description, const char* key, long value);
void DescribeReal(CFMutableDictionaryRef description, const char* key, double value);
void DescribeText(CFMutableDictionaryRef description, const char* key, std::string_view text);

// Whether `selector` is one of `selectors`.
bool SelectorIsOneOf(std::string_view selector, std::initializer_list<std::string_view> selectors);

// `text` retained, or the empty string for null, so that titles and texts
// read back are never null on a real widget.
Owned<CFStringRef> RetainTextOrEmpty(CFStringRef text);

}  // namespace appkit

// XML property lists read straight into platform values, with no tree in
// between: lists of the plain form that writers produce by a reader of our
// own (CFPropertyListPlainXML.h), anything else streamed through expat.
//
// The reader takes the elements of the property-list format only, each in
// its place: a dictionary alternates <key> and a value, a leaf holds text
// alone, and one value stands at the top, inside <plist> or bare. Numbers,
// dates and data must be spelled whole and without character references:
// integers in decimal without leading zeros or in 0x hexadecimal, from
// -2^63 to 2^64 - 1; reals; ISO 8601 dates; base64. A document type with
// an internal subset, any entity declaration and any entity reference
// beyond XML's own five are refused, so no entity is ever expanded or
// fetched. Values nest at most kCFPropertyListMaxDepth deep.
#pragma once

#include <cstddef>

#include "host/cf/CFBase.h"

// The deepest level a value may lie at, the top value at level 0.
constexpr int kCFPropertyListMaxDepth = 512;

// Whether the XML reader below takes these bytes as they are. It does not
// take text with control characters (tab and line feed aside), U+FFFE or
// U+FFFF: XML 1.0 has no place for them and turns a carriage return into a
// line feed, while property-list writers put them in strings as they are.
bool CFPropertyListXMLReaderTakes(const UInt8* bytes, size_t size);

// The value of XML property-list bytes read through expat, whatever form
// the list has, with containers (and, for
// kCFPropertyListMutableContainersAndLeaves, strings) mutable as asked.
// Null when the bytes are refused; `refusal` then receives why.
Owned<CFPropertyListRef> CFPropertyListReadXMLWithExpat(const UInt8* bytes, size_t size,
                                                        CFOptionFlags mutability,
                                                        const char** refusal);

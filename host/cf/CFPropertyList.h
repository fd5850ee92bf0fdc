// Property lists: XML and binary in, XML out. XML is read by readers of our
// own (CFPropertyListXML.h), binary lists and writing go through libplist.
//
// Property-list values map to platform values as: dict -> CFDictionary,
// array -> CFArray, string -> CFString, integer -> CFNumber (SInt64, or
// SInt32 when it fits), real -> CFNumber (Float64), true/false -> CFBoolean,
// data -> CFData, date -> CFNumber (Float64 seconds since 2001-01-01), uid
// (keyed archives) -> CFNumber.
// Written back, a URL becomes its path string.
#pragma once

#include <cstddef>

#include "host/cf/CFBase.h"
#include "host/cf/CFData.h"
#include "host/cf/CFString.h"

using CFPropertyListMutabilityOptions = CFOptionFlags;
enum : CFPropertyListMutabilityOptions {
  kCFPropertyListImmutable = 0,
  kCFPropertyListMutableContainers = 1,
  kCFPropertyListMutableContainersAndLeaves = 2,
};

// Parses XML or binary property-list bytes. Null when the bytes are no
// property list; `errorString`, when given, then receives a description.
Owned<CFPropertyListRef> CFPropertyListCreateFromXMLData(CFDataRef xmlData,
                                                         CFOptionFlags mutabilityOption,
                                                         Owned<CFStringRef>* errorString);
// XML bytes of a property list; null when it holds a value a property list
// cannot carry.
Owned<CFDataRef> CFPropertyListCreateXMLData(CFPropertyListRef propertyList);

// Parses XML or binary property-list bytes through libplist's tree; the
// reader behind binary lists, and behind XML text that the XML reader of
// CFPropertyListXML.h does not take. Null with `refusal` set when refused.
Owned<CFPropertyListRef> CFPropertyListReadWithLibplist(const UInt8* bytes, size_t size,
                                                        CFOptionFlags mutability,
                                                        const char** refusal);

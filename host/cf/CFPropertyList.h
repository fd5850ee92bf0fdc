// Property lists: XML and binary in, XML out, through libplist.
//
// Property-list values map to platform values as: dict -> CFDictionary,
// array -> CFArray, string -> CFString, integer -> CFNumber (SInt64, or
// SInt32 when it fits), real -> CFNumber (Float64), true/false -> CFBoolean,
// data -> CFData, date -> CFNumber (Float64 seconds since 2001-01-01), uid
// (keyed archives) -> CFNumber.
// Written back, a URL becomes its path string.
#pragma once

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

// XML property lists of the plain form, read by hand.
//
// Writers (libplist, the system's own tools, this project's build) give a
// list one form: an XML declaration, the property-list document type,
// <plist version="1.0">, elements without attributes, text with at most
// XML's five predefined entities, and white space between elements. Expat
// spends about a hundred instructions a byte on such a list -- parser
// setup, generality the form does not use, a call for every run of white
// space -- and a bundle's view resources and strings are most of a panel's
// first creation. So this reader takes that form alone, as strictly as XML
// does, and hands everything else to the expat reader: comments,
// instructions, CDATA sections, character references, other attributes or
// document types, and every fault, which expat then reports. Both drive the
// same builder, so a list that both read has the same value.
#pragma once

#include <cstddef>

#include "host/cf/CFBase.h"

// The value of `bytes` when they have the plain form and the property-list
// format takes them; null for any other bytes, which are the expat reader's.
Owned<CFPropertyListRef> CFPropertyListReadPlainXML(const UInt8* bytes, size_t size,
                                                    CFOptionFlags mutability);

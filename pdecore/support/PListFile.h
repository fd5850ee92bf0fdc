// Property-list files read from a POSIX path.
//
// The result's root may be any property value: callers that need a
// dictionary test it. The caller owns the result; a missing, unreadable or
// malformed file gives null.
#pragma once

#include "host/cf/CoreFoundation.h"

// Reads the XML or binary property list at `path` with the given mutability.
Owned<CFPropertyListRef> MyPListCreateFromPathString(CFStringRef path,
                                                     CFPropertyListMutabilityOptions option);
// The same with mutable containers throughout.
Owned<CFPropertyListRef> MyPListCreateDictionaryMutableFromPath(CFStringRef path);
// The same with immutable containers.
Owned<CFPropertyListRef> MyPListCreateDictionaryFromPath(CFStringRef path);

// Damaged job ticket entries.
//
// The job ticket's series and queue entries are mutable dictionaries. A
// value of another kind there (hand-edited or damaged print settings) reads
// as no ticket. A write replaces just that entry, so that the user's choice
// still takes effect and is saved; the replacement is logged, naming what
// was lost.
#pragma once

#include "host/cf/CoreFoundation.h"
#include "host/print/PrintCore.h"

// What a value is, for messages: "a string", "a number", "a read-only
// dictionary", ...
const char* CFTypeDescribe(CFTypeRef value);

// The mutable dictionary that takes the place of `damaged`, an entry that is
// not a mutable dictionary: a copy of it when it is a read-only dictionary,
// else an empty one. Writes one system-log line naming the entry by `path`
// (e.g. "QLSeries/QL7200") and what it was.
Owned<CFMutableDictionaryRef> CreateTicketEntryReplacing(CFTypeRef damaged, const char* path);

// The series dictionary under `seriesKey` in the print settings: an empty
// one is stored when there is none. An entry that is not a mutable
// dictionary gives null to a read and is replaced for a write (`forWrite`).
// The dictionary is the one the print settings hold, so changes to it are
// changes of the print settings.
CFMutableDictionaryRef TicketSeriesEntry(PMPrintSettings settings, CFStringRef seriesKey,
                                         bool forWrite);
// The model dictionary under `queue` in the series dictionary `series`
// (itself under `seriesKey` in the print settings): an empty one is made
// when there is none. An entry that is not a mutable dictionary gives null
// to a read and is replaced for a write (`forWrite`).
CFMutableDictionaryRef TicketModelEntry(CFMutableDictionaryRef series, CFStringRef seriesKey,
                                        CFStringRef queue, bool forWrite);

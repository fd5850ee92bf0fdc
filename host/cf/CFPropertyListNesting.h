// Whether property-list bytes are safe to hand to libplist, judged on the
// raw bytes without building a tree. libplist's readers and writers recurse
// once per level, so bytes nesting deeper than a limit must be refused before
// libplist sees them: a million unclosed arrays would exhaust its stack. Its
// binary reader also copies an object for every reference to it, so a small
// file whose objects refer to each other in layers would expand without end.
#pragma once

#include <cstddef>
#include <cstdint>

// Binary lists whose objects, copied once per reference, would make more
// values than this are refused.
constexpr uint64_t kPropertyListMaxExpandedValues = uint64_t{1} << 24;

// Null when no value of the property-list bytes (XML or binary) lies more
// than `maxDepth` levels deep, counting the values themselves; else why the
// bytes are refused. Binary bytes whose object table cannot be walked
// (offsets or references out of range, an object that holds itself) or that
// expand beyond the limit above are refused as well.
const char* PropertyListBytesRefusal(const uint8_t* bytes, size_t size, int maxDepth);

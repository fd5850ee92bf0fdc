// PPD texts for display.
//
// libcups keeps at most 80 bytes of a display text (its text buffers hold
// PPD_MAX_TEXT bytes with the terminator) and cuts wherever that limit
// falls, so a longer UTF-8 text may end inside a character. Decoding such a
// text, or one that is not UTF-8 at all, fails and would leave a blank
// menu item.
#pragma once

#include <cstddef>

#include "host/cf/CFString.h"

// The length of `text` (`length` bytes) without an incomplete UTF-8
// character at its end: a lead byte followed by fewer continuation bytes
// than it announces.
size_t PPDTextCompleteLength(const char* text, size_t length);

// `text` decoded as UTF-8 for display, an incomplete character at its end
// dropped; when the rest does not decode either (or `text` is null), the
// keyword it stands for, `fallback`, decoded as UTF-8.
Owned<CFStringRef> CFStringCreateWithPPDText(const char* text, const char* fallback);

// Decimal parsing and a reversible two-characters-per-byte text encoding.
#pragma once

#include "host/cf/CFBase.h"

// The decimal number at the start of a NUL-terminated text: an optional
// leading '-' and digits up to the first other character ("12ab" is 12, "+5"
// and " 7" are 0). Values beyond 32 bits are clamped to the signed range.
SInt32 str2num(const char* text);

// Writes each of the `length` source bytes as two characters, high then low
// nibble, each 0x30 plus the nibble (the high nibble taken with sign), and a
// closing NUL. Returns 2 * length, or 0 for a length of 0 or less or a null
// argument. The destination needs room for 2 * length + 1 bytes.
int OrvoCStringEncode(const char* source, char* destination, int length);
// Reverses OrvoCStringEncode: decodes `count` characters (an even number)
// into count / 2 bytes and a closing NUL, and returns the number of bytes.
int OrvoCStringDecode(const char* source, char* destination, int count);

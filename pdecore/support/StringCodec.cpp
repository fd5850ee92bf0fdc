#include "pdecore/support/StringCodec.h"

#include <cstdint>
#include <limits>

SInt32 str2num(const char* text) {
  if (!text) return 0;
  // Accumulated one past the largest magnitude, so that the sum never
  // overflows and the clamp below can tell -2147483648 from larger values.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<SInt32>::max()} + 1;
  int64_t value = 0;
  bool negative = false;
  for (const char* p = text; *p; ++p) {
    if (*p == '-' && p == text) {
      negative = true;
      continue;
    }
    if (*p < '0' || *p > '9') break;
    value = value * 10 + (*p - '0');
    if (value > kLimit) value = kLimit;
  }
  if (negative) return static_cast<SInt32>(-value);
  return static_cast<SInt32>(value == kLimit ? kLimit - 1 : value);
}

int OrvoCStringEncode(const char* source, char* destination, int length) {
  if (!source || !destination) return 0;
  if (length <= 0) {
    destination[0] = '\0';
    return 0;
  }
  for (int i = 0; i < length; ++i) {
    auto byte = static_cast<int8_t>(source[i]);
    // The high nibble keeps the byte's sign: 0x80 to 0xFF give '(' to '/'.
    destination[2 * i] = static_cast<char>(0x30 + (byte >> 4));
    destination[2 * i + 1] = static_cast<char>(0x30 + (byte & 0x0F));
  }
  destination[2 * length] = '\0';
  return 2 * length;
}

int OrvoCStringDecode(const char* source, char* destination, int count) {
  if (!source || !destination) return 0;
  int written = 0;
  for (int consumed = 0; consumed < count; consumed += 2) {
    int high = static_cast<int8_t>(source[consumed]) - 0x30;
    int low = static_cast<unsigned char>(source[consumed + 1]) - 0x30;
    destination[written++] = static_cast<char>(static_cast<uint8_t>(high * 16 + low));
  }
  destination[written] = '\0';
  return written;
}

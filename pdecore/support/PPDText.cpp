#include "pdecore/support/PPDText.h"

#include <cstring>

namespace {

bool IsContinuationByte(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The number of bytes a character starting with `lead` takes; 0 for a byte
// that starts none (a continuation byte or one that UTF-8 never uses).
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

size_t PPDTextCompleteLength(const char* text, size_t length) {
  // The last character starts at most three bytes before the end.
  size_t start = length;
  while (start > 0 && length - start < 4 && IsContinuationByte(text[start - 1])) --start;
  if (start == 0) return length;
  const size_t needed = SequenceLength(static_cast<unsigned char>(text[start - 1]));
  const size_t present = length - (start - 1);
  return needed > present ? start - 1 : length;
}

Owned<CFStringRef> CFStringCreateWithPPDText(const char* text, const char* fallback) {
  if (text != nullptr) {
    const size_t length = PPDTextCompleteLength(text, std::strlen(text));
    Owned<CFStringRef> decoded = CFStringCreateWithBytes(
        reinterpret_cast<const UInt8*>(text), CFIndex(length), kCFStringEncodingUTF8, false);
    if (decoded) return decoded;
  }
  return CFStringCreateWithCString(fallback, kCFStringEncodingUTF8);
}

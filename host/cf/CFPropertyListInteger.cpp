/*
 * Picks the number type for a property-list integer, testing the unsigned flag before any signed
 * reading.
 */
#include "host/cf/CFPropertyListInteger.h"

#include <limits>

Owned<CFNumberRef> CFPropertyListCreateInteger(uint64_t bits, bool beyondSigned) {
  if (beyondSigned) return CFNumberCreateWithUInt64(bits);
  // All 64 bits set read as -1 here.
  auto value = static_cast<int64_t>(bits);
  if (value >= std::numeric_limits<int32_t>::min() &&
      value <= std::numeric_limits<int32_t>::max()) {
    int32_t narrow = static_cast<int32_t>(value);
    return CFNumberCreate(kCFNumberSInt32Type, &narrow);
  }
  return CFNumberCreate(kCFNumberSInt64Type, &value);
}

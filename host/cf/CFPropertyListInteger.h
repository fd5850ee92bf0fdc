// The number a property-list integer becomes, whichever reader read it.
#pragma once

#include <cstdint>

#include "host/cf/CFNumber.h"

// `bits` in two's complement, or above the signed range when
// `beyondSigned`: an SInt32 number when it fits, else SInt64, else the
// unsigned 64-bit value.
Owned<CFNumberRef> CFPropertyListCreateInteger(uint64_t bits, bool beyondSigned);

// PPDs from bytes, parsed by libcups as the dialog's host parses a queue's
// PPD and prepared the same way (localized, defaults marked).
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/print/cups_ppd.h"

// The parsed PPD, which the caller closes with ppdClose; null when libcups
// refuses the bytes.
ppd_file_t* OpenPPDFromBytes(const uint8_t* data, size_t size);

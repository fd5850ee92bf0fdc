// The two panels' PPD key tables, as the panels define them, for tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/print/cups_ppd.h"
#include "pdecore/constraints/UIConstraintsTypes.h"

// Finishing: seven entries (pop-ups 301-307, labels 351-357) and the end.
extern const PPDKeyTableEntry kFinishingKeyTable[8];
// Image Layout: six entries (200-205; the image-shift check box 201 has no
// label) and the end.
extern const PPDKeyTableEntry kImageLayoutKeyTable[7];

struct PPDCloser {
  void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};
using PPDFile = std::unique_ptr<ppd_file_t, PPDCloser>;

// A PPD of tests/fixtures/ppd, or of examples/ for "QLSeries.ppd".
PPDFile OpenFixturePPD(const std::string& name);

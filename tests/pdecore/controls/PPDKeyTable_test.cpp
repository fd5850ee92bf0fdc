#include "pdecore/controls/PPDKeyTable.h"

#include <gtest/gtest.h>

#include <string>

#include "pdecore/ppd/support/FixturePPD.h"

namespace {

const int32_t kLabels[] = {351, -1};
const RelatedControlList kRelated = {1, kLabels};
const PPDKeyTableEntry kTable[] = {
    {"Jog", 301, &kRelated},
    {"OutputBin", 306, nullptr},
    {"NoSuchOption", 308, nullptr},
    {"", 0, nullptr},
};

// Each keyword takes the PPD's spelling of its option; everything else of
// the entries is copied as it is, the end entry included.
TEST(PPDKeyTable, TakesThePPDsSpellingOfEachOption) {
  struct Case {
    const char* ppd;  // nullptr: no PPD
    const char* jog;
  } cases[] = {
      {"jog-lower-case.ppd", "jog"},
      {"cst-keyword-case.ppd", "Jog"},  // also has OutputBinX; OutputBin stays
      {nullptr, "Jog"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ppd ? c.ppd : "no PPD");
    PPDFile ppd = c.ppd ? OpenFixturePPD(c.ppd) : nullptr;
    ASSERT_EQ(ppd != nullptr, c.ppd != nullptr);
    PPDKeyTableEntry* copy = CreatePPDKeyTableWithPPDSpelling(kTable, ppd.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy[0].keyword, c.jog);
    EXPECT_EQ(copy[0].cid, 301);
    EXPECT_EQ(copy[0].related, &kRelated);
    EXPECT_STREQ(copy[1].keyword, "OutputBin");
    EXPECT_STREQ(copy[2].keyword, "NoSuchOption");
    EXPECT_STREQ(copy[3].keyword, "");
    EXPECT_EQ(copy[3].cid, 0);
    DeletePPDKeyTable(copy);
  }
  EXPECT_EQ(CreatePPDKeyTableWithPPDSpelling(nullptr, nullptr), nullptr);
  DeletePPDKeyTable(nullptr);
}

}  // namespace

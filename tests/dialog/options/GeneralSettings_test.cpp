// The General tab's own settings on the dialog library: where they are
// kept, which values they take, and the job options they become.
#include <gtest/gtest.h>

#include "dialog/options/GeneralSettings.h"

namespace {

struct OpenDialog {
  OpenDialog() {
    PPDHandle ppd;
    EXPECT_TRUE(
        OpenDialogPPD(std::string(PDE_SOURCE_DIR) + "/examples/QLSeries.ppd", "", &ppd).ok());
    dialog = std::make_unique<PrintDialog>(std::move(ppd), PMHostCreatePrintSettings(), "sample");
  }
  std::unique_ptr<PrintDialog> dialog;
};

JobOptions GeneralJobOptions(PrintDialog& dialog) {
  JobOptions options;
  AddGeneralJobOptions(dialog, &options);
  return options;
}

// The orientation is the page format's, in Core Printing's codes, and goes
// to the job as IPP's orientation-requested.
TEST(GeneralSettings, OrientationLivesInThePageFormat) {
  const struct {
    const char* name;
    PMOrientation code;
    const char* ipp;
  } cases[] = {{"landscape", kPMLandscape, "4"},
               {"reverse-landscape", kPMReverseLandscape, "5"},
               {"reverse-portrait", kPMReversePortrait, "6"}};
  for (const auto& test : cases) {
    OpenDialog open;
    ASSERT_TRUE(SetOrientation(*open.dialog, test.name).ok()) << test.name;
    PMOrientation code = 0;
    ASSERT_EQ(PMGetOrientation(open.dialog->pageFormat(), &code), noErr);
    EXPECT_EQ(code, test.code) << test.name;
    EXPECT_EQ(GeneralJobOptions(*open.dialog), (JobOptions{{"orientation-requested", test.ipp}}))
        << test.name;
  }
  OpenDialog open;
  EXPECT_EQ(SetOrientation(*open.dialog, "upside-down").exit, DialogExit::kRefused);
  ASSERT_TRUE(SetOrientation(*open.dialog, "portrait").ok());
  EXPECT_TRUE(GeneralJobOptions(*open.dialog).empty());  // a plain job says nothing
}

// Pages and ranges, ascending without overlaps: a server refuses others.
TEST(GeneralSettings, PageRangesAreAscendingPagesAndRanges) {
  for (const char* valid : {"", "1", "1-3,7", "2-2", "1,4-6,9"}) {
    OpenDialog open;
    EXPECT_TRUE(SetPageRanges(*open.dialog, valid).ok()) << valid;
    EXPECT_EQ(ReadGeneralSettings(*open.dialog).pageRanges, valid);
  }
  for (const char* invalid :
       {"0", "3-1", "1,", ",1", "a", "1-", "-3", "1--3", "1-3,,7", "1 - 3", "10-12,1", "1-3,3"}) {
    OpenDialog open;
    ASSERT_TRUE(SetPageRanges(*open.dialog, "5").ok());
    EXPECT_EQ(SetPageRanges(*open.dialog, invalid).exit, DialogExit::kRefused) << invalid;
    EXPECT_EQ(ReadGeneralSettings(*open.dialog).pageRanges, "5") << invalid;
  }
}

TEST(GeneralSettings, PagesPerSheetAndCopiesTakeTheirValuesOnly) {
  OpenDialog open;
  PrintDialog& dialog = *open.dialog;
  for (int refused : {0, 3, 5, 32}) EXPECT_FALSE(SetNumberUp(dialog, refused).ok()) << refused;
  EXPECT_FALSE(SetNumberUpLayout(dialog, "lrlr").ok());
  EXPECT_FALSE(SetCopies(dialog, 0).ok());
  EXPECT_FALSE(SetCopies(dialog, 10000).ok());
  ASSERT_TRUE(SetNumberUp(dialog, 6).ok());
  ASSERT_TRUE(SetNumberUpLayout(dialog, "rltb").ok());
  ASSERT_TRUE(SetCopies(dialog, 12).ok());
  ASSERT_TRUE(SetCollate(dialog, true).ok());  // the sample has no Collate option
  EXPECT_EQ(GeneralJobOptions(dialog), (JobOptions{{"copies", "12"},
                                                   {"collate", "true"},
                                                   {"number-up", "6"},
                                                   {"number-up-layout", "rltb"}}));
}

}  // namespace

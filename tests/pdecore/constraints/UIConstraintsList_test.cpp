#include "pdecore/constraints/UIConstraintsList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "host/foundation/NSLog.h"
#include "pdecore/constraints/support/PanelKeyTables.h"

namespace {

using Pair = std::pair<std::string, std::string>;

// The (option1, option2) pairs of a filtered block.
std::vector<Pair> OptionPairs(const PPDConstraintRows& rows) {
  std::vector<Pair> pairs;
  for (int32_t i = 0; i < rows.count(); ++i) pairs.emplace_back(rows[i].option1, rows[i].option2);
  return pairs;
}

// A panel's constraint list over one PPD, released as a panel releases it.
struct LoadedList {
  explicit LoadedList(const char* name) : ppd(OpenFixturePPD(name)) {
    EXPECT_NE(ppd, nullptr) << name;
    EXPECT_EQ(UIConstraintsPPDInitializeArgument(ppd.get(), &list), 0);
  }
  ~LoadedList() {
    EXPECT_EQ(ReleaseUIConstrainstPPDListForEveryUserPaneArgument(&list), 0);
    EXPECT_EQ(UIConstraintsPPDFinalize(&list), 0);
  }
  const PPDConstraintRows* Filter(const PPDKeyTableEntry* keyTable, int32_t* count) {
    return CreateUIConstrainstPPDListForEveryUserPaneArgument(keyTable, count, &list);
  }

  PPDFile ppd;
  UIConstraintsList list{};
};

// The index of `row` in the PPD's own list of constraint rows, or -1 when
// it lies elsewhere (a copy).
ptrdiff_t IndexInPPDRows(const ppd_file_t* ppd, const PPDConstraintRow& row) {
  const auto* own = reinterpret_cast<const PPDConstraintRow*>(ppd->consts);
  return &row >= own && &row < own + ppd->num_consts ? &row - own : -1;
}

TEST(ConstraintList, ReadsEveryRowOfThePPDInPlace) {
  LoadedList l("constraints.ppd");
  ASSERT_EQ(l.list.iNumOfUIConstraints, l.ppd->num_consts);
  ASSERT_GT(l.list.iNumOfUIConstraints, 0);
  EXPECT_EQ(static_cast<void*>(l.list.ppdConstT), static_cast<void*>(l.ppd->consts));
  // Keywords come without asterisk; an empty choice is an empty string.
  EXPECT_STREQ(l.list.ppdConstT[2].option1, "ZRBooklet");
  EXPECT_STREQ(l.list.ppdConstT[2].choice2, "");
  EXPECT_STREQ(l.list.ppdConstT[3].choice1, "");
}

// Kept rows are read where they stand in the PPD, whether they stand
// together or scattered: the block holds each row naming the keyword once,
// in PPD order, and the release frees only what was made (the sanitizer
// build checks that).
TEST(ConstraintList, ReadsKeptRowsInPlaceTogetherOrScattered) {
  struct Case {
    const char* keyword;
    std::vector<ptrdiff_t> rows;  // their indexes in the PPD's list
  };
  // constraints.ppd: rows 0-1 name Staple and Fold, rows 2-3 Booklet and
  // Punch, rows 4-7 Image Shift (with Booklet, then Fold), and Booklet turns
  // up again from row 8 on.
  for (const Case& c :
       {Case{"ZRFoldType", {0, 1, 6, 7}}, Case{"ZRPunchSet", {2, 3}},
        Case{"ZRImageShift", {4, 5, 6, 7}}, Case{"ZRBooklet", {2, 3, 4, 5, 8, 9, 12, 13}}}) {
    SCOPED_TRACE(c.keyword);
    LoadedList l("constraints.ppd");
    PPDKeyTableEntry keyTable[] = {{"", 1, nullptr}, {"", 0, nullptr}};
    std::strcpy(keyTable[0].keyword, c.keyword);
    int32_t count = -1;
    const PPDConstraintRows* rows = l.Filter(keyTable, &count);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(count, int32_t(c.rows.size()));
    ASSERT_EQ(rows->count(), count);
    std::vector<ptrdiff_t> indexes;
    for (int32_t i = 0; i < count; ++i) indexes.push_back(IndexInPPDRows(l.ppd.get(), (*rows)[i]));
    EXPECT_EQ(indexes, c.rows);
  }
}

TEST(ConstraintList, KeepsRowsNamingThePanelsKeywordsOnEitherSideOnceInPPDOrder) {
  LoadedList l("constraints.ppd");
  int32_t count = -1;
  const PPDConstraintRows* rows = l.Filter(kFinishingKeyTable, &count);
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->count(), count);
  const std::vector<Pair> expected = {
      {"ZRStapleLocation", "ZRFoldType"},  // both sides in this panel: kept once
      {"ZRFoldType", "ZRStapleLocation"},
      {"ZRBooklet", "ZRPunchSet"},  // option1 of the other panel
      {"ZRPunchSet", "ZRBooklet"},
      {"ZRFoldType", "ZRImageShift"},
      {"ZRImageShift", "ZRFoldType"},
      {"ZRBooklet", "ZRStapleLocation"},
      {"ZRStapleLocation", "ZRBooklet"},
      {"ZRPrintPosition", "ZRStapleLocation"},
      {"ZRStapleLocation", "ZRPrintPosition"},
      {"Duplex", "ZRStapleLocation"},  // option1 of no panel
      {"ZRStapleLocation", "Duplex"},
  };
  EXPECT_EQ(OptionPairs(*rows), expected);
  EXPECT_EQ(&(*rows)[0], &l.list.ppdConstT[0]);
  EXPECT_EQ(&(*rows)[count - 1], &l.list.ppdConstT[15]);
}

TEST(ConstraintList, MatchesKeywordsExactly) {
  LoadedList l("cst-keyword-case.ppd");
  const PPDKeyTableEntry outputBinOnly[] = {{"OutputBin", 306, nullptr}, {"", 0, nullptr}};
  int32_t count = -1;
  const PPDConstraintRows* rows = l.Filter(outputBinOnly, &count);
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(OptionPairs(*rows), (std::vector<Pair>{{"OutputBin", "Jog"}}));
}

// Tables that keep nothing still give a usable, non-null block.
TEST(ConstraintList, GivesANonNullEmptyBlockWhenNothingIsKept) {
  struct Case {
    const char* ppd;
    const PPDKeyTableEntry* keyTable;
  };
  const PPDKeyTableEntry terminatorOnly[] = {{"", 0, nullptr}};
  for (const Case& c :
       {Case{"minimal.ppd", kFinishingKeyTable}, Case{"constraints.ppd", terminatorOnly},
        Case{"constraints.ppd", nullptr}}) {
    SCOPED_TRACE(c.ppd);
    LoadedList l(c.ppd);
    int32_t count = -1;
    const PPDConstraintRows* rows = l.Filter(c.keyTable, &count);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(rows->count(), 0);
  }
  // minimal.ppd has no constraints: the list stays empty.
  LoadedList l("minimal.ppd");
  EXPECT_EQ(l.list.iNumOfUIConstraints, 0);
  EXPECT_EQ(l.list.ppdConstT, nullptr);
}

TEST(ConstraintList, KeepsRowsBeyondThe4096th) {
  LoadedList l("many-constraints.ppd");
  ASSERT_EQ(l.list.iNumOfUIConstraints, 4200);
  int32_t finishing = -1, imageLayout = -1, fold = -1;
  const PPDConstraintRows* block = l.Filter(kFinishingKeyTable, &finishing);
  EXPECT_NE(l.Filter(kImageLayoutKeyTable, &imageLayout), nullptr);
  const PPDKeyTableEntry foldOnly[] = {{"ZRFoldType", 305, nullptr}, {"", 0, nullptr}};
  const PPDConstraintRows* foldRows = l.Filter(foldOnly, &fold);
  EXPECT_EQ(finishing, 3072 + 104);
  EXPECT_EQ(imageLayout, 1024);
  EXPECT_EQ(fold, 104);  // rows 4096 and later are the only ones naming it
  ASSERT_NE(block, nullptr);
  const PPDConstraintRows& rows = *block;
  ASSERT_EQ(rows.count(), finishing);
  EXPECT_STREQ(rows[3071].option1, "ZRPunchSet");  // row 4095, still in PPD order
  EXPECT_STREQ(rows[3071].option2, "Jog");
  EXPECT_EQ(IndexInPPDRows(l.ppd.get(), rows[3071]), 4095);  // read in place
  EXPECT_STREQ(rows[finishing - 1].option1, "ZRFoldType");   // row 4199
  EXPECT_STREQ(rows[finishing - 1].option2, "Duplex");
  EXPECT_EQ(IndexInPPDRows(l.ppd.get(), rows[finishing - 1]), 4199);
  ASSERT_NE(foldRows, nullptr);
  EXPECT_STREQ((*foldRows)[0].choice2, "DuplexTumble");
}

TEST(ConstraintList, ChainsOneLocalRecordPerFilteredTable) {
  LoadedList l("constraints.ppd");
  int32_t first = 0, second = 0;
  const PPDConstraintRows* a = l.Filter(kFinishingKeyTable, &first);
  const PPDConstraintRows* b = l.Filter(kImageLayoutKeyTable, &second);
  EXPECT_EQ(second, 12);
  ASSERT_EQ(l.list.iNumOfLocalAlloc, 2);
  UIConstraintsListLocalCtrl* top = l.list.pTopOfLocalCtrl;
  ASSERT_NE(top, nullptr);
  ASSERT_NE(top->pNext, nullptr);
  EXPECT_EQ(top->pThis, top);
  EXPECT_EQ(top->pPrev, nullptr);
  EXPECT_EQ(top->pLocalConstT, a);
  EXPECT_EQ(top->pNext->pThis, top->pNext);
  EXPECT_EQ(top->pNext->pPrev, top);
  EXPECT_EQ(top->pNext->pNext, nullptr);
  EXPECT_EQ(top->pNext->pLocalConstT, b);

  // Release frees the records (and their blocks: the sanitizer build checks
  // that nothing leaks) and keeps the PPD's rows for Finalize.
  EXPECT_EQ(ReleaseUIConstrainstPPDListForEveryUserPaneArgument(&l.list), 0);
  EXPECT_EQ(l.list.pTopOfLocalCtrl, nullptr);
  EXPECT_EQ(l.list.iNumOfLocalAlloc, 0);
  EXPECT_NE(l.list.ppdConstT, nullptr);
}

TEST(ConstraintListArguments, NullArgumentsGiveTheirCodesAndLogNothing) {
  SystemLogCapture log;
  PPDFile ppd = OpenFixturePPD("constraints.ppd");
  ASSERT_NE(ppd, nullptr);
  UIConstraintsList list{};
  EXPECT_EQ(UIConstraintsPPDInitializeArgument(nullptr, &list), -50);
  EXPECT_EQ(UIConstraintsPPDInitializeArgument(ppd.get(), nullptr), -50);
  EXPECT_EQ(list.iNumOfUIConstraints, 0);

  int32_t count = 99;
  EXPECT_EQ(CreateUIConstrainstPPDListForEveryUserPaneArgument(kFinishingKeyTable, &count, nullptr),
            nullptr);
  EXPECT_EQ(count, 99);
  EXPECT_EQ(ReleaseUIConstrainstPPDListForEveryUserPaneArgument(nullptr), 0);
  EXPECT_EQ(UIConstraintsPPDFinalize(nullptr), -50);

  ASSERT_EQ(UIConstraintsPPDInitializeArgument(ppd.get(), &list), 0);
  EXPECT_EQ(UIConstraintsPPDFinalize(&list), 0);
  EXPECT_EQ(list.ppdConstT, nullptr);
  EXPECT_EQ(list.iNumOfUIConstraints, 0);
  EXPECT_EQ(UIConstraintsPPDFinalize(&list), 0);
  // The PPD's rows are let go of, not freed.
  EXPECT_STREQ(ppd->consts[0].option1, "ZRStapleLocation");
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace

namespace {

PPDConstraintRow Row(const char* option1, const char* choice1, const char* option2) {
  PPDConstraintRow row{};
  std::strncpy(row.option1, option1, sizeof row.option1 - 1);
  std::strncpy(row.choice1, choice1, sizeof row.choice1 - 1);
  std::strncpy(row.option2, option2, sizeof row.option2 - 1);
  return row;
}

// A filtered block's rows are numbered by keyword and choice1, the same
// text giving the same number wherever it stands, and the spellings of one
// option in several cases form one ring.
TEST(ConstraintList, NumbersTheKeywordsAndChoicesOfItsRows) {
  const PPDConstraintRow rows[] = {
      Row("Jog", "EndOfJob", "ZRFoldType"), Row("ZRFoldType", "HalfFold", "Jog"),
      Row("jog", "EndOfJob", "OutputBin"), Row("Jog", "", "ZRFoldType"), Row("JOG", "None", "Jog")};
  auto keywords = UIConstraintsRowKeywords::Create({rows, 5});
  ASSERT_NE(keywords, nullptr);
  ASSERT_EQ(keywords->rowCount(), 5);
  EXPECT_EQ(keywords->keywordCount(), 5);  // Jog, ZRFoldType, jog, OutputBin, JOG
  const UIConstraintsRowKeywords::RowNumbers* numbers = keywords->rowNumbers();
  EXPECT_EQ(numbers[0].option1, numbers[3].option1);
  EXPECT_EQ(numbers[0].option1, numbers[1].option2);
  EXPECT_EQ(numbers[0].option2, numbers[1].option1);
  EXPECT_NE(numbers[0].option1, numbers[2].option1);  // case counts
  EXPECT_EQ(numbers[0].choice1, numbers[2].choice1);
  EXPECT_EQ(numbers[3].choice1, -1);
  EXPECT_EQ(keywords->choiceNumber("EndOfJob"), numbers[0].choice1);
  EXPECT_EQ(keywords->choiceNumber("None"), numbers[4].choice1);
  EXPECT_EQ(keywords->choiceNumber("Upper"), -2);
  EXPECT_STREQ(keywords->keyword(numbers[2].option2), "OutputBin");
  EXPECT_EQ(CFStringGetUTF8(keywords->keywordString(numbers[0].option1)), "Jog");

  const int32_t jog = numbers[0].option1;
  std::vector<std::string> ring;
  int32_t k = jog;
  do {
    ring.push_back(keywords->keyword(k));
    k = keywords->nextSpelling(k);
  } while (k != jog && ring.size() < 10);
  std::sort(ring.begin(), ring.end());
  EXPECT_EQ(ring, (std::vector<std::string>{"JOG", "Jog", "jog"}));
  const int32_t fold = numbers[0].option2;
  EXPECT_EQ(keywords->nextSpelling(fold), fold);
}

// The rows of each option1, and of each option1 and choice1, come in row
// order, a choice1 that other options' rows numbered first included.
TEST(ConstraintList, GivesTheRowsOfEachOption1AndChoice1InRowOrder) {
  const PPDConstraintRow rows[] = {
      Row("Jog", "Off", "OutputBin"),       Row("Jog", "On", "OutputBin"),
      Row("ZRFoldType", "On", "OutputBin"), Row("ZRFoldType", "", "OutputBin"),
      Row("ZRFoldType", "Off", "Jog"),      Row("Jog", "Off", "ZRFoldType"),
      Row("ZRFoldType", "On", "Jog")};
  auto keywords = UIConstraintsRowKeywords::Create({rows, 7});
  ASSERT_NE(keywords, nullptr);
  const UIConstraintsRowKeywords::RowNumbers* numbers = keywords->rowNumbers();
  const int32_t jog = numbers[0].option1, fold = numbers[2].option1;
  const int32_t off = keywords->choiceNumber("Off"), on = keywords->choiceNumber("On");
  const auto rowsOf = [](UIConstraintsRowKeywords::RowSpan span) {
    return std::vector<int32_t>(span.begin, span.end);
  };
  const struct {
    int32_t option1;
    int32_t choice1;  // -1: every row of the option
    std::vector<int32_t> rows;
  } cases[] = {
      {jog, -1, {0, 1, 5}}, {fold, -1, {2, 3, 4, 6}}, {jog, off, {0, 5}},           {jog, on, {1}},
      {fold, on, {2, 6}},   {fold, off, {4}},         {numbers[0].option2, -1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << keywords->keyword(c.option1) << " " << c.choice1);
    EXPECT_EQ(c.choice1 < 0 ? rowsOf(keywords->rowsOfOption1(c.option1))
                            : rowsOf(keywords->rowsOfChoice1(c.option1, c.choice1)),
              c.rows);
  }
}

}  // namespace

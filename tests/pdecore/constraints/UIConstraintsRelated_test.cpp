// Greying the controls related to a disabled control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/appkit/NSColor.h"
#include "host/appkit/NSPopUpButton.h"
#include "host/appkit/NSTextField.h"
#include "pdecore/constraints/UIConstraintsUpdate.h"
#include "pdecore/controls/PDEControlOps.h"

namespace {

// The pop-up's row and the key table entries share this ID: the related controls are found by
// matching the two.
constexpr SInt16 kControl = 305;
constexpr SInt16 kFirstLabel = 400;
// Two more than the sixteen that can be greyed: with 17 listed, index 16 shows the cut and index
// 17 is in no tested list.
constexpr int kLabels = 18;

// One pop-up and kLabels labels (IDs 400 to 417) in a control data table.
class RelatedControls : public ::testing::Test {
 protected:
  void SetUp() override {
    popUp_ = NSCreate<NSPopUpButton>();
    rows_.push_back({kControl, popUp_.get(), kPDEControlKindPopb, CFSTR("ZRFoldType")});
    for (int i = 0; i < kLabels; ++i) {
      labels_.push_back(NSCreate<NSTextField>());
      rows_.push_back({SInt16(kFirstLabel + i), labels_.back().get(), kPDEControlKindStxt,
                       CFSTR("ZRFoldType")});
    }
    // The array is passed only once all 19 rows are in, since a later push_back could move it.
    // rows_ is a member, so the array also stays in place while the table exists.
    CTblCreate(&table_, rows_.data(), SInt32(rows_.size()), nullptr, nullptr);
    mEnableALL(table_);
  }
  void TearDown() override { CTblRelease(&table_); }

  // keyCount leaves out the closing {"", 0, nullptr} entry: a table of two elements is passed with
  // 1.
  void GreyWith(const PPDKeyTableEntry* keyTable, int32_t keyCount) {
    UIConstraintsPPDDisableRelatedControl(table_, PDEControlDataGetByID(table_, kControl), keyTable,
                                          keyCount);
  }
  // Which labels are grey, by index.
  std::vector<bool> Grey() const {
    std::vector<bool> grey;
    for (const Owned<NSTextField*>& label : labels_) {
      grey.push_back(label->textColor() == NSColor::grayColor());
    }
    return grey;
  }
  // n must lie between 0 and kLabels. GreyUpTo(3) is true at indices 0 to 2 and false at 3 to 17.
  static std::vector<bool> GreyUpTo(int n) {
    std::vector<bool> grey(kLabels, false);
    for (int i = 0; i < n; ++i) grey[i] = true;
    return grey;
  }

  // popUp_ and labels_ own the controls, while rows_ holds plain pointers to them. TearDown
  // releases the table before any of these members is destroyed.
  Owned<NSPopUpButton*> popUp_;
  std::vector<Owned<NSTextField*>> labels_;
  std::vector<PDEControlDataRow> rows_;
  PDEControlDataTbl* table_ = nullptr;
};

// Index i holds the ID of label i, so a count of n names the first n labels, and GreyUpTo can
// state the result.
const int32_t kAllLabels[kLabels + 1] = {400, 401, 402, 403, 404, 405, 406, 407, 408, 409,
                                         410, 411, 412, 413, 414, 415, 416, 417, -1};

struct GreyCase {
  const char* name;
  int32_t count;  // of the related controls the entry lists
  bool controlEnabled;
  int greyed;  // the first labels that end up grey
};

// Lets googletest print the case name when a test fails, instead of the bytes of the struct.
void PrintTo(const GreyCase& param, std::ostream* out) {
  *out << param.name;
}

class RelatedControlsGreyed : public RelatedControls,
                              public testing::WithParamInterface<GreyCase> {};

// Only a disabled control greys its related controls, and at most sixteen.
TEST_P(RelatedControlsGreyed, AsManyAsTheEntryListsUpToSixteen) {
  const RelatedControlList related = {GetParam().count, kAllLabels};
  const PPDKeyTableEntry keyTable[] = {{"ZRFoldType", kControl, &related}, {"", 0, nullptr}};
  // Has to precede GreyWith, which looks at the control's state at the time of the call; SetUp
  // left everything enabled.
  popUp_->setEnabled(GetParam().controlEnabled);
  GreyWith(keyTable, 1);
  EXPECT_EQ(Grey(), GreyUpTo(GetParam().greyed));
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Counts, RelatedControlsGreyed,
                         testing::Values(GreyCase{"ControlEnabled", 3, true, 0},
                                         GreyCase{"ThreeOfADisabledControl", 3, false, 3},
                                         GreyCase{"SeventeenOfADisabledControl", 17, false, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RelatedControls, UsesTheFirstEntryWithTheControlsIDWithinTheCount) {
  const int32_t second[] = {401, -1};
  const int32_t third[] = {402, -1};
  const RelatedControlList first = {1, kAllLabels};
  const RelatedControlList other = {1, second};
  const RelatedControlList beyond = {1, third};
  // Each entry lists a different label, so a wrong pick shows: 402 for the entry with another ID,
  // 401 for the second match, 400 for the right one.
  const PPDKeyTableEntry keyTable[] = {{"Jog", 301, &beyond},
                                       {"ZRFoldType", kControl, &first},
                                       {"ZRFoldType", kControl, &other},
                                       {"", 0, nullptr}};
  popUp_->setEnabled(false);
  GreyWith(keyTable, 3);
  EXPECT_EQ(Grey(), GreyUpTo(1));

  // The count bounds the search: an entry past it is not read.
  mEnableALL(table_);
  // Disabled again after the reset, because an enabled control would leave the labels black
  // whatever the count.
  popUp_->setEnabled(false);
  // Only the entry for 301 is within the count, so 305 is not found and no label turns grey.
  GreyWith(keyTable, 1);
  EXPECT_EQ(Grey(), GreyUpTo(0));
}

TEST_F(RelatedControls, TheControlPassDisablesAOneItemPopUpAndGreysItsLabel) {
  popUp_->addItemWithTitle(CFSTR("Off"));
  const RelatedControlList related = {1, kAllLabels};
  const PPDKeyTableEntry keyTable[] = {{"ZRFoldType", kControl, &related}, {"", 0, nullptr}};
  // No session: no PPD, so no row is evaluated, but the control pass runs.
  UpdateUIConstraintsPPDArgument({}, keyTable, 1, table_, nullptr);
  EXPECT_FALSE(popUp_->isEnabled());
  EXPECT_EQ(Grey(), GreyUpTo(1));

  popUp_->addItemWithTitle(CFSTR("Half Fold"));
  // Clears the disabled pop-up and the grey label of the first pass, so the second result rests on
  // the two items alone.
  mEnableALL(table_);
  UpdateUIConstraintsPPDArgument({}, keyTable, 1, table_, nullptr);
  EXPECT_TRUE(popUp_->isEnabled());
  EXPECT_EQ(Grey(), GreyUpTo(0));
}

}  // namespace

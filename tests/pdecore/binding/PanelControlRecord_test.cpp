/*
 * Tests how a table of panel control records ties pop-ups, check boxes and labels to the options
 * of a PPD. The fixture opens a PPD, makes three widgets, builds a table over them and fills the
 * pop-up; each fixture test then sets defaults or values and checks the record, the widget and the
 * system log against each other. Reads take their result from the widget's state, so tests set
 * that state directly before reading. The PPD and the table are made anew for each test and let go
 * of in TearDown.
 */
#include "pdecore/binding/PanelControlRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "host/appkit/AppKit.h"
#include "host/foundation/NSLog.h"

namespace {

std::string Utf8(CFTypeRef s) {
  return s ? CFStringGetUTF8(static_cast<CFStringRef>(s)) : "<none>";
}

// The whole line must be equal; a message with anything added before or after it does not count.
bool Logged(const SystemLogCapture& log, const std::string& line) {
  return std::find(log.lines().begin(), log.lines().end(), line) != log.lines().end();
}

// Record 0 is the pop-up, 1 the check box and 2 the label. Tests address the table by these
// indexes, so their order must stay.
class PanelControlRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    // ppdName() is virtual and is called here, not in a constructor, so a derived fixture's PPD is
    // the one opened.
    ppd_ = ppdOpenFile((std::string(PDE_FIXTURE_DIR) + "/ppd/" + ppdName()).c_str());
    ASSERT_NE(ppd_, nullptr);
    records_[0] = {fold_, kPanelControlKindPopUp, "ZRFoldType", CFSTR("ZRFoldType"), nullptr, 0};
    records_[1] = {
        shift_, kPanelControlKindCheckBox, "ZRImageShift", CFSTR("ZRImageShift"), nullptr, 0};
    // A label stands for no PPD option, so its keyword is null; only the text key is given.
    records_[2] = {label_, kPanelControlKindLabel, nullptr, CFSTR("ZRFoldType"), nullptr, 1};
    records_[3] = {nullptr, kPanelControlKindEnd, nullptr, nullptr, nullptr, 0};
    // The count 3 leaves out the end record. Calls such as setDefaults get the table without a
    // count, so the end record has to follow the last real one.
    table_ = CreatePanelControlTable(records_, 3);
    // Only fills the items: nothing is selected and no record has its default until a test calls
    // setDefaults.
    initializePopup(ppd_, &table_[0]);
  }
  void TearDown() override {
    DeletePanelControlTable(table_);
    // A failed ASSERT in SetUp skips the test body but still runs TearDown, so the PPD can be null
    // here.
    if (ppd_) ppdClose(ppd_);
  }
  virtual const char* ppdName() const { return "options.ppd"; }

  ppd_file_t* ppd_ = nullptr;
  Owned<NSPopUpButton*> fold_ = NSCreate<NSPopUpButton>();
  Owned<NSButton*> shift_ = NSCreate<NSButton>();
  Owned<NSTextField*> label_ = NSCreate<NSTextField>();
  PanelControlRecord records_[4];
  PanelControlRecord* table_ = nullptr;
};

// Item i pairs with choice i: the represented object carries the choice keyword that goes into the
// ticket, the title only its display text.
TEST_F(PanelControlRecords, PopUpItemsStandForTheChoicesInPPDOrder) {
  ppd_option_t* option = ppdFindOption(ppd_, "ZRFoldType");
  ASSERT_EQ(fold_->numberOfItems(), option->num_choices);
  for (int i = 0; i < option->num_choices; ++i) {
    EXPECT_EQ(Utf8(fold_->itemAtIndex(i)->representedObject()), option->choices[i].choice);
    EXPECT_EQ(Utf8(fold_->itemAtIndex(i)->title()), option->choices[i].text);
  }
  EXPECT_EQ(fold_->indexOfSelectedItem(), -1);
  EXPECT_EQ(getPPDValueFromControl(&table_[0]), nullptr);  // nothing selected yet
}

// A text that libcups cut inside a character loses that character; one that
// is not UTF-8 shows its choice keyword. No item or summary text is blank.
TEST(PanelControlDisplayTexts, CutTextsLoseTheCutCharacterAndBadOnesShowTheKeyword) {
  ppd_file_t* ppd = ppdOpenFile(PDE_FIXTURE_DIR "/ppd/display-texts.ppd");
  ASSERT_NE(ppd, nullptr);
  Owned<NSPopUpButton*> jog = NSCreate<NSPopUpButton>();
  // A single record on the stack is enough for initializePopup, which needs no end record or
  // created table.
  PanelControlRecord record = {jog, kPanelControlKindPopUp, "Jog", CFSTR("Jog"), nullptr, 0};
  initializePopup(ppd, &record);
  ASSERT_EQ(jog->numberOfItems(), 2);
  EXPECT_EQ(Utf8(jog->itemAtIndex(0)->title()), "None");  // "Off \xFF"
  // "After Each Job " has 15 bytes, and 15 + 64 = 79; the toner text below also ends at 3 + 76 =
  // 79. A libcups choice text holds 80 bytes, so just the first byte of a longer character fitted.
  EXPECT_EQ(Utf8(jog->itemAtIndex(1)->title()), "After Each Job " + std::string(64, 'x'));
  EXPECT_EQ(Utf8(getLocalizeValueFromPPD(ppd, "ZRTonerSave", CFSTR("True"))),
            "On " + std::string(76, 'y'));
  EXPECT_EQ(Utf8(getLocalizeValueFromPPD(ppd, "Jog", CFSTR("None"))), "None");
  ppdClose(ppd);
}

// Without the bundle's texts a label is hidden and a check box disabled and
// hidden; a pop-up needs no text of the bundle.
TEST_F(PanelControlRecords, WithoutLocalizedTextsLabelsAndCheckBoxesHide) {
  // No bundle has this identifier, so every lookup of a localized text fails.
  initializeUI(ppd_, table_, CFSTR("com.example.no-such-bundle"));
  EXPECT_TRUE(label_->isHidden());
  EXPECT_TRUE(shift_->isHidden());
  EXPECT_FALSE(shift_->isEnabled());
  EXPECT_FALSE(fold_->isHidden());
  EXPECT_GT(fold_->numberOfItems(), 0);
}

// A view resource that failed to load leaves the records without widgets;
// filling and reading them must still be safe.
TEST_F(PanelControlRecords, RecordsWithoutWidgetsAcceptEveryOperation) {
  PanelControlRecord records[] = {
      {nullptr, kPanelControlKindPopUp, "ZRFoldType", CFSTR("ZRFoldType"), nullptr, 0},
      {nullptr, kPanelControlKindCheckBox, "ZRImageShift", CFSTR("ZRImageShift"), nullptr, 0},
      {nullptr, kPanelControlKindLabel, nullptr, CFSTR("ZRFoldType"), nullptr, 1},
      {nullptr, kPanelControlKindEnd, nullptr, nullptr, nullptr, 0},
  };
  PanelControlRecord* table = CreatePanelControlTable(records, 3);
  initializeUI(ppd_, table, CFSTR("com.example.none"));
  setDefaults(ppd_, table);
  // Even after setDefaults the reads give null, because there is no widget to read from.
  EXPECT_EQ(getPPDValueFromControl(&table[0]), nullptr);
  EXPECT_EQ(getLocalizeValueFromControl(&table[0], ppd_), nullptr);
  DeletePanelControlTable(table);
}

TEST_F(PanelControlRecords, DefaultsAreStableAndFitTheirWidgets) {
  setDefaults(ppd_, table_);
  // Held as an owned reference, so the first value can still be compared after the second
  // setDefaults has replaced the record's.
  Owned<CFStringRef> first = getPPDValueFromControl(&table_[0]);
  setDefaults(ppd_, table_);
  EXPECT_EQ(Utf8(getPPDValueFromControl(&table_[0])), Utf8(first));
  EXPECT_EQ(Utf8(table_[0].value), ppdFindOption(ppd_, "ZRFoldType")->defchoice);
  EXPECT_EQ(Utf8(table_[1].value), "False");
  EXPECT_EQ(table_[2].value, nullptr);  // labels hold no value
}

// A default is held as the string its selected item or its check box choice
// already holds; one that no item holds keeps the PPD's text all the same.
TEST_F(PanelControlRecords, DefaultsShareTheStringsTheirWidgetsHold) {
  setDefaults(ppd_, table_);
  const CFIndex selected = fold_->indexOfSelectedItem();
  ASSERT_GE(selected, 0);
  // These compare pointers, not text: an equal copy of the string would fail.
  EXPECT_EQ(table_[0].value, fold_->itemAtIndex(selected)->representedObject());
  EXPECT_EQ(table_[1].value, CFSTR("False"));

  // Never passed to initializePopup, so it has no items and setDefaults must take the value from
  // the PPD alone.
  Owned<NSPopUpButton*> empty = NSCreate<NSPopUpButton>();
  PanelControlRecord records[] = {
      {empty, kPanelControlKindPopUp, "ZRFoldType", CFSTR("ZRFoldType"), nullptr, 0},
      {nullptr, kPanelControlKindEnd, nullptr, nullptr, nullptr, 0},
  };
  PanelControlRecord* table = CreatePanelControlTable(records, 1);
  SystemLogCapture log;  // the pop-up has no item to select
  setDefaults(ppd_, table);
  EXPECT_EQ(Utf8(table[0].value), ppdFindOption(ppd_, "ZRFoldType")->defchoice);
  DeletePanelControlTable(table);
}

TEST_F(PanelControlRecords, ValuesThatDoNotFitAreLoggedAndLeaveTheWidget) {
  setDefaults(ppd_, table_);
  CFIndex selected = fold_->indexOfSelectedItem();
  SystemLogCapture log;
  EXPECT_EQ(setPPDValueToControl(&table_[0], CFSTR("NoSuchChoice")), 1);
  EXPECT_EQ(fold_->indexOfSelectedItem(), selected);
  EXPECT_TRUE(Logged(log, "[PopUp] index is Not Found"));
  // On is the opposite of the "False" default, so a refused value that still changed the box would
  // show.
  shift_->setState(NSOnState);
  EXPECT_EQ(setPPDValueToControl(&table_[1], CFSTR("Maybe")), 1);
  EXPECT_EQ(shift_->state(), NSOnState);
  EXPECT_TRUE(Logged(log, "[CheckBox] Error!"));
  // Null is accepted with 0, unlike an unknown string, which gives 1.
  EXPECT_EQ(setPPDValueToControl(&table_[1], nullptr), 0);
}

// A check box's default that is no state is logged and kept in the record;
// only a visible check box whose option is missing falls back to "False".
TEST_F(PanelControlRecords, CheckBoxDefaultsThatAreNoStateStayInTheRecord) {
  struct Case {
    const char* keyword;
    const char* value;
    bool logged;
  };
  // ZRFoldType exists, but its default "None" is neither True nor False: it is logged and the box
  // stays on. NoSuchOption is missing, so the record takes "False" and the box goes off without a
  // log line.
  for (Case c : {Case{"ZRFoldType", "None", true}, Case{"NoSuchOption", "False", false}}) {
    PanelControlRecord records[] = {
        {shift_, kPanelControlKindCheckBox, c.keyword, CFSTR("ZRImageShift"), nullptr, 0},
        {nullptr, kPanelControlKindEnd, nullptr, nullptr, nullptr, 0},
    };
    PanelControlRecord* table = CreatePanelControlTable(records, 1);
    // Set again for each case, so that Off in the second can only come from setDefaults.
    shift_->setState(NSOnState);
    SystemLogCapture log;
    setDefaults(ppd_, table);
    EXPECT_EQ(Utf8(table[0].value), c.value) << c.keyword;
    EXPECT_EQ(shift_->state(), c.logged ? NSOnState : NSOffState) << c.keyword;
    EXPECT_EQ(Logged(log, "[CheckBox] Error!"), c.logged) << c.keyword;
    DeletePanelControlTable(table);
  }
}

TEST_F(PanelControlRecords, CheckBoxStatesReadAsChoicesAndSummaryTexts) {
  struct Case {
    int state;
    const char* choice;
    const char* summary;
  };
  ppd_option_t* option = ppdFindOption(ppd_, "ZRImageShift");
  ASSERT_NE(option, nullptr);
  // Copied into strings that outlive the loop, since the cases keep only their c_str() pointers.
  std::string onText = ppdFindChoice(option, "True")->text;
  std::string offText = ppdFindChoice(option, "False")->text;
  // The mixed state stands for no choice, so both reads give null.
  for (Case c :
       {Case{NSOnState, "True", onText.c_str()}, Case{NSOffState, "False", offText.c_str()},
        Case{NSMixedState, "<none>", "<none>"}}) {
    shift_->setState(c.state);
    EXPECT_EQ(Utf8(getPPDValueFromControl(&table_[1])), c.choice) << c.state;
    EXPECT_EQ(Utf8(getLocalizeValueFromControl(&table_[1], ppd_)), c.summary) << c.state;
  }
  // Without the option in the PPD the summary falls back to On and Off.
  PanelControlRecord unknown = table_[1];
  unknown.ppdKeyword = "NoSuchOption";
  shift_->setState(NSOnState);
  EXPECT_EQ(Utf8(getLocalizeValueFromControl(&unknown, ppd_)), "On");
}

TEST_F(PanelControlRecords, SupportedKeysAndSearchSkipWhatIsNotThere) {
  Owned<CFArrayRef> keys = CustomSupportedPPDOptionKeys(table_);
  // Three records give two keys, as the label has no keyword; hiding the check box then leaves
  // one. A null table gives an empty array, not null.
  ASSERT_EQ(CFArrayGetCount(keys), 2);
  shift_->setHidden(true);
  EXPECT_EQ(CFArrayGetCount(CustomSupportedPPDOptionKeys(table_)), 1);
  EXPECT_EQ(CFArrayGetCount(CustomSupportedPPDOptionKeys(nullptr)), 0);

  Owned<NSButton*> stranger = NSCreate<NSButton>();
  // The result is the record's position, 2 for the label; a widget in no record and a null table
  // both give -1.
  EXPECT_EQ(searchTableIndex(table_, label_), 2);
  EXPECT_EQ(searchTableIndex(table_, stranger), -1);
  EXPECT_EQ(searchTableIndex(nullptr, label_), -1);
}

// Same records and widgets over a PPD that names no default for the fold option.
class PanelControlRecordsWithoutDefault : public PanelControlRecords {
  const char* ppdName() const override { return "no-default.ppd"; }
};

TEST_F(PanelControlRecordsWithoutDefault, APopUpWithoutDefaultTakesTheEmptyString) {
  // Selects an item first, so that a cleared selection, -1, could be told from one left alone. The
  // empty string matches no item, hence the log line and the index still at 1.
  fold_->selectItemAtIndex(1);
  SystemLogCapture log;
  setDefaults(ppd_, table_);
  EXPECT_EQ(Utf8(table_[0].value), "");
  EXPECT_EQ(fold_->indexOfSelectedItem(), 1);
  EXPECT_TRUE(Logged(log, "[PopUp] index is Not Found"));
}

}  // namespace

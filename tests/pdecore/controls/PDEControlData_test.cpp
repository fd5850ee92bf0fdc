// The control data table over real parsed PPDs and headless widgets.
#include "pdecore/controls/PDEControlData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/appkit/NSPopUpButton.h"
#include "host/appkit/NSTextField.h"
#include "pdecore/ppd/support/FixturePPD.h"

namespace {

// Turns a string into its characters, for checks on content; comparing the references directly
// checks identity instead.
std::string Text(CFStringRef string) {
  return CFStringGetUTF8(string);
}

// CTblRelease wants the address of a table pointer so that it can null it. Here it nulls only the
// deleter's own parameter, which is enough because the unique_ptr is giving the table up anyway.
struct TableRelease {
  void operator()(PDEControlDataTbl* table) const { CTblRelease(&table); }
};
using Table = std::unique_ptr<PDEControlDataTbl, TableRelease>;

// The result stays null if CTblCreate stores no table, which is why tests assert on it before they
// read entries.
Table CreateTable(const PDEControlDataRow* rows, SInt32 count, ppd_file_t* ppd) {
  PDEControlDataTbl* table = nullptr;
  CTblCreate(&table, rows, count, ppd, nullptr);
  return Table(table);
}

// The four counted rows cover a pop-up and a label sharing one keyword, a keyword the PPD does not
// have, and a control with no key. The widgets must be declared before rows_, whose initializer
// takes their pointers, since members are initialized in declaration order. Each test gets a fresh
// fixture, so a test may change rows_ freely.
class ControlDataTable : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can use ppd_ without
  // checking it.
  void SetUp() override {
    ppd_ = OpenFixturePPD("options.ppd");
    ASSERT_TRUE(ppd_);
  }

  PPDFile ppd_;
  Owned<NSPopUpButton*> staple_ = NSCreate<NSPopUpButton>();
  Owned<NSTextField*> stapleLabel_ = NSCreate<NSTextField>();
  Owned<NSPopUpButton*> missing_ = NSCreate<NSPopUpButton>();
  Owned<NSPopUpButton*> unbound_ = NSCreate<NSPopUpButton>();
  // Closed by an all-zero row that the count leaves out, as the panels do.
  PDEControlDataRow rows_[5] = {
      {301, staple_.get(), kPDEControlKindPopb, CFSTR("ZRStapleLocation")},
      {351, stapleLabel_.get(), kPDEControlKindStxt, CFSTR("ZRStapleLocation")},
      {-2, missing_.get(), kPDEControlKindPopb, CFSTR("ZRNoSuchOption")},
      {303, unbound_.get(), kPDEControlKindPopb, nullptr},
      {},
  };
};

TEST_F(ControlDataTable, EntriesFollowTheRowsWithOptionRecordsForBoundKinds) {
  Table table = CreateTable(rows_, 4, ppd_.get());
  ASSERT_TRUE(table);
  ASSERT_EQ(PDEControlDataTblGetCount(table.get()), 4);

  const PDEControlData* popUp = PDEControlDataGetByIndex(table.get(), 0);
  EXPECT_EQ(PDEControlDataID(popUp), 301);
  EXPECT_EQ(PDEControlDataControl(popUp), staple_.get());
  EXPECT_EQ(PDEControlDataKind(popUp), SInt32(0x706F7062));
  EXPECT_EQ(Text(PDEControlDataKey(popUp)), "ZRStapleLocation");
  ASSERT_NE(PDEControlDataPPDInfo(popUp), nullptr);
  EXPECT_EQ(Text(PDEControlDataPPDInfo(popUp)->keyword), "ZRStapleLocation");
  EXPECT_EQ(PDEControlDataPPDInfo(popUp)->numChoices, 4);

  // A label carries the keyword but never an option record.
  const PDEControlData* label = PDEControlDataGetByIndex(table.get(), 1);
  EXPECT_EQ(PDEControlDataKind(label), SInt32(kPDEControlKindStxt));
  EXPECT_EQ(PDEControlDataPPDInfo(label), nullptr);
  // Entries 2 and 3 are pop-ups, yet neither has a record: the keyword of one is not in the PPD,
  // and the other has no keyword to look up.
  EXPECT_EQ(PDEControlDataPPDInfo(PDEControlDataGetByIndex(table.get(), 2)), nullptr);
  EXPECT_EQ(PDEControlDataPPDInfo(PDEControlDataGetByIndex(table.get(), 3)), nullptr);
  EXPECT_EQ(PDEControlDataID(PDEControlDataGetByIndex(table.get(), 2)), -2);  // sign-extended

  // Everything CTblCreate does not set starts empty.
  for (SInt16 i = 0; i < 4; ++i) {
    const PDEControlData* entry = PDEControlDataGetByIndex(table.get(), i);
    EXPECT_FALSE(PDEControlDataInitEnable(entry));
    EXPECT_EQ(PDEControlDataMinValue(entry), 0);
    EXPECT_EQ(PDEControlDataMaxValue(entry), 0);
    EXPECT_EQ(PDEControlDataDefValue(entry), 0);
    EXPECT_EQ(PDEControlDataValue(entry), 0);
    EXPECT_EQ(PDEControlDataData(entry), nullptr);
    // The fields are read directly because the string accessors answer null for pop-ups and labels
    // whatever the fields hold, which would hide a leftover value.
    EXPECT_EQ(entry->editTextString, nullptr);
    EXPECT_EQ(entry->defString, nullptr);
    EXPECT_EQ(entry->string, nullptr);
  }
}

// A pop-up filled from the PPD holds the same texts as its option record:
// its items take the record's strings, but only where they read the same.
TEST_F(ControlDataTable, PopUpItemsShareTheRecordsStringsWhereTheTextsAgree) {
  struct Item {
    const char* title;
    const char* keyword;
  };
  // Item 1 reads differently from its choice on both counts; the menu has
  // one item fewer than the option has choices.
  const Item items[] = {{"Off", "None"}, {"Top left", "topleft"}, {"Top Right", "TopRight"}};
  for (const Item& item : items) {
    // The items start out with strings of their own, so finding the record's strings in them later
    // shows that creating the table put them there.
    staple_->addItemWithTitle(
        Owned<CFStringRef>(CFStringCreateWithCString(item.title, kCFStringEncodingASCII)));
    staple_->itemAtIndex(staple_->numberOfItems() - 1)
        ->setRepresentedObject(CFStringCreateWithCString(item.keyword, kCFStringEncodingASCII));
  }
  Table table = CreateTable(rows_, 1, ppd_.get());
  const PPDUIOption* option = PDEControlDataPPDInfo(PDEControlDataGetByIndex(table.get(), 0));
  ASSERT_NE(option, nullptr);
  ASSERT_EQ(option->numChoices, 4);
  ASSERT_EQ(staple_->numberOfItems(), 3);
  // The loop stops at the three items; the fourth choice has no item to compare with.
  for (CFIndex i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const NSMenuItem* item = staple_->itemAtIndex(i);
    const bool agree = i != 1;
    // These two checks compare references, not characters. Items 0 and 2 must now hold the
    // record's strings, while item 1 keeps its own. The text checks below show that what each item
    // says has not changed in either case.
    EXPECT_EQ(item->title() == option->choices[i].alias, agree);
    EXPECT_EQ(item->representedObject() == option->choices[i].keyword, agree);
    EXPECT_EQ(Text(item->title()), items[i].title);
    EXPECT_EQ(Text(static_cast<CFStringRef>(item->representedObject())), items[i].keyword);
  }
}

TEST_F(ControlDataTable, PopUpsShowTheirItemsOwnEnabledFlags) {
  for (ppd_file_t* ppd : {ppd_.get(), static_cast<ppd_file_t*>(nullptr)}) {
    SCOPED_TRACE(ppd ? "with PPD" : "without PPD");
    // Both passes use the same widgets, and creating a table turns the flag off. Setting it again
    // makes the pass without a PPD prove the change for itself.
    for (auto* popUp : {staple_.get(), missing_.get(), unbound_.get()}) {
      popUp->setAutoenablesItems(true);
    }
    Table table = CreateTable(rows_, 4, ppd);
    for (SInt16 i = 0; i < 4; ++i) {
      const PDEControlData* entry = PDEControlDataGetByIndex(table.get(), i);
      if (ppd == nullptr) {
        EXPECT_EQ(PDEControlDataPPDInfo(entry), nullptr);
      }
      if (entry->kind == kPDEControlKindPopb) {
        EXPECT_FALSE(NS<NSPopUpButton>(entry->control)->autoenablesItems());
      }
    }
  }
}

// Rows 0 and 3 now share both control and ID, so the lookup of 301 has two candidates and must
// return entry 0.
TEST_F(ControlDataTable, LookupsByControlAndByIDTakeTheFirstMatch) {
  rows_[3].control = staple_.get();  // a second entry with the same control
  rows_[3].ID = 301;
  Table table = CreateTable(rows_, 4, ppd_.get());

  EXPECT_EQ(CTblGetID(table.get(), staple_.get()), 301);
  EXPECT_EQ(CTblGetID(table.get(), stapleLabel_.get()), 351);
  Owned<NSPopUpButton*> stranger = NSCreate<NSPopUpButton>();
  // An unknown control answers -1 but a null table answers 0, so a caller cannot test for both
  // with one value.
  EXPECT_EQ(CTblGetID(table.get(), stranger.get()), -1);
  EXPECT_EQ(CTblGetID(nullptr, staple_.get()), 0);

  EXPECT_EQ(PDEControlDataGetByID(table.get(), 301), PDEControlDataGetByIndex(table.get(), 0));
  // A negative ID is an ordinary key: -2 finds its row, while -1 finds nothing because no row
  // carries it.
  EXPECT_EQ(PDEControlDataGetByID(table.get(), -2), PDEControlDataGetByIndex(table.get(), 2));
  EXPECT_EQ(PDEControlDataGetByID(table.get(), -1), nullptr);
  EXPECT_EQ(PDEControlDataGetByID(nullptr, 301), nullptr);

  // With four entries the valid indexes are 0 to 3, so -1 and 4 lie just outside on either side.
  EXPECT_EQ(PDEControlDataGetByIndex(table.get(), -1), nullptr);
  EXPECT_EQ(PDEControlDataGetByIndex(table.get(), 4), nullptr);
  EXPECT_EQ(PDEControlDataGetByIndex(nullptr, 0), nullptr);
  EXPECT_EQ(PDEControlDataTblGetCount(nullptr), 0);
}

TEST_F(ControlDataTable, ReleaseFreesWhatTheTableOwnsAndNullsThePointer) {
  PDEControlDataTbl* table = nullptr;
  CTblCreate(&table, rows_, 4, ppd_.get(), nullptr);
  ASSERT_NE(table, nullptr);
  PDEControlData* entry = PDEControlDataGetByIndex(table, 0);
  // Calling release() gives up the local owner's reference without dropping it, so the entry is
  // left holding the string until the table is released.
  entry->editTextString = CFStringCreateWithUTF8("edit").release();
  entry->defString = CFStringCreateWithUTF8("default").release();
  entry->string = CFStringCreateMutable().release();
  CTblRelease(&table);
  EXPECT_EQ(table, nullptr);
  // The pointer is null by now, so a repeated release must do nothing, just like a null address.
  CTblRelease(&table);
  CTblRelease(nullptr);

  // Controls and keys are borrowed: they outlive the table.
  EXPECT_EQ(staple_->retainCount(), 1);

  CTblCreate(nullptr, rows_, 4, ppd_.get(), nullptr);
  // No rows, or more than a table can hold (65537 must not wrap to 1).
  for (SInt32 count : {0, -1, 32768, 65536, 65537}) {
    SCOPED_TRACE(count);
    // A refused count still yields a table, only an empty one. Cut to 16 bits, 32768 would become
    // -32768 and 65536 would become 0. Taking the large counts at face value would read far beyond
    // the five elements of rows_.
    Table empty = CreateTable(rows_, count, ppd_.get());
    ASSERT_TRUE(empty);
    EXPECT_EQ(PDEControlDataTblGetCount(empty.get()), 0);
    EXPECT_EQ(PDEControlDataGetByIndex(empty.get(), 0), nullptr);
  }
  Table noRows = CreateTable(nullptr, 4, ppd_.get());
  ASSERT_TRUE(noRows);
  EXPECT_EQ(PDEControlDataTblGetCount(noRows.get()), 0);
}

// Numeric getters answer -1 for a null entry, which differs from the 0 of a freshly created one.
// The ID is the exception and answers 0; pointers answer null and the flag false.
TEST(ControlDataAccessors, NullEntryAnswers) {
  EXPECT_EQ(PDEControlDataID(nullptr), 0);
  EXPECT_EQ(PDEControlDataControl(nullptr), nullptr);
  EXPECT_EQ(PDEControlDataKind(nullptr), -1);
  EXPECT_EQ(PDEControlDataKey(nullptr), nullptr);
  EXPECT_EQ(PDEControlDataPPDInfo(nullptr), nullptr);
  EXPECT_FALSE(PDEControlDataInitEnable(nullptr));
  EXPECT_EQ(PDEControlDataMinValue(nullptr), -1);
  EXPECT_EQ(PDEControlDataMaxValue(nullptr), -1);
  EXPECT_EQ(PDEControlDataDefValue(nullptr), -1);
  EXPECT_EQ(PDEControlDataDefString(nullptr), nullptr);
  EXPECT_EQ(PDEControlDataValue(nullptr), -1);
  EXPECT_EQ(PDEControlDataString(nullptr), nullptr);
  EXPECT_EQ(PDEControlDataData(nullptr), nullptr);
}

// Both texts are set for every kind, so a null answer can only come from the accessor's check of
// the kind. The entry merely borrows them: it never goes through CTblRelease, and the local owners
// drop the references.
TEST(ControlDataAccessors, TextsOnlyForEditTextKinds) {
  Owned<CFStringRef> text = CFStringCreateWithUTF8("text");
  Owned<CFMutableStringRef> working = CFStringCreateMutable();
  for (UInt32 kind :
       {kPDEControlKindEtxt, kPDEControlKindEutx, kPDEControlKindPopb, kPDEControlKindStxt}) {
    PDEControlData entry{};
    entry.kind = kind;
    entry.defString = text;
    entry.string = working;
    const bool isText = kind == kPDEControlKindEtxt || kind == kPDEControlKindEutx;
    EXPECT_EQ(PDEControlDataDefString(&entry), isText ? text.get() : nullptr);
    EXPECT_EQ(PDEControlDataString(&entry), isText ? working.get() : nullptr);
  }
}

// For popb the bytes are 70, 6F, 70 and 62, giving 0x706F7062. Each code listed has a first byte
// below 0x80, so it stays positive as an SInt32 and cannot be mistaken for the -1 that a null
// entry answers.
TEST(ControlKinds, FourCharacterCodesFirstCharacterHighest) {
  EXPECT_EQ(kPDEControlKindPopb, 0x706F7062u);
  EXPECT_EQ(kPDEControlKindStxt, 0x73747874u);
  EXPECT_EQ(kPDEControlKindCbox, 0x63626F78u);
  EXPECT_EQ(kPDEControlKindRgrp, 0x72677270u);
  EXPECT_EQ(kPDEControlKindEtxt, 0x65747874u);
  EXPECT_EQ(kPDEControlKindEutx, 0x65757478u);
  EXPECT_EQ(kPDEControlKindIcon, 0x69636F6Eu);
  EXPECT_EQ(kPDEControlKindGrpb, 0x67727062u);
  EXPECT_EQ(kPDEControlKindDatb, 0x64617462u);
}

}  // namespace

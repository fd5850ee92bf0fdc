// Filling controls from the PPD through the control data table, and the
// installable-option filter of pop-up items.
#include "pdecore/controls/PDEControlFill.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/appkit/NSButton.h"
#include "host/appkit/NSImageView.h"
#include "host/appkit/NSPopUpButton.h"
#include "host/appkit/NSTextField.h"
#include "host/plugin/PDEHostCallback.h"
#include "host/print/PrintHost.h"
#include "host/print/PrintObjects.h"
#include "pdecore/ppd/support/FixturePPD.h"
#include "pdecore/session/PDECoreSession.h"

namespace {

// Checks how the contents of a PPD reach the widgets. CTblUISetByPPD goes through a control data
// table, fills pop-ups, labels and check box titles from the options, and hides entries according
// to their initEnable flag and the related controls of a key table. The fixture makes a new table
// for each test with that flag off, so a test has to switch entries on before the fill. The later
// tests call the helpers directly: mInitControlDetailInfo derives an entry's default and present
// value, and others rebuild a pop-up, read its item states or change one control.
std::string Text(CFStringRef string) {
  return CFStringGetUTF8(string);
}

// Collects the titles in menu order, so one comparison finds a wrong order, a missing item and an
// item left over from before the fill.
std::vector<std::string> Titles(NSPopUpButton* popUp) {
  std::vector<std::string> titles;
  for (CFIndex i = 0; i < popUp->numberOfItems(); ++i) {
    titles.push_back(Text(popUp->itemAtIndex(i)->title()));
  }
  return titles;
}

struct TableRelease {
  void operator()(PDEControlDataTbl* table) const { CTblRelease(&table); }
};
using Table = std::unique_ptr<PDEControlDataTbl, TableRelease>;

// Six entries cover a pop-up, a label and a check box bound to real options, a pop-up and a label
// with a keyword the PPD lacks, and an image without a key.
class TableFill : public testing::Test {
 protected:
  void SetUp() override {
    ppd_ = OpenFixturePPD("options.ppd");
    ASSERT_TRUE(ppd_);
    // Contents from before the fill: the label's text has to survive a missing option, while the
    // pop-up's item has to go.
    keepLabel_->setStringValue(CFSTR("Keep"));
    missingPopUp_->addItemWithTitle(CFSTR("stale"));
    // The array is gone once SetUp returns, so the entries must hold what they need from the rows
    // themselves.
    PDEControlDataRow rows[] = {
        {301, staple_.get(), kPDEControlKindPopb, CFSTR("ZRStapleLocation")},
        {351, stapleLabel_.get(), kPDEControlKindStxt, CFSTR("ZRStapleLocation")},
        {201, imageShift_.get(), kPDEControlKindCbox, CFSTR("ZRImageShift")},
        {302, missingPopUp_.get(), kPDEControlKindPopb, CFSTR("ZRNoSuchOption")},
        {352, keepLabel_.get(), kPDEControlKindStxt, CFSTR("ZRNoSuchOption")},
        {400, icon_.get(), kPDEControlKindIcon, nullptr},
    };
    PDEControlDataTbl* table = nullptr;
    CTblCreate(&table, rows, 6, ppd_.get(), nullptr);
    table_.reset(table);
  }
  // CTblCreate leaves initEnable false, which would hide each entry in the fill. This has to run
  // before CTblUISetByPPD.
  void enableAll() {
    for (SInt16 i = 0; i < PDEControlDataTblGetCount(table_.get()); ++i) {
      PDEControlDataGetByIndex(table_.get(), i)->initEnable = true;
    }
  }

  PPDFile ppd_;
  Owned<NSPopUpButton*> staple_ = NSCreate<NSPopUpButton>();
  Owned<NSTextField*> stapleLabel_ = NSCreate<NSTextField>();
  Owned<NSButton*> imageShift_ = NSCreate<NSButton>();
  Owned<NSPopUpButton*> missingPopUp_ = NSCreate<NSPopUpButton>();
  Owned<NSTextField*> keepLabel_ = NSCreate<NSTextField>();
  Owned<NSImageView*> icon_ = NSCreate<NSImageView>();
  // Declared last and so destroyed first, while the widgets and the PPD that its entries were made
  // from still exist.
  Table table_;
};

TEST_F(TableFill, FillsPopUpsTitlesAndLabelsFromThePPD) {
  enableAll();
  CTblUISetByPPD(table_.get(), ppd_.get(), nullptr);

  EXPECT_EQ(Titles(staple_),
            (std::vector<std::string>{"Off", "Top Left", "Top Right", "Two Staples Left"}));
  EXPECT_EQ(staple_->itemAtIndex(0)->representedObject(), nullptr);
  // A label gets the option's text with a colon added; the check box title below gets the text
  // alone.
  EXPECT_EQ(Text(stapleLabel_->stringValue()), "Staple:");
  EXPECT_EQ(Text(imageShift_->title()), "Image Shift");
  EXPECT_EQ(missingPopUp_->numberOfItems(), 0);
  // With no option behind it the pop-up is emptied and hidden although initEnable is true, whereas
  // the label with the same missing keyword stays visible and keeps its text.
  EXPECT_TRUE(missingPopUp_->isHidden());
  EXPECT_EQ(Text(keepLabel_->stringValue()), "Keep");
  EXPECT_TRUE(icon_->isHidden());  // images are hidden whatever initEnable says
  // The casts give the list one element type, since the widgets are of different classes.
  for (NSView* shown : {static_cast<NSView*>(staple_.get()), static_cast<NSView*>(stapleLabel_),
                        static_cast<NSView*>(imageShift_), static_cast<NSView*>(keepLabel_)}) {
    EXPECT_FALSE(shown->isHidden());
  }
}

TEST_F(TableFill, HidesEntriesNotInitiallyEnabledWithTheirRelatedControls) {
  // The count of 1 in the list does not include the closing -1.
  const int32_t stapleLabels[] = {351, -1};
  const RelatedControlList stapleRelated = {1, stapleLabels};
  const int32_t otherLabels[] = {352, -1};
  const RelatedControlList otherRelated = {1, otherLabels};
  // Only the first key entry for an ID counts; the walk ends at cid 0.
  const PPDKeyTableEntry keys[] = {
      {"ZRStapleLocation", 301, &stapleRelated},
      {"ZRStapleLocation", 301, &otherRelated},
      {"", 0, nullptr},
      {"ZRImageShift", 201, &otherRelated},
  };
  // The related labels are switched on themselves, so if one ends up hidden, its relation to
  // another entry is the cause. 301 and 201 stay off.
  PDEControlDataGetByID(table_.get(), 351)->initEnable = true;
  PDEControlDataGetByID(table_.get(), 352)->initEnable = true;
  PDEControlDataGetByID(table_.get(), 302)->initEnable = true;

  CTblUISetByPPD(table_.get(), ppd_.get(), keys);
  EXPECT_TRUE(staple_->isHidden());
  EXPECT_TRUE(stapleLabel_->isHidden());  // related to 301
  EXPECT_TRUE(imageShift_->isHidden());
  // Two key entries name 352, and neither may count: one is the second for 301, the other stands
  // behind the end of the table. 201 is hidden by its own flag.
  EXPECT_FALSE(keepLabel_->isHidden());
}

// No entry has been switched on, so the fill hides them all, even those with a valid option. A
// null key table means no related controls, and a null table is ignored.
TEST_F(TableFill, FreshTableHidesEverything) {
  CTblUISetByPPD(table_.get(), ppd_.get(), nullptr);
  for (SInt16 i = 0; i < PDEControlDataTblGetCount(table_.get()); ++i) {
    EXPECT_TRUE(NS<NSView>(PDEControlDataGetByIndex(table_.get(), i)->control)->isHidden());
  }
  CTblUISetByPPD(nullptr, ppd_.get(), nullptr);
}

// Texts that libcups cut inside a character, or that are not UTF-8, still
// give every item and title a text.
TEST(TextFill, CutAndUndecodableTextsAreNeverBlank) {
  PPDFile ppd = OpenFixturePPD("display-texts.ppd");
  ASSERT_TRUE(ppd);
  Owned<NSPopUpButton*> popUp = NSCreate<NSPopUpButton>();
  initPopupByPPD(ppd.get(), popUp, CFSTR("Jog"));
  // The second title is 15 + 64 = 79 characters. A libcups choice text holds 80 bytes before its
  // null, which leaves room for only one byte of a longer character, and that byte is dropped.
  EXPECT_EQ(Titles(popUp),
            (std::vector<std::string>{"None", "After Each Job " + std::string(64, 'x')}));
  Owned<NSTextField*> label = NSCreate<NSTextField>();
  ppd_option_t* jog = ppdFindOption(ppd.get(), "Jog");
  // The byte 0xFF cannot occur in UTF-8, so the text does not decode and the label falls back to
  // the keyword. ppdFindOption points into the PPD, so this write is what the next call reads.
  std::snprintf(jog->text, sizeof jog->text, "Offset \xFF");
  initTxtTitleByPPD(ppd.get(), label, CFSTR("Jog"), true);
  EXPECT_EQ(Text(label->stringValue()), "Jog:");
}

TEST(ControlDetailInfo, DefaultsTakeTheOneBasedFormForChoiceKinds) {
  PPDFile ppd = OpenFixturePPD("ppd-lookups.ppd");
  ASSERT_TRUE(ppd);
  // Pop-ups and radio groups get a 0-based index plus one. It comes from the PPD (Thick is index
  // 2, giving 3), or from the present value if that is kept or there is no record (1 gives 2, 4
  // gives 5). A check box gets no such step: its value is 0 or 1, so a kept 5 becomes 1.
  struct Case {
    UInt32 kind;
    const char* keyword;
    bool keep;
    SInt32 presetDefValue;
    SInt32 expected;
  } cases[] = {
      {kPDEControlKindPopb, "ZRMediaType", false, 0, 3},  // default Thick, third choice
      {kPDEControlKindRgrp, "ZRMediaType", false, 0, 3},
      {kPDEControlKindPopb, "ZRMediaType", true, 1, 2},  // kept as a 0-based index
      {kPDEControlKindPopb, nullptr, false, 4, 5},       // no record: present value
      {kPDEControlKindCbox, "InputSlot", false, 5, 0},   // default is the first choice
      {kPDEControlKindCbox, "InputSlot", true, 5, 1},
      {kPDEControlKindEtxt, "ZRMediaType", false, 7, 7},  // left alone
  };
  for (const Case& c : cases) {
    // testing::Message prints a null keyword as "(null)", so the case without one can be traced
    // too.
    SCOPED_TRACE(testing::Message() << c.keyword << " keep " << c.keep);
    PDEControlData entry{};
    entry.kind = c.kind;
    entry.defValue = c.presetDefValue;
    entry.value = c.presetDefValue;
    if (c.keyword != nullptr) {
      // SetupPPDUIOption fills a record that the caller provides, unlike CreatePPDUIOption, which
      // returns a new one.
      entry.ppdInfo = static_cast<PPDUIOption*>(calloc(1, sizeof(PPDUIOption)));
      SetupPPDUIOption(entry.ppdInfo, ppd.get(), c.keyword);
    }
    mInitControlDetailInfo(&entry, c.keep);
    EXPECT_EQ(entry.defValue, c.expected);
    EXPECT_EQ(entry.value, c.expected);
    DeletePPDUIOption(entry.ppdInfo);
  }
  mInitControlDetailInfo(nullptr, false);
}

// A Boolean check box's default is the state that shows its default choice,
// whichever the PPD lists first.
TEST(ControlDetailInfo, CheckBoxDefaultFollowsTheChoiceKeyword) {
  // Both files have the default False, but at index 0 in one and at index 1 in the other. Taking
  // the choice index as the state would turn the box on for the second.
  for (const char* name : {"constraints.ppd", "constraints-true-first.ppd"}) {
    SCOPED_TRACE(name);
    PPDFile ppd = OpenFixturePPD(name);
    ASSERT_TRUE(ppd);
    PDEControlData entry{};
    entry.kind = kPDEControlKindCbox;
    entry.ppdInfo = CreatePPDUIOption(ppd.get(), "ZRImageShift");  // default False
    mInitControlDetailInfo(&entry, false);
    EXPECT_EQ(entry.defValue, 0);
    EXPECT_EQ(entry.value, 0);
    DeletePPDUIOption(entry.ppdInfo);
  }
}

TEST(ControlDetailInfo, EditTextWorkingStringFollowsTheDefault) {
  // The three calls build on each other through this one entry: a null default is kept, then
  // replaced by an empty text, then a real default is copied into the working string.
  PDEControlData entry{};
  entry.kind = kPDEControlKindEutx;
  mInitControlDetailInfo(&entry, true);  // kept null default: empty text
  ASSERT_NE(entry.string, nullptr);
  EXPECT_EQ(entry.defString, nullptr);
  EXPECT_EQ(Text(entry.string), "");

  mInitControlDetailInfo(&entry, false);
  ASSERT_NE(entry.defString, nullptr);
  EXPECT_EQ(Text(entry.defString), "");

  // The entry holds a reference to its default, so the old text is released before a new one takes
  // its place.
  CFRelease(entry.defString);
  entry.defString = CFStringCreateWithUTF8("5.5").release();
  mInitControlDetailInfo(&entry, false);
  EXPECT_EQ(Text(entry.string), "5.5");
  // The working string is an object of its own, so changes to it do not reach the default.
  EXPECT_NE(static_cast<CFStringRef>(entry.string), entry.defString);
  // No table owns this entry, so the test has to release both strings itself.
  CFRelease(entry.defString);
  CFRelease(entry.string);
}

TEST(PopUpHelpers, RebuildAndItemStates) {
  PPDFile ppd = OpenFixturePPD("options.ppd");
  ASSERT_TRUE(ppd);
  PPDUIOption* holes = CreatePPDUIOption(ppd.get(), "ZRPunchHoles");
  ASSERT_NE(holes, nullptr);
  Owned<NSPopUpButton*> popUp = NSCreate<NSPopUpButton>();
  popUp->addItemWithTitle(CFSTR("stale"));
  CCRebuildPopupMenuWithPPDOption(popUp, holes);
  EXPECT_EQ(Titles(popUp), (std::vector<std::string>{"2 Holes", "3 Holes", "4 Holes"}));
  // A null option leaves the menu as it is rather than emptying it, hence the three items still
  // counted below.
  CCRebuildPopupMenuWithPPDOption(popUp, nullptr);
  CCRebuildPopupMenuWithPPDOption(nullptr, holes);
  EXPECT_EQ(popUp->numberOfItems(), 3);

  // With automatic enabling on, AppKit decides the state of the items itself, so it is turned off
  // before an item's own flag is set.
  popUp->setAutoenablesItems(false);
  popUp->itemAtIndex(1)->setEnabled(false);
  // 9 is neither of the states 0 and 1, so it marks bytes not written. Three items fill three
  // bytes, and the fourth has to stay 9.
  UInt8 states[4] = {9, 9, 9, 9};
  EXPECT_EQ(CCGetPopupButtonItemState(popUp, nullptr, states), 3);
  EXPECT_EQ(states[0], 1);
  EXPECT_EQ(states[1], 0);
  EXPECT_EQ(states[2], 1);
  EXPECT_EQ(states[3], 9);
  UInt8 untouched[1] = {9};
  // Without a pop-up the count is -1, which differs from 0 for an empty menu, and the buffer is
  // left alone.
  EXPECT_EQ(CCGetPopupButtonItemState(nullptr, nullptr, untouched), -1);
  EXPECT_EQ(untouched[0], 9);
  DeletePPDUIOption(holes);

  Owned<CFMutableArrayRef> array = CFArrayCreateMutable();
  CoArrayAddObject(array, CFSTR("one"));
  CoArrayAddObject(array, CFSTR("two"));
  EXPECT_EQ(CFArrayGetCount(array), 2);
  EXPECT_EQ(Text(static_cast<CFStringRef>(CFArrayGetValueAtIndex(array, 1))), "two");
}

TEST(ControlHelpers, ActOnlyWhereTheControlOffersTheOperation) {
  Owned<NSTextField*> label = NSCreate<NSTextField>();
  Owned<NSPopUpButton*> popUp = NSCreate<NSPopUpButton>();
  CCControlSetStaticText(label, CFSTR("Fold:"));
  EXPECT_EQ(Text(label->stringValue()), "Fold:");
  CCControlSetStaticText(popUp, CFSTR("Fold:"));  // a pop-up has no text of its own
  CCControlSetStaticText(nullptr, CFSTR("Fold:"));

  CCControlSetHidden(popUp, true);
  EXPECT_TRUE(popUp->isHidden());
  // A string is an object but not a view, so hiding it has to be ignored. The const_cast is needed
  // only to pass it as an object that can be changed.
  Owned<CFStringRef> notAView = CFStringCreateWithUTF8("text");
  CCControlSetHidden(const_cast<CFString*>(notAView.get()), true);

  Owned<NSImageView*> image = NSCreate<NSImageView>();
  // No file exists at this path, so the image view is left without an image, and the label, which
  // cannot show one, ignores the call.
  Owned<CFURLRef> missing =
      CFURLCreateWithFileSystemPath(CFSTR("/nonexistent/icon.png"), kCFURLPOSIXPathStyle, false);
  CCControlSetIconWithPath(image, missing);
  EXPECT_EQ(image->image(), nullptr);
  CCControlSetIconWithPath(label, missing);
}

}  // namespace

// Control operations by kind on headless widgets, with option records from
// real parsed PPDs.
#include "pdecore/controls/PDEControlOps.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "host/appkit/NSButton.h"
#include "host/appkit/NSColor.h"
#include "host/appkit/NSImageView.h"
#include "host/appkit/NSMatrix.h"
#include "host/appkit/NSPopUpButton.h"
#include "host/appkit/NSTextField.h"
#include "host/foundation/NSLog.h"
#include "pdecore/ppd/support/FixturePPD.h"

namespace {

// Checks the operations that read and change a control through its entry. The entry's kind picks
// the rule, the widget's class decides whether the operation can act at all, and for pop-ups and
// radio groups the option record translates between choice index and PPD keyword. The tests make
// an Entry around a headless widget, call an operation on it and then look at the widget itself,
// or change the widget and read it back through the entry. Values are one-based unless the caller
// asks for zero-based ones, while item numbers are one-based throughout. The last test passes null
// everywhere.
std::string Text(CFStringRef string) {
  return CFStringGetUTF8(string);
}

// An entry as CTblCreate makes it, with an option record of its own.
struct Entry {
  // Zeroed at the start, so the record and the strings are null until a test sets them.
  PDEControlData data{};
  // Without both a PPD and a keyword the option record stays null, which is how the tests get an
  // unbound entry. The control goes in through the setter, the same way a test replaces it later.
  Entry(NSObject* control, UInt32 kind, ppd_file_t* ppd = nullptr, const char* keyword = nullptr) {
    PDEControlDataSetControl(&data, control);
    data.kind = kind;
    if (ppd != nullptr && keyword != nullptr) data.ppdInfo = CreatePPDUIOption(ppd, keyword);
  }
  // The entry owns its record and its three strings, so a test must not release them. Strings that
  // were never set are passed to CFRelease as null, which the CFRelease in use has to accept.
  ~Entry() {
    DeletePPDUIOption(data.ppdInfo);
    CFRelease(data.editTextString);
    CFRelease(data.defString);
    CFRelease(data.string);
  }
  // Lets a test write &entry wherever an operation wants a PDEControlData pointer. As a result, &
  // does not give the address of the Entry itself.
  PDEControlData* operator&() { return &data; }
};

// The items share one title, so tests tell them apart by index. Automatic enabling is off so that
// the flags set on items count, and no item is selected yet.
Owned<NSPopUpButton*> PopUpWithItems(int count) {
  Owned<NSPopUpButton*> popUp = NSCreate<NSPopUpButton>();
  for (int i = 0; i < count; ++i) popUp->addItemWithTitle(CFSTR("item"));
  popUp->setAutoenablesItems(false);
  return popUp;
}

class ControlOps : public testing::Test {
 protected:
  void SetUp() override {
    ppd_ = OpenFixturePPD("options.ppd");
    ASSERT_TRUE(ppd_);
  }
  PPDFile ppd_;
};

TEST_F(ControlOps, PopUpValuesAreOneBasedUnlessZeroBased) {
  Owned<NSPopUpButton*> popUp = PopUpWithItems(4);
  Entry staple(popUp, kPDEControlKindPopb, ppd_.get(), "ZRStapleLocation");

  // With no selection the index is -1, and the one-based form adds one to it, so it reads 0 rather
  // than -1.
  EXPECT_EQ(PDEControlDataGetIntValue(&staple, true), -1);  // nothing selected
  EXPECT_EQ(PDEControlDataGetIntValue(&staple, false), 0);
  // One-based 3 is the item at index 2. Further down, zero-based 1 is the item at index 1.
  PDEControlDataSetIntValue(&staple, 3, false);
  EXPECT_EQ(popUp->indexOfSelectedItem(), 2);
  EXPECT_EQ(PDEControlDataGetIntValue(&staple, true), 2);
  EXPECT_EQ(PDEControlDataGetIntValue(&staple, false), 3);
  PDEControlDataSetIntValue(&staple, 1, true);
  EXPECT_EQ(popUp->indexOfSelectedItem(), 1);
  EXPECT_EQ(PDEControlDataItemGetCount(&staple), 4);
}

TEST_F(ControlOps, PopUpWithoutOptionRecordHasNoValueButCountsItems) {
  Owned<NSPopUpButton*> popUp = PopUpWithItems(3);
  popUp->selectItemAtIndex(1);
  Entry unbound(popUp, kPDEControlKindPopb);

  // Without a record both forms give -1, unlike a bound pop-up with nothing selected, which gives
  // 0 in the one-based form.
  EXPECT_EQ(PDEControlDataGetIntValue(&unbound, true), -1);
  EXPECT_EQ(PDEControlDataGetIntValue(&unbound, false), -1);
  // Setting a value needs the record as well, so the selection made above stays. Counting items
  // asks only the widget.
  PDEControlDataSetIntValue(&unbound, 0, true);
  EXPECT_EQ(popUp->indexOfSelectedItem(), 1);
  EXPECT_EQ(PDEControlDataItemGetCount(&unbound), 3);
  EXPECT_EQ(PDEControlDataGetPPDValueString(&unbound), nullptr);
  PDEControlDataSetPPDValueString(&unbound, CFSTR("TopLeft"));
  EXPECT_EQ(popUp->indexOfSelectedItem(), 1);
}

// An entry's control answers as each class it is of and as no other, also
// after the control is set again.
TEST_F(ControlOps, AControlOfAnotherClassThanItsKindTakesOnlyViewOperations) {
  // The kind says pop-up but the widget is a text field. The item and choice operations find no
  // pop-up and do nothing, while enabling and hiding work because a text field is a view.
  Owned<NSTextField*> label = NSCreate<NSTextField>();
  Entry entry(label, kPDEControlKindPopb, ppd_.get(), "ZRStapleLocation");
  EXPECT_EQ(PDEControlDataItemGetCount(&entry), 0);  // no pop-up, no items
  PDEControlDataSetChoiceIndex(&entry, 2);
  PDEControlDataItemSetEnabled(&entry, 1, false);
  EXPECT_FALSE(PDEControlDataItemIsEnabled(&entry, 1));
  PDEControlDataSetEnabled(&entry, false);  // still a view
  EXPECT_FALSE(label->isEnabled());
  PDEControlDataSetHidden(&entry, true);
  EXPECT_TRUE(label->isHidden());

  Owned<NSPopUpButton*> popUp = PopUpWithItems(4);
  // The same entry now has to act as a pop-up, so nothing about the class of the old control may
  // linger.
  PDEControlDataSetControl(&entry, popUp);
  EXPECT_EQ(PDEControlDataControl(&entry), popUp.get());
  EXPECT_EQ(PDEControlDataItemGetCount(&entry), 4);
  PDEControlDataSetChoiceIndex(&entry, 2);
  EXPECT_EQ(popUp->indexOfSelectedItem(), 2);
  EXPECT_EQ(PDEControlDataGetChoiceIndex(&entry), 2);
  PDEControlDataSetEnabled(&entry, true);
  EXPECT_TRUE(popUp->isEnabled());
  EXPECT_FALSE(label->isEnabled());  // the old control is left as it was

  PDEControlDataSetControl(&entry, nullptr);
  // A pop-up kind without a control counts 0 items; -1 is kept for kinds or shapes that have no
  // items.
  EXPECT_EQ(PDEControlDataItemGetCount(&entry), 0);
  PDEControlDataSetControl(nullptr, popUp);  // ignored
}

TEST_F(ControlOps, PopUpItemNumbersAreOneBasedWithZeroAsOne) {
  Owned<NSPopUpButton*> popUp = PopUpWithItems(3);
  // No PPD is given, because the item operations work without an option record.
  Entry entry(popUp, kPDEControlKindPopb);

  // Item 1 is the item at index 0, and item 0 is taken as the same one, so the two checks below
  // read one flag.
  PDEControlDataItemSetEnabled(&entry, 1, false);
  EXPECT_FALSE(popUp->itemAtIndex(0)->isEnabled());
  EXPECT_FALSE(PDEControlDataItemIsEnabled(&entry, 0));
  EXPECT_FALSE(PDEControlDataItemIsEnabled(&entry, 1));
  EXPECT_TRUE(PDEControlDataItemIsEnabled(&entry, 2));
  PDEControlDataItemSetEnabled(&entry, 0, true);
  EXPECT_TRUE(PDEControlDataItemIsEnabled(&entry, 1));
  PDEControlDataItemSetEnabled(&entry, 3, false);
  EXPECT_FALSE(popUp->itemAtIndex(2)->isEnabled());
  // The pop-up has three items, so item 4 reads as disabled, and setting it changes nothing.
  EXPECT_FALSE(PDEControlDataItemIsEnabled(&entry, 4));  // beyond the last
  PDEControlDataItemSetEnabled(&entry, 4, false);        // ignored
}

// A radio group is one row or one column of cells; other shapes have none.
TEST_F(ControlOps, RadioGeometryDecidesTheCells) {
  struct Case {
    CFIndex rows, columns;
    CFIndex count;  // -1: no cells
    // True if the cells lie side by side, so that the choice index is the column; otherwise it is
    // the row. A single cell counts as a row.
    bool alongRow;
  } cases[] = {
      {1, 4, 4, true}, {4, 1, 4, false}, {1, 1, 1, true}, {2, 2, -1, false}, {0, 3, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " by " << c.columns);
    Owned<NSMatrix*> matrix = NSCreate<NSMatrix>(NSRect{}, c.rows, c.columns);
    Entry radio(matrix, kPDEControlKindRgrp, ppd_.get(), "ZRStapleLocation");
    // -9 cannot be a number of rows or columns, so it shows whether the function wrote its
    // results.
    CFIndex columns = -9, rows = -9;
    mGetRadioItemNum(matrix.get(), &columns, &rows);
    // For shapes that are not one line the product must be 0. A 2 by 2 matrix does not report its
    // real 4 cells.
    EXPECT_EQ(rows * columns, c.count < 0 ? 0 : c.count);

    EXPECT_EQ(PDEControlDataItemGetCount(&radio), c.count);
    // The two calls count differently: value 1 is zero-based here and means the second cell, while
    // item 1 in the next call is the first cell.
    PDEControlDataSetIntValue(&radio, 1, true);
    PDEControlDataItemSetEnabled(&radio, 1, false);
    if (c.count < 0) {
      EXPECT_EQ(PDEControlDataGetIntValue(&radio, true), -1);
      EXPECT_EQ(matrix->selectedRow(), -1);
      EXPECT_FALSE(PDEControlDataItemIsEnabled(&radio, 1));
      // Disabling item 1 must not have reached a cell of a matrix with the wrong shape. With 0
      // rows there is nothing to look at.
      for (CFIndex r = 0; r < c.rows; ++r) {
        for (CFIndex col = 0; col < c.columns; ++col) {
          EXPECT_TRUE(matrix->cellAtRow(r, col)->isEnabled());
        }
      }
      continue;
    }
    // With one cell, the value 1 set above lies beyond the end, so the selection is checked only
    // for longer rows and columns.
    if (c.count > 1) {
      // The index runs along the line of cells, so it is the column for 1 by 4 and the row for 4
      // by 1.
      EXPECT_EQ(c.alongRow ? matrix->selectedColumn() : matrix->selectedRow(), 1);
      EXPECT_EQ(PDEControlDataGetIntValue(&radio, true), 1);
      EXPECT_EQ(PDEControlDataGetIntValue(&radio, false), 2);
    }
    // Item 1 is the first cell, and so is item 0.
    EXPECT_FALSE(matrix->cellAtRow(0, 0)->isEnabled());
    EXPECT_FALSE(PDEControlDataItemIsEnabled(&radio, 0));
    EXPECT_FALSE(PDEControlDataItemIsEnabled(&radio, c.count + 1));
  }
}

TEST_F(ControlOps, SingleCellMatrixIsARow) {
  Owned<NSMatrix*> matrix = NSCreate<NSMatrix>(NSRect{}, 1, 1);
  Entry radio(matrix, kPDEControlKindRgrp, ppd_.get(), "ZRStapleLocation");
  PDEControlDataSetIntValue(&radio, 1, false);
  EXPECT_EQ(matrix->selectedRow(), 0);
  EXPECT_EQ(matrix->selectedColumn(), 0);
  EXPECT_EQ(PDEControlDataGetIntValue(&radio, false), 1);
  // The value is the choice's keyword, not its display text: the first staple choice is shown as
  // "Off" in a pop-up but is "None" in the PPD.
  EXPECT_EQ(Text(PDEControlDataGetPPDValueString(&radio)), "None");
}

TEST_F(ControlOps, DisabledLabelsTurnGreyButStayEnabled) {
  Owned<NSTextField*> label = NSCreate<NSTextField>();
  Entry entry(label, kPDEControlKindStxt);
  PDEControlDataSetEnabled(&entry, false);
  EXPECT_EQ(label->textColor(), NSColor::grayColor());
  // The state is read from the widget, so a label made grey still answers true. Its colour is the
  // only sign that it was disabled.
  EXPECT_TRUE(PDEControlDataIsEnabled(&entry));
  PDEControlDataSetEnabled(&entry, true);
  // Enabling sets black outright; it does not bring back an earlier colour.
  EXPECT_EQ(label->textColor(), NSColor::blackColor());

  // Group kinds are left alone; the rest switch the widget itself.
  for (UInt32 kind : {kPDEControlKindGrpb, kPDEControlKindDatb}) {
    // A button is used for all these kinds although it matches few of them, so a difference in the
    // result can only come from the kind.
    Owned<NSButton*> box = NSCreate<NSButton>();
    Entry group(box, kind);
    PDEControlDataSetEnabled(&group, false);
    EXPECT_TRUE(box->isEnabled());
  }
  for (UInt32 kind :
       {kPDEControlKindPopb, kPDEControlKindCbox, kPDEControlKindEtxt, kPDEControlKindIcon}) {
    Owned<NSButton*> control = NSCreate<NSButton>();
    Entry other(control, kind);
    PDEControlDataSetEnabled(&other, false);
    EXPECT_FALSE(PDEControlDataIsEnabled(&other));
    PDEControlDataSetHidden(&other, true);
    EXPECT_TRUE(PDEControlDataIsHidden(&other));
  }
}

TEST_F(ControlOps, CheckBoxStandsForAChoiceIndexOrForTrueAndFalse) {
  Owned<NSButton*> box = NSCreate<NSButton>();
  Entry bound(box, kPDEControlKindCbox, ppd_.get(), "OutputFaceup");  // False, True
  // A bound check box compares keywords without regard to case, and reading it back gives the
  // PPD's own spelling.
  PDEControlDataSetPPDValueString(&bound, CFSTR("TRUE"));
  EXPECT_EQ(box->state(), 1);
  EXPECT_EQ(Text(PDEControlDataGetPPDValueString(&bound)), "True");
  PDEControlDataSetPPDValueString(&bound, CFSTR("Sometimes"));  // the default, False
  EXPECT_EQ(box->state(), 0);
  EXPECT_EQ(Text(PDEControlDataGetPPDValueString(&bound)), "False");

  Entry unbound(box, kPDEControlKindCbox);
  PDEControlDataSetPPDValueString(&unbound, CFSTR("True"));
  EXPECT_EQ(box->state(), 1);
  EXPECT_EQ(Text(PDEControlDataGetPPDValueString(&unbound)), "True");
  // Without a record only the exact text "True" turns the box on; any other text turns it off.
  PDEControlDataSetPPDValueString(&unbound, CFSTR("true"));  // exact comparison
  EXPECT_EQ(box->state(), 0);
  EXPECT_EQ(Text(PDEControlDataGetPPDValueString(&unbound)), "False");
  // A check box's value is its state, so the one-based form adds nothing and an unbound box still
  // has a value.
  EXPECT_EQ(PDEControlDataGetIntValue(&unbound, false), 0);
  // A check box has no items, so the count is -1 and not 0.
  EXPECT_EQ(PDEControlDataItemGetCount(&unbound), -1);
  EXPECT_FALSE(PDEControlDataItemIsEnabled(&unbound, 1));
}

// A Boolean check box is on for "True" and off for "False", whichever the
// PPD lists first; an option without these choices takes the state as the
// choice index.
TEST(CheckBoxChoices, FollowTheChoiceKeywordsOfABooleanOption) {
  struct Case {
    const char* ppd;
    const char* keyword;
    SInt32 onIndex;  // the choice index of the state on
  } cases[] = {
      {"constraints.ppd", "ZRImageShift", 1},             // False, True
      {"constraints-true-first.ppd", "ZRImageShift", 0},  // True, False
      {"ppd-lookups.ppd", "InputSlot", 1},                // no Boolean choices
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ppd);
    PPDFile ppd = OpenFixturePPD(c.ppd);
    ASSERT_TRUE(ppd);
    ppdMarkDefaults(ppd.get());
    Owned<NSButton*> box = NSCreate<NSButton>();
    Entry entry(box, kPDEControlKindCbox, ppd.get(), c.keyword);
    ASSERT_NE(entry.data.ppdInfo, nullptr);
    // With two choices the other index is 1 minus this one: 1 gives 0, and 0 gives 1.
    const SInt32 offIndex = 1 - c.onIndex;

    box->setState(NSOnState);
    EXPECT_EQ(PDEControlDataGetChoiceIndex(&entry), c.onIndex);
    box->setState(NSOffState);
    EXPECT_EQ(PDEControlDataGetChoiceIndex(&entry), offIndex);
    // The mixed state stands for neither choice, so no index is given.
    box->setState(NSMixedState);
    EXPECT_EQ(PDEControlDataGetChoiceIndex(&entry), -1);

    // Setting has to use the same mapping as reading. In the file that lists True first, index 0
    // turns the box on and index 1 turns it off.
    PDEControlDataSetChoiceIndex(&entry, c.onIndex);
    EXPECT_EQ(box->state(), NSOnState);
    PDEControlDataSetChoiceIndex(&entry, offIndex);
    EXPECT_EQ(box->state(), NSOffState);
  }

  PPDFile ppd = OpenFixturePPD("constraints-true-first.ppd");
  ASSERT_TRUE(ppd);
  Owned<NSButton*> box = NSCreate<NSButton>();
  Entry shift(box, kPDEControlKindCbox, ppd.get(), "ZRImageShift");
  // Here the keyword "True" is choice 0. If the index were used directly as the state, the box
  // would go off.
  PDEControlDataSetPPDValueString(&shift, CFSTR("True"));
  EXPECT_EQ(box->state(), NSOnState);
  EXPECT_EQ(Text(PDEControlDataGetPPDValueString(&shift)), "True");
  PDEControlDataSetDefaultSetting(&shift);  // the default, False
  EXPECT_EQ(box->state(), NSOffState);
  EXPECT_EQ(Text(PDEControlDataGetPPDValueString(&shift)), "False");
}

TEST_F(ControlOps, UnknownChoiceKeywordSelectsTheDefault) {
  // The marked choice is the third and the default is the first, so falling back to the mark would
  // select index 2 below instead of 0.
  ppdMarkOption(ppd_.get(), "ZRPunchHoles", "4Holes");  // marks do not matter here
  Owned<NSPopUpButton*> popUp = PopUpWithItems(3);
  Entry holes(popUp, kPDEControlKindPopb, ppd_.get(), "ZRPunchHoles");
  Owned<NSMatrix*> matrix = NSCreate<NSMatrix>(NSRect{}, 3, 1);
  Entry radio(matrix, kPDEControlKindRgrp, ppd_.get(), "ZRPunchHoles");

  // The case differs from the PPD's "3Holes" but still matches, and reading back gives the PPD's
  // spelling.
  PDEControlDataSetPPDValueString(&holes, CFSTR("3holes"));
  EXPECT_EQ(popUp->indexOfSelectedItem(), 1);
  EXPECT_EQ(Text(PDEControlDataGetPPDValueString(&holes)), "3Holes");
  // The PPD has no such choice, so the selection goes to the default at index 0 instead of staying
  // at 1.
  PDEControlDataSetPPDValueString(&holes, CFSTR("9Holes"));
  EXPECT_EQ(popUp->indexOfSelectedItem(), 0);

  PDEControlDataSetPPDValueString(&radio, CFSTR("4HOLES"));
  EXPECT_EQ(matrix->selectedRow(), 2);
  // A null keyword is treated like an unknown one and selects the default, unlike in the text
  // setters, which ignore null.
  PDEControlDataSetPPDValueString(&radio, nullptr);
  EXPECT_EQ(matrix->selectedRow(), 0);
  EXPECT_EQ(Text(PDEControlDataGetPPDValueString(&radio)), "2Holes");
}

TEST_F(ControlOps, EditTextsKeepCopiesAndSharedDefaults) {
  Owned<NSTextField*> field = NSCreate<NSTextField>(NSRect{}, true);
  Entry edit(field, kPDEControlKindEutx);
  // A mutable string, because changing it afterwards shows whether the entry made a copy or shares
  // the object.
  Owned<CFMutableStringRef> typed = CFStringCreateMutable();
  CFStringAppendCString(typed, "12", kCFStringEncodingUTF8);

  PDEControlDataSetEditTextString(&edit, typed);
  CFStringAppendCString(typed, "34", kCFStringEncodingUTF8);
  EXPECT_EQ(Text(PDEControlDataGetEditTextString(&edit)), "12");  // a copy
  PDEControlDataSetEditTextString(&edit, nullptr);
  EXPECT_EQ(Text(PDEControlDataGetEditTextString(&edit)), "12");
  {
    Owned<CFStringRef> kept = CFStringCreateWithUTF8("56");
    // The local reference ends with this block, so the entry must hold the text by itself.
    PDEControlDataSetEditTextString(&edit, kept);
  }
  // The kept text handed back, while the entry holds its only reference.
  PDEControlDataSetEditTextString(&edit, PDEControlDataGetEditTextString(&edit));
  EXPECT_EQ(Text(PDEControlDataGetEditTextString(&edit)), "56");

  PDEControlDataDefSetString(&edit, typed);
  // The default is the same object, not a copy, so it reads "1234": the "12" stored first and the
  // "34" added later.
  EXPECT_EQ(PDEControlDataDefString(&edit), typed.get());  // shared
  PDEControlDataDefSetString(&edit, nullptr);
  EXPECT_EQ(PDEControlDataDefString(&edit), typed.get());
  PDEControlDataSetDefault(&edit);
  EXPECT_EQ(Text(field->stringValue()), "1234");

  // An edit text takes any text as it is. This entry has no option record, and no choice is looked
  // up.
  PDEControlDataSetPPDValueString(&edit, CFSTR("Custom.5x7in"));
  EXPECT_EQ(Text(PDEControlDataGetPPDValueString(&edit)), "Custom.5x7in");
  Entry noField(nullptr, kPDEControlKindEtxt);
  // Without a field the answer is a real string with the text "NULL", not a null pointer, so a
  // caller cannot find this case with a null check.
  EXPECT_EQ(Text(PDEControlDataGetPPDValueString(&noField)), "NULL");

  // Other kinds keep no texts.
  Owned<NSPopUpButton*> popUp = PopUpWithItems(1);
  Entry other(popUp, kPDEControlKindPopb);
  // Edit texts belong to the two edit text kinds, so both setters must leave the strings of a
  // pop-up entry null.
  PDEControlDataSetEditTextString(&other, typed);
  PDEControlDataDefSetString(&other, typed);
  EXPECT_EQ(other.data.editTextString, nullptr);
  EXPECT_EQ(other.data.defString, nullptr);
  EXPECT_EQ(PDEControlDataGetEditTextString(&other), nullptr);
}

TEST_F(ControlOps, LabelTextIgnoresNullAndOtherKinds) {
  Owned<NSTextField*> label = NSCreate<NSTextField>();
  Entry entry(label, kPDEControlKindStxt);
  PDEControlDataSetStringValue(&entry, CFSTR("Staple:"));
  // Null leaves the text as it is; it does not clear the label.
  PDEControlDataSetStringValue(&entry, nullptr);
  EXPECT_EQ(Text(label->stringValue()), "Staple:");
  // The same widget under an edit text kind: it could take the text, so it is the kind that makes
  // this setter ignore the call.
  Entry edit(label, kPDEControlKindEtxt);
  PDEControlDataSetStringValue(&edit, CFSTR("other"));
  EXPECT_EQ(Text(label->stringValue()), "Staple:");
}

TEST_F(ControlOps, DefaultsFromThePPDAndFromTheEntry) {
  Owned<NSPopUpButton*> popUp = PopUpWithItems(3);
  Entry fold(popUp, kPDEControlKindPopb, ppd_.get(), "ZRFoldType");
  // The record's default is changed by hand to the last of the three choices, so a selection of
  // index 2 can only come from the record.
  fold.data.ppdInfo->defIndex = 2;
  PDEControlDataSetDefaultSetting(&fold);
  EXPECT_EQ(popUp->indexOfSelectedItem(), 2);
  // This default belongs to the entry and not to the PPD record. The record's defIndex 2 selects
  // index 2, whereas defValue 2 selects index 1.
  fold.data.defValue = 2;  // one-based
  PDEControlDataSetDefault(&fold);
  EXPECT_EQ(popUp->indexOfSelectedItem(), 1);

  Owned<NSTextField*> field = NSCreate<NSTextField>(NSRect{}, true);
  Entry eutx(field, kPDEControlKindEutx, ppd_.get(), "OutputBin");
  PDEControlDataSetDefaultSetting(&eutx);
  // The field gets the display text of the default choice. A PPD keyword could not contain the
  // space.
  EXPECT_EQ(Text(field->stringValue()), "Standard Tray");
  Owned<NSTextField*> plain = NSCreate<NSTextField>(NSRect{}, true);
  Entry etxt(plain, kPDEControlKindEtxt, ppd_.get(), "OutputBin");
  // The other edit text kind takes no default from the PPD, even with a record, so the field stays
  // empty.
  PDEControlDataSetDefaultSetting(&etxt);
  EXPECT_EQ(Text(plain->stringValue()), "");
}

TEST_F(ControlOps, OtherKindsHaveNoPPDValue) {
  Owned<NSImageView*> image = NSCreate<NSImageView>();
  Entry icon(image, kPDEControlKindIcon, ppd_.get(), "Jog");
  // Capturing has to begin before the call whose message is checked.
  SystemLogCapture log;
  EXPECT_EQ(PDEControlDataGetPPDValueString(&icon), nullptr);
  ASSERT_EQ(log.lines().size(), 1u);
  // The kind is logged as a decimal number: 1768124270 is 0x69636F6E, the value of
  // kPDEControlKindIcon.
  EXPECT_NE(log.lines()[0].find("unsupported type kind:1768124270"), std::string::npos);
}

TEST_F(ControlOps, IconFromAnImageFile) {
  const std::string path = testing::TempDir() + "controls-icon.png";
  {
    // The PNG signature and a header chunk for 1 by 1 pixels.
    const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0,    0,    0,
                                 13,   'I', 'H', 'D', 'R',  0,    0,    0,    1,    0,    0,
                                 0,    1,   8,   6,   0,    0,    0,    0x1F, 0x15, 0xC4, 0x89};
    // The stream is a temporary that is destroyed at the end of this statement, so the file is
    // written and closed before an image is read from it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
  }
  Owned<CFURLRef> url =
      CFURLCreateWithFileSystemPath(CFStringCreateWithUTF8(path), kCFURLPOSIXPathStyle, false);
  Owned<CFURLRef> missing = CFURLCreateWithFileSystemPath(CFSTR("/nonexistent/controls-icon.png"),
                                                          kCFURLPOSIXPathStyle, false);

  Owned<NSImageView*> image = NSCreate<NSImageView>();
  Entry icon(image, kPDEControlKindIcon);
  // The missing file comes first, while the view has no image yet, so null shows that nothing was
  // loaded.
  PDEControlDataSetIconByURL(&icon, missing);
  EXPECT_EQ(image->image(), nullptr);
  PDEControlDataSetIconByURL(&icon, url);
  ASSERT_NE(image->image(), nullptr);
  EXPECT_EQ(image->image()->path(), path);

  Owned<NSButton*> button = NSCreate<NSButton>();
  // Setting an image depends on what the widget can do and not on the kind, so a button entry
  // marked as a pop-up gets one.
  Entry popKind(button, kPDEControlKindPopb);  // whatever the kind
  PDEControlDataSetIconByURL(&popKind, url);
  EXPECT_NE(button->image(), nullptr);
  std::remove(path.c_str());
}

TEST(ControlOpsNull, NullEntryDoesNothing) {
  EXPECT_FALSE(PDEControlDataIsHidden(nullptr));
  EXPECT_FALSE(PDEControlDataIsEnabled(nullptr));
  // Null gives the same -1 as an entry without a value, so a caller cannot tell the two apart.
  EXPECT_EQ(PDEControlDataGetIntValue(nullptr, true), -1);
  EXPECT_EQ(PDEControlDataGetEditTextString(nullptr), nullptr);
  EXPECT_EQ(PDEControlDataItemGetCount(nullptr), -1);
  EXPECT_FALSE(PDEControlDataItemIsEnabled(nullptr, 1));
  EXPECT_EQ(PDEControlDataGetPPDValueString(nullptr), nullptr);
  // These operations return nothing, so the check is that each call comes back without touching
  // the null entry.
  PDEControlDataSetHidden(nullptr, true);
  PDEControlDataSetEnabled(nullptr, false);
  PDEControlDataSetIntValue(nullptr, 1, true);
  PDEControlDataSetStringValue(nullptr, CFSTR("x"));
  PDEControlDataSetEditTextString(nullptr, CFSTR("x"));
  PDEControlDataDefSetString(nullptr, CFSTR("x"));
  PDEControlDataItemSetEnabled(nullptr, 1, false);
  PDEControlDataSetIconByURL(nullptr, nullptr);
  PDEControlDataSetDefaultSetting(nullptr);
  PDEControlDataSetDefault(nullptr);
  PDEControlDataSetPPDValueString(nullptr, CFSTR("x"));

  Owned<NSMatrix*> matrix = NSCreate<NSMatrix>(NSRect{}, 1, 2);
  // For this matrix the results would be 2 columns and 1 row. A null in any of the three arguments
  // stops both from being written, so the -9 marks have to survive.
  CFIndex columns = -9, rows = -9;
  mGetRadioItemNum(nullptr, &columns, &rows);
  mGetRadioItemNum(matrix.get(), nullptr, &rows);
  mGetRadioItemNum(matrix.get(), &columns, nullptr);
  EXPECT_EQ(columns, -9);
  EXPECT_EQ(rows, -9);
}

}  // namespace

/*
 * Checks a text field's text, its integer reading, its colour and simulated typing. A field made
 * without arguments is a label that refuses typing, while passing true as the second constructor
 * argument makes it editable. Text set by code works on both kinds.
 */
#include "host/appkit/NSTextField.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/host/appkit/support/ActionRecorder.h"

namespace {

TEST(NSTextField, TextIsRetainedAndNullEmptiesIt) {
  auto field = NSCreate<NSTextField>();
  EXPECT_FALSE(field->isEditable());
  EXPECT_EQ(CFStringGetUTF8(field->stringValue()), "");
  Owned<CFStringRef> text = CFStringCreateWithUTF8("Staple:");
  field->setStringValue(text);
  // Comparing pointers shows that the field hands back the very string it was given, not a copy.
  EXPECT_EQ(field->stringValue(), text.get());
  field->setStringValue(nullptr);
  EXPECT_EQ(CFStringGetUTF8(field->stringValue()), "");
}

TEST(NSTextField, IntegerValueReadsTheLeadingNumber) {
  auto field = NSCreate<NSTextField>(NSRect{}, true);
  struct {
    const char* text;
    int value;
  } cases[] = {{"42", 42},
               {"  -7 copies", -7},
               {"x3", 0},
               {"", 0},
               {"+12", 12},
               {"99999999999", INT_MAX},  // beyond int: clamped, not wrapped
               {"-99999999999", INT_MIN}};
  // "  -7 copies" gives -7: leading spaces are skipped, the sign counts, and reading stops after
  // the digits. "x3" does not begin with a number and gives 0, as does empty text.
  for (const auto& c : cases) {
    field->setStringValue(CFStringCreateWithUTF8(c.text));
    EXPECT_EQ(field->intValue(), c.value) << c.text;
  }
  field->setIntValue(-15);
  EXPECT_EQ(CFStringGetUTF8(field->stringValue()), "-15");
}

TEST(NSTextField, TextColourIsBlackUntilSet) {
  auto label = NSCreate<NSTextField>();
  EXPECT_EQ(label->textColor(), NSColor::blackColor());
  label->setTextColor(NSColor::grayColor());
  EXPECT_EQ(label->textColor(), NSColor::grayColor());
  EXPECT_STREQ(label->textColor()->colorName(), "gray");
  // A null colour is ignored and gray stays, whereas null text empties the field.
  label->setTextColor(nullptr);
  EXPECT_EQ(label->textColor(), NSColor::grayColor());
  EXPECT_TRUE(label->isEnabled()) << "the colour does not touch the enabled flag";
}

TEST(NSTextField, EditingChangesEditableFieldsOnly) {
  auto owner = NSCreate<ActionRecorder>(std::set<std::string, std::less<>>{"Edited:"});
  auto label = NSCreate<NSTextField>();
  auto field = NSCreate<NSTextField>(NSRect{}, true);
  for (NSTextField* f : {label.get(), field.get()}) {
    f->setTarget(owner);
    f->setAction("Edited:");
  }
  EXPECT_FALSE(label->editText(CFSTR("typed")));
  EXPECT_EQ(CFStringGetUTF8(label->stringValue()), "");
  EXPECT_TRUE(field->editText(CFSTR("typed")));
  EXPECT_EQ(CFStringGetUTF8(field->stringValue()), "typed");
  // Both fields share the target and action, so a count of one also proves that the refused edit
  // of the label sent nothing.
  ASSERT_EQ(owner->calls.size(), 1u);
  EXPECT_EQ(owner->calls[0].sender, field.get());

  // An editable field still refuses typing while it is hidden, and keeps its text.
  field->setHidden(true);
  EXPECT_FALSE(field->editText(CFSTR("again")));
  EXPECT_EQ(CFStringGetUTF8(field->stringValue()), "typed");
}

}  // namespace

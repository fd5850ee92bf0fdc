// Text fields: static labels and editable texts, drawn in a text colour.
#pragma once

#include "host/appkit/NSColor.h"
#include "host/appkit/NSControl.h"

class NSTextField : public NSControl {
 public:
  explicit NSTextField(NSRect frame = {}, bool editable = false);

  const char* className() const override { return "NSTextField"; }
  static NSTextField* nil();

  bool isEditable() const { return editable_; }
  void setEditable(bool editable);

  // Never null for a real field ("" when empty); null for nil. Setting null
  // empties the field.
  CFStringRef stringValue() const;
  void setStringValue(CFStringRef text);

  // The integer at the start of the text (0 when there is none), clamped to
  // int's range; setting it replaces the text with the number in decimal.
  int intValue() const override;
  void setIntValue(int value) override;

  // Black unless set otherwise; null for nil. Setting null does nothing.
  NSColor* textColor() const;
  void setTextColor(NSColor* color);

  // A user's edit: replaces the text and sends the action. Refused (false,
  // nothing changes) for a static label or a field that does not take user
  // input.
  bool editText(CFStringRef text);

 protected:
  const char* kind() const override { return editable_ ? "edittext" : "label"; }
  void describeState(CFMutableDictionaryRef description) const override;
  bool answersSelector(std::string_view selector) const override;

 private:
  explicit NSTextField(NSNilTag tag) : NSControl(tag) {}

  bool editable_ = false;
  Owned<CFStringRef> text_;
  NSColor* color_ = nullptr;  // a singleton; null only on nil
};

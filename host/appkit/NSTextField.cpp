/*
 * Holds one retained text and a colour, and treats the text as the only value: the integer form is
 * parsed from it on each read and written back as decimal digits. Setters change the field without
 * sending an action, while editText, the user's path, checks permission, stores through
 * setStringValue and then sends it. On nil the setters do nothing.
 */
#include "host/appkit/NSTextField.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "host/appkit/WidgetSupport.h"

using namespace appkit;

NSTextField::NSTextField(NSRect frame, bool editable)
    : NSControl(frame),
      editable_(editable),
      text_(RetainTextOrEmpty(nullptr)),
      color_(NSColor::blackColor()) {}

NSTextField* NSTextField::nil() {
  static NSTextField* const instance = new NSTextField(NSNilTag{});
  return instance;
}

void NSTextField::setEditable(bool editable) {
  if (!isNil()) editable_ = editable;
}

CFStringRef NSTextField::stringValue() const {
  return text_.get();
}

void NSTextField::setStringValue(CFStringRef text) {
  // The new text is retained before the old one is released, so passing the field's own
  // stringValue() back in works.
  if (!isNil()) text_ = RetainTextOrEmpty(text);
}

int NSTextField::intValue() const {
  // Like strtol: leading blanks, a sign and digits; anything else ends it.
  // A number beyond int is clamped to its range rather than wrapped.
  long value = std::strtol(CFStringGetUTF8(text_.get()).c_str(), nullptr, 10);
  // "12abc" gives 12, and "3000000000" gives 2147483647.
  return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

void NSTextField::setIntValue(int value) {
  if (!isNil()) text_ = CFStringCreateWithUTF8(std::to_string(value));
}

NSColor* NSTextField::textColor() const {
  return color_;
}

void NSTextField::setTextColor(NSColor* color) {
  // The pointer is stored without a retain, which works because colours are singletons.
  if (!isNil() && color) color_ = color;
}

bool NSTextField::editText(CFStringRef text) {
  if (!editable_ || !acceptsUserInput()) return false;
  setStringValue(text);
  // Sent even when the new text equals the old one.
  sendAction();
  return true;
}

void NSTextField::describeState(CFMutableDictionaryRef description) const {
  NSControl::describeState(description);
  DescribeValue(description, "text", text_.get());
  if (color_) DescribeText(description, "color", color_->colorName());
}

bool NSTextField::answersSelector(std::string_view selector) const {
  return SelectorIsOneOf(selector, {"stringValue", "setStringValue:", "textColor",
                                    "setTextColor:", "isEditable", "setEditable:"}) ||
         NSControl::answersSelector(selector);
}

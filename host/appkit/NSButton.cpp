/*
 * Keeps a button's type, title, state and image, with setters that leave the nil instance
 * untouched. A click passes through the input check, flips the state by way of setState and then
 * sends the action inherited from NSControl.
 */
#include "host/appkit/NSButton.h"

#include "host/appkit/WidgetSupport.h"

using namespace appkit;

NSButton::NSButton(NSRect frame, NSButtonType type)
    : NSControl(frame), type_(type), title_(RetainTextOrEmpty(nullptr)) {}

NSButton* NSButton::nil() {
  static NSButton* const instance = new NSButton(NSNilTag{});
  return instance;
}

void NSButton::setButtonType(NSButtonType type) {
  if (!isNil()) type_ = type;
}

CFStringRef NSButton::title() const {
  return title_.get();
}

void NSButton::setTitle(CFStringRef title) {
  if (!isNil()) title_ = RetainTextOrEmpty(title);
}

void NSButton::setState(int state) {
  if (isNil()) return;
  // Folds any integer into the three states: 5 becomes 1, -3 becomes -1 and 0 stays 0.
  state_ = state > 0 ? NSOnState : state < 0 ? NSMixedState : NSOffState;
}

void NSButton::setImage(NSImage* image) {
  if (!isNil()) image_ = Owned<NSImage*>::retain(image);
}

bool NSButton::click() {
  if (!acceptsUserInput()) return false;
  // The state changes before the action goes out, so the target reads the new value from the
  // sender. Mixed is not on, so -1 becomes 1.
  setState(state_ == NSOnState ? NSOffState : NSOnState);
  sendAction();
  return true;
}

const char* NSButton::kind() const {
  return type_ == NSSwitchButton ? "checkbox" : "button";
}

void NSButton::describeState(CFMutableDictionaryRef description) const {
  NSControl::describeState(description);
  DescribeValue(description, "title", title_.get());
  DescribeInt(description, "state", state_);
  if (image_) DescribeText(description, "image", image_->path());
}

bool NSButton::answersSelector(std::string_view selector) const {
  return SelectorIsOneOf(selector, {"title", "setTitle:", "state", "setState:", "image",
                                    "setImage:", "setButtonType:"}) ||
         NSControl::answersSelector(selector);
}

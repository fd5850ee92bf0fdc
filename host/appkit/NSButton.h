// Buttons. The panels use the check box ("switch") kind, whose state is 0
// off, 1 on or -1 mixed; a push button keeps a state too but shows none.
#pragma once

#include "host/appkit/NSControl.h"
#include "host/appkit/NSImage.h"

enum NSButtonType {
  NSMomentaryPushInButton = 7,
  NSSwitchButton = 3,
};

enum : int {
  NSMixedState = -1,
  NSOffState = 0,
  NSOnState = 1,
};

class NSButton : public NSControl {
 public:
  explicit NSButton(NSRect frame = {}, NSButtonType type = NSSwitchButton);

  const char* className() const override { return "NSButton"; }
  static NSButton* nil();

  NSButtonType buttonType() const { return type_; }
  void setButtonType(NSButtonType type);

  // Never null for a real button ("" when none was given); null for nil.
  CFStringRef title() const;
  void setTitle(CFStringRef title);

  int state() const { return state_; }
  // Any positive value turns the button on, any negative one makes it mixed.
  void setState(int state);
  // The value is the state.
  int intValue() const override { return state_; }
  void setIntValue(int value) override { setState(value); }

  NSImage* image() const { return image_.get(); }
  void setImage(NSImage* image);

  // A user's click: a check box that is on turns off, one that is off or
  // mixed turns on; then the action is sent. Refused (false, nothing
  // changes) when the button does not take user input.
  bool click();

 protected:
  const char* kind() const override;
  void describeState(CFMutableDictionaryRef description) const override;
  bool answersSelector(std::string_view selector) const override;

 private:
  explicit NSButton(NSNilTag tag) : NSControl(tag) {}

  NSButtonType type_ = NSSwitchButton;
  Owned<CFStringRef> title_;
  int state_ = NSOffState;
  Owned<NSImage*> image_;
};

// Controls: views that the user operates, with an integer value and a
// target/action pair.
//
// A user's operation (the host program's, or a test's, through the click
// and edit helpers of the control classes) first changes the control, then
// sends the control's action to its target with the control as the sender.
// The target is not retained: it is the view resource's owner, which owns
// the controls in turn.
#pragma once

#include <string>
#include <string_view>

#include "host/appkit/NSView.h"

class NSControl : public NSView {
 public:
  explicit NSControl(NSRect frame = {}) : NSView(frame) {}

  const char* className() const override { return "NSControl"; }
  static NSControl* nil();

  // The control's value as an integer. Controls with a selection or a state
  // override both; other controls keep the number they are given.
  virtual int intValue() const { return intValue_; }
  virtual void setIntValue(int value);

  void setTarget(NSObject* target);
  NSObject* target() const { return target_; }
  // A selector name with its colon, e.g. "FinishingAction:".
  void setAction(std::string_view action);
  const std::string& action() const { return action_; }
  // Sends the action to the target with this control as the sender; false
  // when there is no target or action or the target does not take it.
  bool sendAction();

 protected:
  explicit NSControl(NSNilTag tag) : NSView(tag) {}

  // Whether a user's operation reaches the control: it is enabled and
  // neither it nor an ancestor is hidden.
  bool acceptsUserInput() const;

  void describeState(CFMutableDictionaryRef description) const override;
  bool answersSelector(std::string_view selector) const override;

 private:
  int intValue_ = 0;
  NSObject* target_ = nullptr;
  std::string action_;
};

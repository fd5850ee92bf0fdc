/*
 * Holds the value, target and action shared by the controls, and turns a user's operation into a
 * selector call on the target.
 */
#include "host/appkit/NSControl.h"

#include "host/appkit/WidgetSupport.h"

using namespace appkit;

NSControl* NSControl::nil() {
  static NSControl* const instance = new NSControl(NSNilTag{});
  return instance;
}

void NSControl::setIntValue(int value) {
  if (!isNil()) intValue_ = value;
}

void NSControl::setTarget(NSObject* target) {
  if (!isNil()) target_ = target;
}

void NSControl::setAction(std::string_view action) {
  if (!isNil()) action_ = action;
}

// Checks neither the enabled flag nor visibility, so click helpers must ask acceptsUserInput
// first. The result is the target's own answer to the selector.
bool NSControl::sendAction() {
  if (isNil() || !target_ || action_.empty()) return false;
  return target_->performSelector(action_, this);
}

bool NSControl::acceptsUserInput() const {
  return !isNil() && isEnabled() && !isHiddenOrHasHiddenAncestor();
}

void NSControl::describeState(CFMutableDictionaryRef description) const {
  // A control without an action has no "action" entry at all.
  if (!action_.empty()) DescribeText(description, "action", action_);
}

bool NSControl::answersSelector(std::string_view selector) const {
  return SelectorIsOneOf(selector, {"intValue", "setIntValue:", "target", "setTarget:", "action",
                                    "setAction:"}) ||
         NSView::answersSelector(selector);
}

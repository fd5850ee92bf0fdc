// Views: rectangles in their parent view, with hidden and enabled flags, an
// outlet and identifier from the view resource, and subviews.
//
// A view owns its subviews (retains them) and knows its superview without
// owning it. `display` stands for a redraw request: the toolkit does not
// draw, it counts the requests so that a test or the host can see them.
#pragma once

#include <string_view>
#include <vector>

#include "host/appkit/NSDisabledReasons.h"
#include "host/appkit/NSGeometry.h"
#include "host/appkit/NSInstance.h"
#include "host/cf/CFDictionary.h"
#include "host/cf/CFString.h"

class NSView : public NSObject {
 public:
  explicit NSView(NSRect frame = {});
  ~NSView() override;

  const char* className() const override { return "NSView"; }
  static NSView* nil();
  bool isNil() const { return nil_; }

  // Frame in the superview's coordinates; bounds in the view's own, with
  // the origin at (0, 0).
  NSRect frame() const { return frame_; }
  void setFrame(NSRect frame);
  void setFrameOrigin(NSPoint origin);
  void setFrameSize(NSSize size);
  NSRect bounds() const;

  // The view's own flag; a view inside a hidden view is not drawn either.
  bool isHidden() const { return hidden_; }
  void setHidden(bool hidden);
  bool isHiddenOrHasHiddenAncestor() const;

  // Whether the user can operate the view. A plain view keeps the flag for
  // its owner; controls refuse user input while it is off.
  bool isEnabled() const { return !nil_ && enabled_; }
  // Enabling also clears the reasons below.
  void setEnabled(bool enabled);
  // Why the view is disabled, as whoever disabled it said.
  const NSDisabledReasons& disabledReasons() const { return reasons_; }
  void addDisabledReason(const NSDisabledReason& reason);
  void addDisabledReasonsOf(const NSDisabledReasons& reasons);

  void display();
  CFIndex displayCount() const { return displayCount_; }

  // Appends `view` (retained) as the frontmost subview, taking it from its
  // previous superview. Adding a view to itself or to one of its own
  // subviews does nothing.
  void addSubview(NSView* view);
  void removeFromSuperview();
  NSView* superview() const { return superview_; }
  std::vector<NSView*> subviews() const;

  // The names the view resource gives the view: the owner's field it is
  // connected to, and an identifier by which a host or a test finds it (for
  // value controls, the PPD main keyword the control shows).
  CFStringRef outlet() const { return outlet_.get(); }
  void setOutlet(CFStringRef outlet);
  CFStringRef identifier() const { return identifier_.get(); }
  void setIdentifier(CFStringRef identifier);
  // This view or the first descendant (depth first, in subview order) with
  // an equal identifier; null when there is none.
  NSView* viewWithIdentifier(CFStringRef identifier) const;

  // The view's state as a property value, for the host program's output
  // and for tests: "type", "outlet", "identifier", "frame" {"x", "y",
  // "width", "height"}, "hidden", "enabled", the kind's own keys, and
  // "subviews" when there are any. Null for nil.
  Owned<CFDictionaryRef> describe() const;

  // True exactly for the operations the view's class offers ("setHidden:",
  // "setStringValue:", "setImage:", ...); false on nil.
  bool respondsToSelector(std::string_view selector) const final;

 protected:
  explicit NSView(NSNilTag);

  // The "type" of the description.
  virtual const char* kind() const { return "view"; }
  // Adds the kind's own keys to a description.
  virtual void describeState(CFMutableDictionaryRef description) const;
  // The selectors of this class and its bases.
  virtual bool answersSelector(std::string_view selector) const;

 private:
  // The flags first, where they fill the rest of NSObject's last word.
  bool hidden_ = false;
  bool enabled_ = true;
  bool nil_ = false;
  NSRect frame_;
  NSDisabledReasons reasons_;
  CFIndex displayCount_ = 0;
  Owned<CFStringRef> outlet_;
  Owned<CFStringRef> identifier_;
  NSView* superview_ = nullptr;
  std::vector<Owned<NSView*>> subviews_;
};

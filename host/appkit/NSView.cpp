/*
 * Maintains the view tree and the state common to all widgets. Parents hold owning references to
 * their subviews and children a plain pointer back, so addSubview, removeFromSuperview and the
 * destructor must keep both sides in step. Visibility is worked out by walking up the tree,
 * identifier lookup and descriptions by recursing down it. Subclasses add to descriptions and
 * selector queries through describeState and answersSelector.
 */
#include "host/appkit/NSView.h"

#include <algorithm>

#include "host/appkit/WidgetSupport.h"
#include "host/cf/CFArray.h"

using namespace appkit;

NSView::NSView(NSRect frame) : frame_(frame) {}

NSView::NSView(NSNilTag) : enabled_(false), nil_(true) {
  // The nil view is shared by all callers, so releases must not be able to delete it.
  makeImmortal();
}

NSView::~NSView() {
  // Subviews retained elsewhere outlive this view, so their back pointers are cleared before the
  // references to them are dropped.
  for (auto& subview : subviews_) subview->superview_ = nullptr;
}

NSView* NSView::nil() {
  static NSView* const instance = new NSView(NSNilTag{});
  return instance;
}

void NSView::setFrame(NSRect frame) {
  if (!nil_) frame_ = frame;
}

void NSView::setFrameOrigin(NSPoint origin) {
  if (!nil_) frame_.origin = origin;
}

void NSView::setFrameSize(NSSize size) {
  if (!nil_) frame_.size = size;
}

NSRect NSView::bounds() const {
  return {{0, 0}, frame_.size};
}

void NSView::setHidden(bool hidden) {
  if (!nil_) hidden_ = hidden;
}

bool NSView::isHiddenOrHasHiddenAncestor() const {
  // Starts at the view itself, so its own flag counts as well as those of its ancestors.
  for (const NSView* view = this; view; view = view->superview_) {
    if (view->hidden_) return true;
  }
  return false;
}

void NSView::setEnabled(bool enabled) {
  if (nil_) return;
  enabled_ = enabled;
  // Disabling keeps the reasons, and adding a reason does not disable the view; the flag and the
  // reasons are set separately.
  if (enabled) reasons_.clearReasons();
}

void NSView::addDisabledReason(const NSDisabledReason& reason) {
  if (!nil_) reasons_.addReason(reason);
}

void NSView::addDisabledReasonsOf(const NSDisabledReasons& reasons) {
  if (!nil_) reasons_.addReasonsOf(reasons);
}

void NSView::display() {
  if (!nil_) ++displayCount_;
}

void NSView::addSubview(NSView* view) {
  if (nil_ || !view || view->nil_) return;
  // Walks from this view to the root. Accepting this view or an ancestor would close a loop of
  // owning references that never frees, and the walks up the tree would not end.
  for (const NSView* ancestor = this; ancestor; ancestor = ancestor->superview_) {
    if (ancestor == view) return;
  }
  // The old parent may hold the last reference, so one is taken before the view is removed from
  // it. Adding an existing subview again moves it to the end: adding a to [a, b, c] gives [b, c,
  // a].
  auto keep = Owned<NSView*>::retain(view);
  view->removeFromSuperview();
  view->superview_ = this;
  subviews_.push_back(std::move(keep));
}

void NSView::removeFromSuperview() {
  // Cleared before the erase below, after which this view may no longer exist.
  NSView* parent = std::exchange(superview_, nullptr);
  if (!parent) return;
  auto& siblings = parent->subviews_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const Owned<NSView*>& sibling) { return sibling.get() == this; });
  // Erasing drops the parent's reference, which may free this view: touch
  // nothing of it afterwards.
  if (it != siblings.end()) siblings.erase(it);
}

// The list is a snapshot, so the tree may change while a caller walks it, but the pointers are
// borrowed and do not keep the views alive.
std::vector<NSView*> NSView::subviews() const {
  std::vector<NSView*> views;
  views.reserve(subviews_.size());
  for (const auto& subview : subviews_) views.push_back(subview.get());
  return views;
}

void NSView::setOutlet(CFStringRef outlet) {
  if (!nil_) outlet_ = Owned<CFStringRef>::retain(outlet);
}

void NSView::setIdentifier(CFStringRef identifier) {
  if (!nil_) identifier_ = Owned<CFStringRef>::retain(identifier);
}

NSView* NSView::viewWithIdentifier(CFStringRef identifier) const {
  if (nil_ || !identifier) return nullptr;
  // CFEqual is false for null, so a view without an identifier is passed over and its subviews are
  // still searched.
  if (CFEqual(identifier_.get(), identifier)) return const_cast<NSView*>(this);
  for (const auto& subview : subviews_) {
    if (NSView* found = subview->viewWithIdentifier(identifier)) return found;
  }
  return nullptr;
}

Owned<CFDictionaryRef> NSView::describe() const {
  if (nil_) return nullptr;
  Owned<CFMutableDictionaryRef> description = CFDictionaryCreateMutable();
  DescribeText(description, "type", kind());
  DescribeValue(description, "outlet", outlet_.get());
  DescribeValue(description, "identifier", identifier_.get());

  Owned<CFMutableDictionaryRef> frame = CFDictionaryCreateMutable();
  DescribeReal(frame, "x", frame_.origin.x);
  DescribeReal(frame, "y", frame_.origin.y);
  DescribeReal(frame, "width", frame_.size.width);
  DescribeReal(frame, "height", frame_.size.height);
  DescribeValue(description, "frame", frame.get());

  DescribeBool(description, "hidden", hidden_);
  DescribeBool(description, "enabled", enabled_);
  // Runs after the common keys are set, so a subclass that reuses one of their names replaces that
  // entry.
  describeState(description);

  if (!subviews_.empty()) {
    Owned<CFMutableArrayRef> subviews = CFArrayCreateMutable();
    // The array retains each description, which therefore outlives the temporary reference
    // returned here.
    for (const auto& subview : subviews_) CFArrayAppendValue(subviews, subview->describe());
    DescribeValue(description, "subviews", subviews.get());
  }
  return description;
}

void NSView::describeState(CFMutableDictionaryRef) const {}

// Nil is handled here once, so overrides of answersSelector need not test for it.
bool NSView::respondsToSelector(std::string_view selector) const {
  return !nil_ && answersSelector(selector);
}

bool NSView::answersSelector(std::string_view selector) const {
  return SelectorIsOneOf(
      selector, {"frame", "setFrame:", "setFrameOrigin:", "setFrameSize:", "bounds", "isHidden",
                 "setHidden:", "isEnabled", "setEnabled:", "display", "addSubview:",
                 "removeFromSuperview", "superview", "subviews", "identifier", "setIdentifier:"});
}

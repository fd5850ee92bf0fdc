/*
 * Keeps one retained image on top of the plain control behaviour and reports it by its file path.
 */
#include "host/appkit/NSImageView.h"

#include "host/appkit/WidgetSupport.h"

using namespace appkit;

NSImageView* NSImageView::nil() {
  static NSImageView* const instance = new NSImageView(NSNilTag{});
  return instance;
}

void NSImageView::setImage(NSImage* image) {
  if (!isNil()) image_ = Owned<NSImage*>::retain(image);
}

void NSImageView::describeState(CFMutableDictionaryRef description) const {
  NSControl::describeState(description);
  // The entry is left out when no image is set, so readers must expect it to be missing.
  if (image_) DescribeText(description, "image", image_->path());
}

bool NSImageView::answersSelector(std::string_view selector) const {
  return SelectorIsOneOf(selector, {"image", "setImage:"}) || NSControl::answersSelector(selector);
}

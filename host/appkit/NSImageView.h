// Image views: a control that shows one image (or none).
#pragma once

#include "host/appkit/NSControl.h"
#include "host/appkit/NSImage.h"

class NSImageView : public NSControl {
 public:
  explicit NSImageView(NSRect frame = {}) : NSControl(frame) {}

  const char* className() const override { return "NSImageView"; }
  static NSImageView* nil();

  NSImage* image() const { return image_.get(); }
  // Retains the image; null removes it.
  void setImage(NSImage* image);

 protected:
  const char* kind() const override { return "image"; }
  void describeState(CFMutableDictionaryRef description) const override;
  bool answersSelector(std::string_view selector) const override;

 private:
  explicit NSImageView(NSNilTag tag) : NSControl(tag) {}

  Owned<NSImage*> image_;
};

// Images read from files.
//
// The toolkit does not draw, so an image keeps the file's bytes and path. It
// recognises the common image formats by their signature and reads the pixel
// size of PNG and GIF files from their headers (other formats report 0 x 0).
#pragma once

#include <string>
#include <vector>

#include "host/appkit/NSGeometry.h"
#include "host/appkit/NSInstance.h"
#include "host/cf/CFURL.h"

class NSImage : public NSObject {
 public:
  const char* className() const override { return "NSImage"; }
  static NSImage* nil();

  // The image in the file behind a file URL; null when the file cannot be
  // read or holds no image of a known format.
  static Owned<NSImage*> initWithContentsOfURL(CFURLRef url);

  NSSize size() const { return size_; }
  // The file the image was read from ("" for nil).
  const std::string& path() const { return path_; }
  const std::vector<UInt8>& bytes() const { return bytes_; }

 private:
  NSImage(std::string path, std::vector<UInt8> bytes, NSSize size);
  explicit NSImage(NSNilTag);

  std::string path_;
  std::vector<UInt8> bytes_;
  NSSize size_;
};

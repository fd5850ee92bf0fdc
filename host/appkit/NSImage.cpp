#include "host/appkit/NSImage.h"

#include <cstring>

namespace {

bool StartsWith(const std::vector<UInt8>& bytes, const char* signature, size_t length) {
  return bytes.size() >= length && std::memcmp(bytes.data(), signature, length) == 0;
}

uint32_t BigEndian32(const UInt8* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

uint32_t LittleEndian16(const UInt8* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8;
}

// The pixel size from the file's header, when the format is known; false for
// bytes that are no image of a known format.
bool ReadImageSize(const std::vector<UInt8>& bytes, NSSize* size) {
  static const char kPNG[] = "\x89PNG\r\n\x1a\n";
  if (StartsWith(bytes, kPNG, 8)) {
    // The IHDR chunk comes first: length, type, then width and height.
    if (bytes.size() < 24 || std::memcmp(&bytes[12], "IHDR", 4) != 0) return false;
    *size = {static_cast<CGFloat>(BigEndian32(&bytes[16])),
             static_cast<CGFloat>(BigEndian32(&bytes[20]))};
    return true;
  }
  if (StartsWith(bytes, "GIF87a", 6) || StartsWith(bytes, "GIF89a", 6)) {
    if (bytes.size() < 10) return false;
    *size = {static_cast<CGFloat>(LittleEndian16(&bytes[6])),
             static_cast<CGFloat>(LittleEndian16(&bytes[8]))};
    return true;
  }
  // Formats whose size is not in a fixed place: recognised, size unknown.
  return StartsWith(bytes, "\xff\xd8\xff", 3) || StartsWith(bytes, "II*\0", 4) ||
         StartsWith(bytes, "MM\0*", 4) || StartsWith(bytes, "icns", 4) ||
         StartsWith(bytes, "BM", 2);
}

}  // namespace

NSImage::NSImage(std::string path, std::vector<UInt8> bytes, NSSize size)
    : path_(std::move(path)), bytes_(std::move(bytes)), size_(size) {}

NSImage::NSImage(NSNilTag) {
  makeImmortal();
}

NSImage* NSImage::nil() {
  static NSImage* const instance = new NSImage(NSNilTag{});
  return instance;
}

Owned<NSImage*> NSImage::initWithContentsOfURL(CFURLRef url) {
  if (!url) return nullptr;
  Owned<CFDataRef> data;
  SInt32 error = 0;
  if (!CFURLCreateDataAndPropertiesFromResource(url, &data, nullptr, nullptr, &error)) {
    return nullptr;
  }
  NSSize size;
  if (!ReadImageSize(data->bytes(), &size)) return nullptr;
  return Owned<NSImage*>::adopt(new NSImage(url->path(), data->bytes(), size));
}

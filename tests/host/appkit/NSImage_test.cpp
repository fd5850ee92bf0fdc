/*
 * Checks which files become an image, what is read from them, and who holds a reference to the
 * result. Small hand-made files in a temporary folder are enough, since the size comes from the
 * first bytes and no pixel data is present.
 */
#include "host/appkit/NSImage.h"

#include <gtest/gtest.h>

#include "host/appkit/NSButton.h"
#include "host/appkit/NSImageView.h"
#include "tests/common/TempDirectory.h"

namespace {

// The start of a PNG file: signature and IHDR chunk of a 48 x 32 image.
const std::string kPNGHeader("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x30\0\0\0\x20\x08\x06\0\0\0",
                             29);

// Goes from path to file URL to image; the result is null when the file cannot be read as an
// image.
Owned<NSImage*> ImageAt(const std::string& path) {
  return NSImage::initWithContentsOfURL(
      CFURLCreateWithFileSystemPath(CFStringCreateWithUTF8(path), kCFURLPOSIXPathStyle, false));
}

TEST(NSImage, ReadsKnownFormatsAndTheirSize) {
  TempDirectory folder;
  struct {
    const char* name;
    std::string bytes;
    NSSize size;
  } cases[] = {
      {"icon.png", kPNGHeader, {48, 32}},
      {"icon.gif", std::string("GIF89a\x10\0\x08\0", 10), {16, 8}},
      {"icon.jpg", "\xff\xd8\xff\xe0 rest", {0, 0}},
  };
  // The GIF stores its size low byte first, so 10 00 08 00 gives 16 x 8. The JPEG is recognised by
  // its start but holds no size, which gives 0 x 0 and not null.
  for (const auto& c : cases) {
    const std::string path = folder.write(c.name, c.bytes);
    Owned<NSImage*> image = ImageAt(path);
    ASSERT_TRUE(image) << c.name;
    EXPECT_EQ(image->size().width, c.size.width) << c.name;
    EXPECT_EQ(image->size().height, c.size.height) << c.name;
    EXPECT_EQ(image->path(), path);
    EXPECT_EQ(image->bytes().size(), c.bytes.size());
  }
}

TEST(NSImage, GivesNullForWhatIsNoReadableImage) {
  TempDirectory folder;
  // The cut PNG keeps its 8-byte signature but ends at byte 14, before the width, which starts at
  // byte 16.
  const std::string cases[] = {
      folder.path() + "/missing.png",
      folder.write("text.png", "not an image"),
      folder.write("empty.png", ""),
      folder.write("cut.png", kPNGHeader.substr(0, 14)),
      folder.path(),
  };
  for (const std::string& path : cases) EXPECT_FALSE(ImageAt(path)) << path;
  EXPECT_FALSE(NSImage::initWithContentsOfURL(nullptr));
}

TEST(NSImage, ViewsRetainTheImageTheyShow) {
  TempDirectory folder;
  Owned<NSImage*> image = ImageAt(folder.write("icon.png", kPNGHeader));
  ASSERT_TRUE(image);
  auto imageView = NSCreate<NSImageView>();
  auto button = NSCreate<NSButton>();
  imageView->setImage(image);
  button->setImage(image);
  EXPECT_EQ(imageView->image(), image.get());
  // One reference here and one in each of the two views; clearing one view brings the count down
  // to 2.
  EXPECT_EQ(CFGetRetainCount(image.get()), 3);
  imageView->setImage(nullptr);
  EXPECT_EQ(imageView->image(), nullptr);
  EXPECT_EQ(CFGetRetainCount(image.get()), 2);
}

}  // namespace

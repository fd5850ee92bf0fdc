/*
 * Checks reading a file URL's contents into a data object, and converting between POSIX paths and
 * URLs. The read tests share a fixture that owns a temporary directory and turns paths into URLs;
 * they write a file, close it so the bytes reach the disk, then read it back and compare. The
 * failure cases check the return value, the error code and the data output together. The path
 * tests touch no files and work on URL objects alone.
 */
#include "host/cf/CFURL.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/common/TempDirectory.h"

namespace {

class CFURLResource : public testing::Test {
 protected:
  // The URL is never marked as a directory, even when the path names one, so the read itself has
  // to find that out.
  Owned<CFURLRef> urlFor(const std::string& path) {
    return CFURLCreateWithFileSystemPath(CFStringCreateWithUTF8(path), kCFURLPOSIXPathStyle, false);
  }
  // Must stay declared before dir_, whose initializer calls path() on it.
  TempDirectory folder_;
  const std::string dir_ = folder_.path();
};

TEST_F(CFURLResource, ReadsARegularFile) {
  std::FILE* file = std::fopen((dir_ + "/file").c_str(), "wb");
  ASSERT_NE(file, nullptr);
  // The count is explicit because of the NUL in the middle: a length of 3 with 'b' at index 2
  // shows the read does not stop there.
  std::fwrite("a\0b", 1, 3, file);
  std::fclose(file);
  Owned<CFDataRef> data;
  // Starts nonzero so that the 0 below proves the call wrote it.
  SInt32 error = -1;
  ASSERT_TRUE(CFURLCreateDataAndPropertiesFromResource(urlFor(dir_ + "/file"), &data, nullptr,
                                                       nullptr, &error));
  EXPECT_EQ(error, 0);
  ASSERT_EQ(CFDataGetLength(data), 3);
  EXPECT_EQ(CFDataGetBytePtr(data)[2], 'b');
}

// The read stops at the size the file reports when it comes up short there,
// and reads on past it when the file has more: files of every size around
// the old read chunk, and a file that reports no size at all.
TEST_F(CFURLResource, ReadsEveryByteWhateverTheFileReportsOfItsSize) {
  for (size_t size :
       {size_t{0}, size_t{1}, size_t{8191}, size_t{8192}, size_t{8193}, size_t{100000}}) {
    SCOPED_TRACE(size);
    std::string bytes(size, '\0');
    // Neighbouring bytes differ, so lost or shifted data shows: 3, 10, 17, up to 255 at index 36,
    // then wrapping to 6 at index 37.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + 3);
    const std::string path = dir_ + "/sized";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    Owned<CFDataRef> data;
    ASSERT_TRUE(
        CFURLCreateDataAndPropertiesFromResource(urlFor(path), &data, nullptr, nullptr, nullptr));
    EXPECT_EQ(std::string(data->bytes().begin(), data->bytes().end()), bytes);
  }
  // A regular file whose size reads as 0 but that has text.
  Owned<CFDataRef> status;
  ASSERT_TRUE(CFURLCreateDataAndPropertiesFromResource(urlFor("/proc/self/status"), &status,
                                                       nullptr, nullptr, nullptr));
  const std::string text(status->bytes().begin(), status->bytes().end());
  // rfind from position 0 can match only at the start, making this a prefix check; the final
  // newline below shows the end was reached too.
  EXPECT_EQ(text.rfind("Name:", 0), 0u);
  EXPECT_NE(text.find("\nPid:"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
}

TEST_F(CFURLResource, FailuresGiveNoDataAndAnErrorCode) {
  struct Case {
    std::string path;
    SInt32 error;
  } cases[] = {
      {dir_ + "/missing", kCFURLResourceNotFoundError},
      {dir_ + "/missing/below", kCFURLResourceNotFoundError},
      {dir_, kCFURLUnknownError},  // a directory is no file to read
      {"/dev/zero", kCFURLUnknownError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Starts non-null so that the check below proves a failed read clears the caller's old data.
    Owned<CFDataRef> data = CFDataCreate(nullptr, 0);
    SInt32 error = 0;
    EXPECT_FALSE(
        CFURLCreateDataAndPropertiesFromResource(urlFor(c.path), &data, nullptr, nullptr, &error));
    EXPECT_EQ(error, c.error);
    EXPECT_FALSE(data);
  }
  Owned<CFDataRef> data;
  SInt32 error = 0;
  EXPECT_FALSE(CFURLCreateDataAndPropertiesFromResource(nullptr, &data, nullptr, nullptr, &error));
  EXPECT_EQ(error, kCFURLImproperArgumentsError);
  EXPECT_FALSE(
      CFURLCreateDataAndPropertiesFromResource(urlFor(dir_), nullptr, nullptr, nullptr, nullptr));
}

TEST(CFURLPath, RoundTripsPOSIXPaths) {
  auto url = CFURLCreateWithFileSystemPath(CFSTR("/Library/Printers/"), kCFURLPOSIXPathStyle, true);
  ASSERT_TRUE(url);
  EXPECT_TRUE(url->isDirectory());
  EXPECT_EQ(CFStringGetUTF8(CFURLCopyFileSystemPath(url, kCFURLPOSIXPathStyle)),
            "/Library/Printers");
  // The path is 18 bytes with its trailing slash, which this form keeps, so 19 are needed with the
  // terminator.
  UInt8 buffer[32];
  ASSERT_TRUE(CFURLGetFileSystemRepresentation(url, true, buffer, sizeof buffer));
  EXPECT_STREQ(reinterpret_cast<char*>(buffer), "/Library/Printers/");
  EXPECT_FALSE(CFURLGetFileSystemRepresentation(url, true, buffer, 18));  // no room for NUL

  // The root's only slash is also its trailing one and must survive the stripping seen above.
  auto root = CFURLCreateFromFileSystemRepresentation(reinterpret_cast<const UInt8*>("/"), 1, true);
  EXPECT_EQ(CFStringGetUTF8(CFURLCopyFileSystemPath(root, kCFURLPOSIXPathStyle)), "/");
  EXPECT_TRUE(CFEqual(
      url, CFURLCreateWithFileSystemPath(CFSTR("/Library/Printers/"), kCFURLPOSIXPathStyle, true)));

  EXPECT_FALSE(CFURLCreateWithFileSystemPath(CFSTR(""), kCFURLPOSIXPathStyle, false));
  EXPECT_FALSE(CFURLCreateWithFileSystemPath(nullptr, kCFURLPOSIXPathStyle, false));
  EXPECT_FALSE(CFURLCreateWithFileSystemPath(CFSTR("/a"), static_cast<CFURLPathStyle>(1), false));
  EXPECT_FALSE(CFURLCreateFromFileSystemRepresentation(nullptr, 4, false));
  EXPECT_FALSE(CFURLCopyFileSystemPath(nullptr, kCFURLPOSIXPathStyle));
}

}  // namespace

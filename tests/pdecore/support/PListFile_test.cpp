/*
 * Checks that property lists are read from a path with the requested mutability, and that bad
 * input gives null. The fixture writes each sample into a temporary directory and returns its path
 * as a CFString, which the tests hand to the readers.
 */
#include "pdecore/support/PListFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/common/TempDirectory.h"

namespace {

// The dictionary nested under "Postcard" lets a test check mutability below the root as well.
const char kPapersXML[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>Postcard</key>
  <dict><key>name</key><string>Postcard</string><key>width</key><real>283.5</real></dict>
</dict>
</plist>
)";

class PListFile : public testing::Test {
 protected:
  Owned<CFStringRef> write(const char* name, std::string_view bytes) {
    return CFStringCreateWithUTF8(folder_.write(name, std::string(bytes)));
  }
  TempDirectory folder_;
  // Initialised from folder_, so it has to stay declared after it.
  const std::string dir_ = folder_.path();
};

TEST_F(PListFile, ReadsAFileWithTheAskedMutability) {
  auto path = write("papers.plist", kPapersXML);
  auto immutable = MyPListCreateDictionaryFromPath(path);
  ASSERT_EQ(CFGetTypeID(immutable), CFDictionaryGetTypeID());
  CFTypeRef paper =
      CFDictionaryGetValue(static_cast<CFDictionaryRef>(immutable.get()), CFSTR("Postcard"));
  EXPECT_TRUE(CFEqual(CFDictionaryGetValue(static_cast<CFDictionaryRef>(paper), CFSTR("name")),
                      CFSTR("Postcard")));
  EXPECT_EQ(CFDictionaryGetMutable(immutable), nullptr);
  EXPECT_EQ(CFDictionaryGetMutable(paper), nullptr);

  auto mutableRoot = MyPListCreateDictionaryMutableFromPath(path);
  ASSERT_NE(CFDictionaryGetMutable(mutableRoot), nullptr);
  // The nested dictionary must be mutable too; a mutable copy of the root alone would fail here.
  EXPECT_NE(CFDictionaryGetMutable(CFDictionaryGetValue(
                static_cast<CFDictionaryRef>(mutableRoot.get()), CFSTR("Postcard"))),
            nullptr);
  EXPECT_TRUE(CFEqual(immutable, mutableRoot));
}

TEST_F(PListFile, RootNeedNotBeADictionary) {
  // The root is an array although the function's name says dictionary, so a caller has to check
  // the type before casting.
  auto path = write("list.plist", "<plist><array><string>A4</string></array></plist>");
  auto root = MyPListCreateDictionaryFromPath(path);
  EXPECT_EQ(CFGetTypeID(root), CFArrayGetTypeID());
}

TEST_F(PListFile, MissingUnreadableOrMalformedGivesNull) {
  // Half of the array's size leaves out the closing tags, so the document is incomplete.
  std::string cut(kPapersXML, sizeof kPapersXML / 2);
  Owned<CFStringRef> paths[] = {
      write("empty.plist", ""),     write("text.plist", "name=Postcard\n"),
      write("cut.plist", cut),      CFStringCreateWithUTF8(dir_ + "/missing.plist"),
      CFStringCreateWithUTF8(dir_),  // a directory
      CFStringCreateWithUTF8(""),
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(CFStringGetUTF8(path));
    EXPECT_FALSE(MyPListCreateDictionaryFromPath(path));
    EXPECT_FALSE(MyPListCreateFromPathString(path, kCFPropertyListMutableContainers));
  }
  EXPECT_FALSE(MyPListCreateDictionaryMutableFromPath(nullptr));

  if (geteuid() != 0) {  // root reads every file whatever its mode
    auto locked = write("locked.plist", kPapersXML);
    // Mode 0 takes away the owner's read permission: the file exists and its content is well
    // formed, so it is the reading that fails.
    chmod(CFStringGetUTF8(locked).c_str(), 0);
    EXPECT_FALSE(MyPListCreateDictionaryFromPath(locked));
  }
}

}  // namespace

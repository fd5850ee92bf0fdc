#include "pdecore/support/PListFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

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
  void SetUp() override {
    char pattern[] = "/tmp/plistfile-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    for (const auto& file : files_) std::remove(file.c_str());
    rmdir(dir_.c_str());
  }
  Owned<CFStringRef> write(const char* name, std::string_view bytes) {
    std::string path = dir_ + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    files_.push_back(path);
    return CFStringCreateWithUTF8(path);
  }
  std::string dir_;
  std::vector<std::string> files_;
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
  EXPECT_NE(CFDictionaryGetMutable(CFDictionaryGetValue(
                static_cast<CFDictionaryRef>(mutableRoot.get()), CFSTR("Postcard"))),
            nullptr);
  EXPECT_TRUE(CFEqual(immutable, mutableRoot));
}

TEST_F(PListFile, RootNeedNotBeADictionary) {
  auto path = write("list.plist", "<plist><array><string>A4</string></array></plist>");
  auto root = MyPListCreateDictionaryFromPath(path);
  EXPECT_EQ(CFGetTypeID(root), CFArrayGetTypeID());
}

TEST_F(PListFile, MissingUnreadableOrMalformedGivesNull) {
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
    chmod(CFStringGetUTF8(locked).c_str(), 0);
    EXPECT_FALSE(MyPListCreateDictionaryFromPath(locked));
  }
}

}  // namespace

/*
 * Builds small bundle folders on disk and checks how NSBundle opens them, finds resources and
 * localized text, and refuses executables that lie outside. The fixture's info_ becomes Info.plist
 * when makeBundleFolder runs, so a test must change it before making the bundle. The current
 * language is held by the class and not by a bundle, so tests that set it have to put it back.
 * Bundle pointers are plain and not owned by the tests.
 */
#include "host/foundation/NSBundle.h"

#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <filesystem>
#include <map>

#include "host/foundation/NSLog.h"
#include "support/ScopedEnvironment.h"
#include "tests/common/TempDirectory.h"

namespace {

Owned<CFDictionaryRef> Dictionary(const std::map<std::string, std::string>& entries) {
  Owned<CFMutableDictionaryRef> dictionary = CFDictionaryCreateMutable();
  // The key and value made here are released when the statement ends, so the dictionary has to
  // keep its own references.
  for (const auto& [key, value] : entries)
    CFDictionarySetValue(dictionary, CFStringCreateWithUTF8(key).get(),
                         CFStringCreateWithUTF8(value).get());
  return dictionary;
}

// Bundle folders in a temporary directory, each with an Info.plist,
// localized strings in English (the development region) and German, and a
// view resource.
class BundleTest : public testing::Test {
 protected:
  void SetUp() override {
    // Stops before a test could write to a path that starts from an empty folder name.
    ASSERT_FALSE(dir_.path().empty());
    info_ = {{"CFBundleIdentifier", "com.example.test.Strings"},
             {"CFBundleExecutable", "Strings.so"},
             {"CFBundleDevelopmentRegion", "en"}};
  }
  // The setting outlives the test, and the next one may expect the language to come from the
  // environment.
  void TearDown() override { NSBundle::setCurrentLanguage(nullptr); }

  // Returns the full path, while the writes take names relative to dir_. The tables are uneven on
  // purpose: German lacks Jog and has no Summary table, so those lookups must reach English.
  // Calling this with a new name gives a separate bundle with the same identifier.
  std::string makeBundleFolder(const std::string& name) {
    const std::string contents = name + "/Contents/";
    dir_.writePropertyList(contents + "Info.plist", Dictionary(info_));
    dir_.writePropertyList(contents + "Resources/en.lproj/Localizable.strings",
                           Dictionary({{"PDETitle", "Finishing"}, {"Jog", "Offset"}}));
    dir_.writePropertyList(contents + "Resources/de.lproj/Localizable.strings",
                           Dictionary({{"PDETitle", "Endbearbeitung"}}));
    dir_.writePropertyList(contents + "Resources/en.lproj/Summary.strings",
                           Dictionary({{"PDETitle", "Finishing summary"}}));
    dir_.write(contents + "Resources/FinishingPDE.view.plist", "<plist/>");
    return dir_.path() + "/" + name;
  }
  NSBundle* makeBundle(const std::string& name) {
    return NSBundle::bundleWithPath(CFStringCreateWithUTF8(makeBundleFolder(name)));
  }

  TempDirectory dir_;
  std::map<std::string, std::string> info_;
};

TEST_F(BundleTest, LocalizedStringsFallBackToTheDevelopmentRegion) {
  NSBundle* bundle = makeBundle("Strings.plugin");
  ASSERT_NE(nullptr, bundle);

  // A key is sought in the current language, then in the development region, then value is used.
  // An empty value counts as none and gives null. A table name that holds a path is refused,
  // although ../de.lproj/Localizable would lead from the English folder to a file that exists.
  struct Case {
    const char* language;
    const char* key;
    const char* value;
    const char* table;
    const char* expected;  // null: no text
  } cases[] = {
      {"de", "PDETitle", nullptr, nullptr, "Endbearbeitung"},
      {"de", "Jog", nullptr, nullptr, "Offset"},  // not in German: English
      {"en", "PDETitle", nullptr, nullptr, "Finishing"},
      {"fr", "PDETitle", nullptr, nullptr, "Finishing"},  // no French table at all
      {"de", "Missing", nullptr, nullptr, nullptr},
      {"de", "Missing", "", nullptr, nullptr},
      {"de", "Missing", "Fallback", nullptr, "Fallback"},
      {"de", "PDETitle", nullptr, "Summary", "Finishing summary"},
      {"de", "PDETitle", nullptr, "", "Endbearbeitung"},  // empty table: the default
      {"de", "PDETitle", nullptr, "../de.lproj/Localizable", nullptr},
      {"../en.lproj", "PDETitle", nullptr, nullptr, "Finishing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.key);
    NSBundle::setCurrentLanguage(CFStringCreateWithUTF8(c.language));
    // The strings made inside the arguments live until the call returns, so passing their bare
    // pointers is enough.
    Owned<CFStringRef> text = bundle->localizedStringForKey(
        CFStringCreateWithUTF8(c.key), c.value ? CFStringCreateWithUTF8(c.value).get() : nullptr,
        c.table ? CFStringCreateWithUTF8(c.table).get() : nullptr);
    // No text is checked as a null pointer, so an empty string would not pass for it.
    if (c.expected)
      EXPECT_EQ(c.expected, CFStringGetUTF8(text));
    else
      EXPECT_EQ(nullptr, text.get());
  }
  EXPECT_EQ(nullptr, bundle->localizedStringForKey(nullptr, nullptr, nullptr).get());
}

TEST_F(BundleTest, MissingDevelopmentRegionMeansEnglish) {
  // Has to come before makeBundle, which writes info_ to disk. There is no ja folder either, so
  // English can be reached only as the default region.
  info_.erase("CFBundleDevelopmentRegion");
  NSBundle* bundle = makeBundle("NoRegion.plugin");
  ASSERT_NE(nullptr, bundle);
  NSBundle::setCurrentLanguage(CFSTR("ja"));
  EXPECT_EQ("Offset",
            CFStringGetUTF8(bundle->localizedStringForKey(CFSTR("Jog"), nullptr, nullptr)));
}

TEST_F(BundleTest, OpeningAndFindingBundles) {
  dir_.write("NoInfo.plugin/Contents/Resources/FinishingPDE.view.plist", "<plist/>");
  EXPECT_EQ(nullptr,
            NSBundle::bundleWithPath(CFStringCreateWithUTF8(dir_.path() + "/NoInfo.plugin")));
  dir_.write("BadInfo.plugin/Contents/Info.plist", "not a property list");
  EXPECT_EQ(nullptr,
            NSBundle::bundleWithPath(CFStringCreateWithUTF8(dir_.path() + "/BadInfo.plugin")));
  EXPECT_EQ(nullptr, NSBundle::bundleWithPath(CFSTR("/nonexistent/Bundle.plugin")));
  EXPECT_EQ(nullptr, NSBundle::bundleWithPath(nullptr));

  const std::string path = makeBundleFolder("Found.plugin");
  NSBundle* bundle = NSBundle::bundleWithPath(CFStringCreateWithUTF8(path));
  ASSERT_NE(nullptr, bundle);
  // A different spelling of the same path must lead to the bundle already open, not to a second
  // one.
  EXPECT_EQ(bundle, NSBundle::bundleWithPath(CFStringCreateWithUTF8(path + "/./")));
  EXPECT_EQ(bundle, NSBundle::bundleWithIdentifier(CFSTR("com.example.test.Strings")));
  EXPECT_EQ(nullptr, NSBundle::bundleWithIdentifier(CFSTR("com.example.test.Unknown")));
  EXPECT_TRUE(CFEqual(CFSTR("Strings.so"),
                      CFDictionaryGetValue(bundle->infoDictionary(), CFSTR("CFBundleExecutable"))));
  // Opening a bundle reads its Info.plist but does not load its code.
  EXPECT_FALSE(bundle->isLoaded());
  EXPECT_EQ(nullptr, bundle->createPrincipalObject().get());

  EXPECT_EQ(path + "/Contents/Resources/FinishingPDE.view.plist",
            CFStringGetUTF8(bundle->pathForResource(CFSTR("FinishingPDE"), CFSTR("view.plist"))));
  EXPECT_EQ(nullptr, bundle->pathForResource(CFSTR("ImageLayoutPDE"), CFSTR("view.plist")).get());
  // Contents/Info.plist does exist one level above Resources, so it is the name that gets refused
  // and not a missing file.
  EXPECT_EQ(nullptr, bundle->pathForResource(CFSTR("../Info"), CFSTR("plist")).get());
}

TEST_F(BundleTest, ExecutableMustStayInsideTheBundle) {
  // A real shared object outside the bundle, so that only the checks keep
  // it from loading.
  const std::string outside = dir_.path() + "/outside.so";
  std::filesystem::copy_file(PDE_BINARY_DIR "/lib/libhost.so", outside);
  utsname system{};
  ASSERT_EQ(0, uname(&system));
  const std::string archDir = std::string("/Contents/") + system.machine + "-linux/";
  // The executable is looked up in a folder such as Exe0.plugin/Contents/x86_64-linux, so three
  // steps up reach outside.so beside the bundle. The row that starts with sub needs a fourth step
  // to undo sub first.
  const char* executables[] = {
      "",
      "/lib/x86_64-linux-gnu/libc.so.6",
      "../../../outside.so",
      "sub/../../../../outside.so",
      "Missing.so",
      "Link.so",     // a symbolic link that leads out
      "Garbage.so",  // inside, but no shared object
  };
  // Each case gets a folder of its own, since opening the same path again gives back the bundle
  // already open.
  int index = 0;
  for (const char* executable : executables) {
    SCOPED_TRACE(executable);
    info_["CFBundleExecutable"] = executable;
    const std::string folder = makeBundleFolder("Exe" + std::to_string(index++) + ".plugin");
    // write wants a name relative to dir_, so the folder's prefix and its slash are cut off. It
    // runs before the link is made because create_symlink does not create missing parent folders.
    dir_.write(folder.substr(dir_.path().size() + 1) + archDir + "Garbage.so", "no shared object");
    std::filesystem::create_symlink(outside, folder + archDir + "Link.so");
    NSBundle* bundle = NSBundle::bundleWithPath(CFStringCreateWithUTF8(folder));
    ASSERT_NE(nullptr, bundle);
    // Begins after the bundle is open, so the single line counted below comes from load.
    SystemLogCapture log;
    EXPECT_FALSE(bundle->load());
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_EQ(1u, log.lines().size());
  }
}

TEST(CurrentLanguage, ComesFromTheHostElseTheLocale) {
  // LC_ALL comes before LC_MESSAGES, and that before LANG. An empty value counts as unset, but
  // POSIX is a value: it ends the search and means English, even with LANG at de_DE. The language
  // is what stands before the underscore, so de_DE.UTF-8 gives de.
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
  } cases[] = {
      {"de_DE.UTF-8", "fr_FR", "it_IT", "de"}, {"", "fr_FR.UTF-8", "it_IT", "fr"},
      {nullptr, nullptr, "ja_JP.UTF-8", "ja"}, {nullptr, nullptr, "C.UTF-8", "en"},
      {"POSIX", nullptr, "de_DE", "en"},  // the first one set decides
      {nullptr, nullptr, nullptr, "en"},
  };
  for (const Case& c : cases) {
    ScopedEnvironment environment;
    environment.set("LC_ALL", c.lcAll);
    environment.set("LC_MESSAGES", c.lcMessages);
    environment.set("LANG", c.lang);
    EXPECT_EQ(c.expected, CFStringGetUTF8(NSBundle::currentLanguage()));
  }
  ScopedEnvironment environment;
  environment.set("LC_ALL", "de_DE.UTF-8");
  // A language set by the host wins over the environment; setting null below hands the choice back
  // to LC_ALL and leaves nothing behind for other tests.
  NSBundle::setCurrentLanguage(CFSTR("fr"));
  EXPECT_EQ("fr", CFStringGetUTF8(NSBundle::currentLanguage()));
  NSBundle::setCurrentLanguage(nullptr);
  EXPECT_EQ("de", CFStringGetUTF8(NSBundle::currentLanguage()));
}

}  // namespace

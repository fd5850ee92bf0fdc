/*
 * Checks the reported system version and the lookup of the user's preferences folder. The version
 * stays as set until it is set again, so the test that changes it puts the default back. The
 * folder tests point the environment at a temporary directory, so that the results depend on the
 * folders made there and not on the user's own.
 */
#include "host/foundation/SystemServices.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/ScopedEnvironment.h"
#include "tests/common/TempDirectory.h"

namespace {

TEST(Gestalt, SystemVersionCanBeSetByTests) {
  long version = 0;
  ASSERT_EQ(noErr, Gestalt(gestaltSystemVersion, &version));
  // Expects the version before any HostSetSystemVersion call, so a test that left another value
  // behind would break this one.
  EXPECT_EQ(0x1068, version);

  HostSetSystemVersion(0x1039);
  ASSERT_EQ(noErr, Gestalt(gestaltSystemVersion, &version));
  EXPECT_EQ(0x1039, version);
  HostSetSystemVersion(kHostDefaultSystemVersion);

  // Starting from 7 shows that an unknown selector also clears the result to 0.
  version = 7;
  EXPECT_EQ(gestaltUndefSelectorErr, Gestalt(0x71756172 /* 'quar' */, &version));
  EXPECT_EQ(0, version);
  EXPECT_EQ(paramErr, Gestalt(gestaltSystemVersion, nullptr));
}

TEST(PreferencesFolder, FollowsTheXDGRules) {
  TempDirectory dir;
  const std::string config = dir.path() + "/config";
  const std::string home = dir.path() + "/home";
  std::filesystem::create_directories(config);
  std::filesystem::create_directories(home + "/.config");
  const std::string relative = "relative/config";

  // A null, empty or relative XDG_CONFIG_HOME falls back to .config under HOME. With no usable
  // HOME either, the lookup fails.
  struct Case {
    const char* xdgConfigHome;
    const char* home;
    OSErr status;
    std::string path;
  } cases[] = {
      {config.c_str(), home.c_str(), noErr, config},
      {nullptr, home.c_str(), noErr, home + "/.config"},
      {"", home.c_str(), noErr, home + "/.config"},
      {relative.c_str(), home.c_str(), noErr, home + "/.config"},  // relative: ignored
      {nullptr, nullptr, fnfErr, ""},
      {nullptr, "", fnfErr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ScopedEnvironment environment;
    environment.set("XDG_CONFIG_HOME", c.xdgConfigHome);
    environment.set("HOME", c.home);
    // The old path shows that a failed lookup empties the result instead of leaving it as it was.
    FSRef folder{"stale"};
    EXPECT_EQ(c.status,
              FSFindFolder(kUserDomain, kPreferencesFolderType, kDontCreateFolder, &folder));
    EXPECT_EQ(c.path, folder.path);
  }
}

TEST(PreferencesFolder, CreatedOnlyWhenAskedFor) {
  TempDirectory dir;
  ScopedEnvironment environment;
  environment.set("XDG_CONFIG_HOME", nullptr);
  environment.set("HOME", dir.path().c_str());
  const std::string expected = dir.path() + "/.config";

  FSRef folder;
  // The temporary home has no .config yet, and a lookup that may not create it must leave the disk
  // unchanged.
  EXPECT_EQ(fnfErr, FSFindFolder(kUserDomain, kPreferencesFolderType, kDontCreateFolder, &folder));
  EXPECT_FALSE(std::filesystem::exists(expected));

  ASSERT_EQ(noErr, FSFindFolder(kUserDomain, kPreferencesFolderType, kCreateFolder, &folder));
  EXPECT_EQ(expected, folder.path);
  EXPECT_TRUE(std::filesystem::is_directory(expected));

  Owned<CFURLRef> url = CFURLCreateFromFSRef(&folder);
  EXPECT_EQ(expected, CFStringGetUTF8(CFURLCopyFileSystemPath(url, kCFURLPOSIXPathStyle)));
  EXPECT_EQ(nullptr, CFURLCreateFromFSRef(nullptr).get());

  // The folder exists by now, so these two failures come from the domain and the folder type, not
  // from a missing directory.
  EXPECT_EQ(fnfErr, FSFindFolder(0, kPreferencesFolderType, kDontCreateFolder, &folder));
  EXPECT_EQ(fnfErr, FSFindFolder(kUserDomain, 0x74656d70 /* 'temp' */, kDontCreateFolder, &folder));
  EXPECT_EQ(paramErr,
            FSFindFolder(kUserDomain, kPreferencesFolderType, kDontCreateFolder, nullptr));
}

}  // namespace

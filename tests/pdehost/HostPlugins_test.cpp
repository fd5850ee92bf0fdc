// Loading the plug-in folder: every *.plugin bundle in it, a broken one
// skipped with a message, a folder that cannot be opened a failure.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/HostRun.h"

namespace {

namespace fs = std::filesystem;

TEST(HostPlugins, BrokenBundleIsSkippedAndTheOthersLoad) {
  ScratchDir scratch;
  fs::path folder = scratch.file("PlugIns");
  fs::create_directories(folder / "Broken.plugin/Contents");
  for (const char* name : {"FinishingPDE.plugin", "ImageLayoutPDE.plugin"})
    fs::create_directory_symlink(fs::path(PDE_PLUGIN_DIR) / name, folder / name);

  HostRun run = RunHost({"--plugins", folder.string(), "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("skipping plug-in " + (folder / "Broken.plugin").string()),
            std::string::npos)
      << run.err;
  EXPECT_EQ(ParseState(run)["panels"].size(), 2u);
}

// A folder that does not exist is refused (see the refusal tests); one that
// is there but cannot be opened is a failure. A link to itself cannot be
// opened by anyone, root included.
TEST(HostPlugins, FolderThatCannotBeOpenedIsAFailure) {
  ScratchDir scratch;
  std::string folder = scratch.file("PlugIns");
  fs::create_directory_symlink("PlugIns", folder);
  std::string saved = scratch.file("saved.plist");
  HostRun run = RunHost({"--plugins", folder, "--save", saved});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot read plug-in folder " + folder), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(saved));
}

// A panel whose view resource is missing or damaged shows nothing: the
// system log says which resource and why.
TEST(HostPlugins, ViewResourceThatCannotBeLoadedIsLogged) {
  ScratchDir scratch;
  fs::path folder = scratch.file("PlugIns");
  fs::copy(PDE_PLUGIN_DIR, folder, fs::copy_options::recursive);
  fs::path finishing = folder / "FinishingPDE.plugin/Contents/Resources/FinishingPDE.view.plist";
  fs::path imageLayout =
      folder / "ImageLayoutPDE.plugin/Contents/Resources/ImageLayoutPDE.view.plist";
  fs::remove(finishing);
  scratch.write("PlugIns/FinishingPDE.plugin/Contents/Resources/FinishingPDE.view.plist",
                "not a view\n");
  fs::remove(imageLayout);

  HostRun run = RunHost({"--plugins", folder.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("pdehost: system log: Could not load the view resource " +
                         finishing.string() + ": "),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("pdehost: system log: Could not load the view resource "
                         "ImageLayoutPDE.view.plist: the bundle " +
                         (folder / "ImageLayoutPDE.plugin").string() + " has none"),
            std::string::npos)
      << run.err;
}

}  // namespace

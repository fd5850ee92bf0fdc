// The tree builds in layers. At the top: the host platform knows no other
// folder; the core and the panels build on the host; the dialog library
// knows the host only (it reaches the panels as bundles); the front ends
// build on the dialog and the host. Inside the core, every layer includes
// headers of its own layer and of the layers below only.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = PDE_SOURCE_DIR;

// The first folder of each project include ("#include "host/cf/CFString.h""
// gives "host", and the folder below it as the second).
struct Include {
  std::string top;
  std::string second;
  std::string line;
};

std::vector<Include> IncludesOf(const fs::path& file) {
  std::vector<Include> includes;
  std::ifstream in(file);
  const std::string prefix = "#include \"";
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(prefix, 0) != 0) continue;
    std::string path = line.substr(prefix.size(), line.find('"', prefix.size()) - prefix.size());
    size_t slash = path.find('/');
    if (slash == std::string::npos) continue;  // a header beside the file
    size_t next = path.find('/', slash + 1);
    includes.push_back({path.substr(0, slash),
                        next == std::string::npos ? "" : path.substr(slash + 1, next - slash - 1),
                        line});
  }
  return includes;
}

std::vector<fs::path> SourcesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string extension = entry.path().extension().string();
    if (extension == ".cpp" || extension == ".h") files.push_back(entry.path());
  }
  return files;
}

TEST(TopLevelLayers, EachFolderIncludesOnlyTheFoldersItBuildsOn) {
  const std::map<std::string, std::set<std::string>> allowed = {
      {"host", {"host"}},
      {"pdecore", {"host", "pdecore"}},
      {"panels", {"host", "pdecore", "panels"}},
      {"dialog", {"host", "dialog"}},
      {"pdehost", {"host", "dialog", "pdehost"}},
      {"pdedialog", {"host", "dialog", "pdedialog"}},
  };
  for (const auto& [folder, known] : allowed) {
    const std::vector<fs::path> files = SourcesBelow(kSource / folder);
    EXPECT_FALSE(files.empty()) << folder;
    for (const fs::path& file : files)
      for (const Include& include : IncludesOf(file))
        EXPECT_TRUE(known.count(include.top))
            << fs::relative(file, kSource) << " (" << folder << ") includes " << include.line;
  }
}

TEST(CoreLayers, EachLayerIncludesOnlyItselfAndTheLayersBelow) {
  const std::vector<std::string> layers = {"support", "ppd",         "controls",
                                           "session", "constraints", "binding"};
  auto index = [&](const std::string& name) {
    auto found = std::find(layers.begin(), layers.end(), name);
    return found == layers.end() ? -1 : int(found - layers.begin());
  };
  for (const std::string& layer : layers) {
    const std::vector<fs::path> files = SourcesBelow(kSource / "pdecore" / layer);
    EXPECT_FALSE(files.empty()) << layer;
    for (const fs::path& file : files)
      for (const Include& include : IncludesOf(file)) {
        if (include.top != "pdecore") continue;
        EXPECT_GE(index(include.second), 0) << file.filename() << ": " << include.line;
        EXPECT_LE(index(include.second), index(layer))
            << file.filename() << " (" << layer << ") includes " << include.line;
      }
  }
}

}  // namespace

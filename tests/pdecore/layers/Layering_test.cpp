// The core's layers build on one another in one order: every file of a
// layer includes headers of its own layer and of the layers below only.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kLayers = {"support", "ppd",         "controls",
                                          "session", "constraints", "binding"};

int LayerIndex(const std::string& name) {
  auto found = std::find(kLayers.begin(), kLayers.end(), name);
  return found == kLayers.end() ? -1 : int(found - kLayers.begin());
}

TEST(CoreLayers, EachLayerIncludesOnlyItselfAndTheLayersBelow) {
  const std::filesystem::path core = std::filesystem::path(PDE_SOURCE_DIR) / "pdecore";
  const std::string prefix = "#include \"pdecore/";
  int files = 0;
  for (const std::string& layer : kLayers) {
    for (const auto& file : std::filesystem::directory_iterator(core / layer)) {
      ++files;
      std::ifstream in(file.path());
      std::string line;
      while (std::getline(in, line)) {
        if (line.rfind(prefix, 0) != 0) continue;
        const std::string included =
            line.substr(prefix.size(), line.find('/', prefix.size()) - prefix.size());
        EXPECT_LE(LayerIndex(included), LayerIndex(layer))
            << file.path().filename() << " (" << layer << ") includes " << included;
        EXPECT_GE(LayerIndex(included), 0) << file.path().filename() << ": " << line;
      }
    }
  }
  EXPECT_GT(files, 0);
}

}  // namespace

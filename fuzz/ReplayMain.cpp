// Replays corpus files through a fuzz target without libFuzzer: each
// argument is a file or a folder whose regular files are run in name order.
// A target that finds a fault aborts, so reaching the end means every input
// passed.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "fuzz/FuzzTarget.h"

namespace fs = std::filesystem;

namespace {

bool ReplayFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "replay: cannot read %s\n", path.c_str());
    return false;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  std::fprintf(stderr, "replay: %s (%zu bytes)\n", path.c_str(), bytes.size());
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <file or folder>...\n", argv[0]);
    return 2;
  }
  bool ok = true;
  std::vector<fs::path> files;
  for (int i = 1; i < argc; ++i) {
    std::error_code error;
    fs::path path = argv[i];
    if (!fs::is_directory(path, error)) {
      files.push_back(path);
      continue;
    }
    std::vector<fs::path> folder;
    for (const fs::directory_entry& entry : fs::directory_iterator(path, error))
      if (entry.is_regular_file()) folder.push_back(entry.path());
    if (error) {
      std::fprintf(stderr, "replay: cannot list %s\n", path.c_str());
      ok = false;
    }
    std::sort(folder.begin(), folder.end());
    files.insert(files.end(), folder.begin(), folder.end());
  }
  for (const fs::path& file : files) ok = ReplayFile(file) && ok;
  std::fprintf(stderr, "replay: %zu inputs\n", files.size());
  // An empty corpus is a mistake in the build, not a pass.
  return ok && !files.empty() ? 0 : 1;
}

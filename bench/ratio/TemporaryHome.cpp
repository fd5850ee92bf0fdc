#include "bench/ratio/TemporaryHome.h"

#include <cstdlib>
#include <filesystem>

TemporaryHome::TemporaryHome() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pde_ratio-XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  if (const char* home = std::getenv("HOME")) {
    hadHome_ = true;
    oldHome_ = home;
  }
  // Without a folder of its own the dialog would read the user's: better a
  // home that is not there.
  setenv("HOME", path_.empty() ? "/nonexistent" : path_.c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
}

TemporaryHome::~TemporaryHome() {
  if (hadHome_)
    setenv("HOME", oldHome_.c_str(), 1);
  else
    unsetenv("HOME");
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

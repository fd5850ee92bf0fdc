#include "dialog/opening/InstallPaths.h"

#include <filesystem>
#include <initializer_list>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The folder the running binary lives in, or empty when the system does not
// say.
fs::path BinaryDir() {
  std::error_code error;
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : exe.parent_path();
}

// The first of the places, each relative to the binary's folder, that
// exists; else the first, so that a message names where it was looked for.
std::string FindNearBinary(std::initializer_list<const char*> places) {
  fs::path dir = BinaryDir();
  if (dir.empty()) dir = ".";
  for (const char* place : places) {
    std::error_code error;
    fs::path candidate = (dir / place).lexically_normal();
    if (fs::exists(candidate, error)) return candidate.string();
  }
  return (dir / *places.begin()).lexically_normal().string();
}

}  // namespace

std::string DefaultPPDPath() {
  return FindNearBinary({PDE_INSTALLED_PPD_FROM_BIN, "../../examples/QLSeries.ppd"});
}

std::string DefaultPluginDir() {
  return FindNearBinary({PDE_INSTALLED_PLUGIN_DIR_FROM_BIN, "../PlugIns"});
}

std::string DefaultLibraryDir() {
  return FindNearBinary({PDE_INSTALLED_LIB_DIR_FROM_BIN, "../lib"});
}

/*
 * Finds default files by trying a path relative to the running binary first and taking the
 * installed path when nothing exists there.
 */
#include "dialog/HostPaths.h"

#include <filesystem>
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

std::string FirstExisting(const fs::path& nearBinary, const fs::path& fallback) {
  std::error_code error;
  // An error from exists counts as absence, so the fallback is returned then too, itself
  // unchecked. Normalizing is purely textual: /src/build/bin/../../examples becomes /src/examples.
  if (!nearBinary.empty() && fs::exists(nearBinary, error)) return nearBinary.lexically_normal();
  return fallback.string();
}

}  // namespace

std::string DefaultPPDPath() {
  fs::path dir = BinaryDir();
  fs::path nearBinary = dir.empty() ? fs::path() : dir / "../../examples/QLSeries.ppd";
  return FirstExisting(nearBinary, PDE_INSTALLED_PPD);
}

std::string DefaultPluginDir() {
  fs::path dir = BinaryDir();
  fs::path nearBinary = dir.empty() ? fs::path() : dir / "../PlugIns";
  return FirstExisting(nearBinary, PDE_INSTALLED_PLUGIN_DIR);
}

/*
 * Answers two kinds of system query: the version number, held in one process-wide variable, and
 * the location of the user's preferences folder, worked out from the environment on every call. A
 * folder found by FSFindFolder travels in an FSRef, which CFURLCreateFromFSRef turns into a URL.
 */
#include "host/foundation/SystemServices.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// Shared by Gestalt and the two accessors; the default 0x1068 reads as 10.6.8.
long hostSystemVersion = kHostDefaultSystemVersion;

// A variable that is set but empty counts as unset.
bool IsSet(const char* value) {
  return value && *value;
}

// The XDG configuration directory: $XDG_CONFIG_HOME when it is an absolute
// path (the XDG rules ignore a relative one), else $HOME/.config; empty when
// neither can be had.
std::string PreferencesFolderPath() {
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  if (IsSet(configHome) && configHome[0] == '/') return configHome;
  const char* home = std::getenv("HOME");
  if (IsSet(home)) return std::string(home) + "/.config";
  return {};
}

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

OSErr Gestalt(OSType selector, long* response) {
  if (!response) return paramErr;
  if (selector != gestaltSystemVersion) {
    *response = 0;
    return gestaltUndefSelectorErr;
  }
  *response = hostSystemVersion;
  return noErr;
}

void HostSetSystemVersion(long version) {
  hostSystemVersion = version;
}

long HostGetSystemVersion() {
  return hostSystemVersion;
}

OSErr FSFindFolder(FSVolumeRefNum vRefNum, OSType folderType, Boolean createFolder,
                   FSRef* foundRef) {
  if (!foundRef) return paramErr;
  // Cleared before the remaining checks, so after any later failure the reference is empty and
  // CFURLCreateFromFSRef gives null for it.
  foundRef->path.clear();
  if (vRefNum != kUserDomain || folderType != kPreferencesFolderType) return fnfErr;
  std::string path = PreferencesFolderPath();
  if (path.empty()) return fnfErr;
  if (!IsDirectory(path)) {
    if (!createFolder) return fnfErr;
    // The error_code overload reports a filesystem failure here instead of throwing, and it ends
    // as fnfErr.
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error || !IsDirectory(path)) return fnfErr;
  }
  foundRef->path = std::move(path);
  return noErr;
}

Owned<CFURLRef> CFURLCreateFromFSRef(const FSRef* ref) {
  if (!ref || ref->path.empty()) return nullptr;
  return CFURLCreateFromFileSystemRepresentation(reinterpret_cast<const UInt8*>(ref->path.data()),
                                                 static_cast<CFIndex>(ref->path.size()), true);
}

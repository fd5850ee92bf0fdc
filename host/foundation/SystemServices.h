// System services: the system version and the user's preferences folder.
#pragma once

#include <string>

#include "host/cf/CoreFoundation.h"

// Gestalt selectors.
enum : OSType {
  gestaltSystemVersion = 0x73797376,  // 'sysv'
};

// The system version this host reports, binary-coded 0xMMmb.
inline constexpr long kHostDefaultSystemVersion = 0x1068;

// Answers 'sysv' with the host's system version; other selectors fail with
// gestaltUndefSelectorErr and store 0. A null response gives paramErr.
enum : OSErr {
  gestaltUndefSelectorErr = -5551,
};
OSErr Gestalt(OSType selector, long* response);
// Tests set another version (for example 0x1039) to take older paths.
void HostSetSystemVersion(long version);
long HostGetSystemVersion();

// Folder lookup.
using FSVolumeRefNum = SInt16;
enum : FSVolumeRefNum {
  kUserDomain = -32763,
};
enum : OSType {
  kPreferencesFolderType = 0x70726566,  // 'pref'
};
enum : Boolean {
  kDontCreateFolder = 0,
  kCreateFolder = 1,
};

// A folder reference: here simply the folder's path.
struct FSRef {
  std::string path;
};

// The user's preferences folder (kUserDomain, kPreferencesFolderType) is the
// XDG configuration directory: $XDG_CONFIG_HOME when it holds an absolute
// path, else $HOME/.config. fnfErr, with an empty path, when neither variable
// is set, for any other domain or folder type, and when the folder does not
// exist and `createFolder` is kDontCreateFolder (kCreateFolder makes it, with
// its parents). paramErr for a null `foundRef`.
OSErr FSFindFolder(FSVolumeRefNum vRefNum, OSType folderType, Boolean createFolder,
                   FSRef* foundRef);
// A directory URL of the folder; null for a null or empty reference.
Owned<CFURLRef> CFURLCreateFromFSRef(const FSRef* ref);

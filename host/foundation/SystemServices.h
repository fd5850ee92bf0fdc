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
// gestaltUndefSelectorErr and store 0.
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

OSErr FSFindFolder(FSVolumeRefNum vRefNum, OSType folderType, Boolean createFolder,
                   FSRef* foundRef);
Owned<CFURLRef> CFURLCreateFromFSRef(const FSRef* ref);

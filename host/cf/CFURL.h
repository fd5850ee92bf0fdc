// File URLs with POSIX paths.
#pragma once

#include <sys/stat.h>

#include <string>

#include "host/cf/CFBase.h"
#include "host/cf/CFData.h"
#include "host/cf/CFString.h"

enum CFURLPathStyle : CFIndex {
  kCFURLPOSIXPathStyle = 0,
};

// Error codes of CFURLCreateDataAndPropertiesFromResource.
enum : SInt32 {
  kCFURLUnknownError = -10,
  kCFURLResourceNotFoundError = -12,
  kCFURLResourceAccessViolationError = -13,
  kCFURLImproperArgumentsError = -15,
};

class CFURL : public NSObject {
 public:
  CFURL(std::string path, bool isDirectory)
      : NSObject(kCFURLTypeID), path_(std::move(path)), isDirectory_(isDirectory) {}
  const char* className() const override { return "NSURL"; }
  bool isEqual(const NSObject* other) const override;
  CFHashCode hash() const override;
  const std::string& path() const { return path_; }
  bool isDirectory() const { return isDirectory_; }

 private:
  std::string path_;  // absolute or relative POSIX path, UTF-8
  bool isDirectory_;
};

using CFURLRef = const CFURL*;

CFTypeID CFURLGetTypeID();
// Null for a null or empty path, or a path style other than POSIX.
Owned<CFURLRef> CFURLCreateWithFileSystemPath(CFStringRef filePath, CFURLPathStyle pathStyle,
                                              Boolean isDirectory);
Owned<CFURLRef> CFURLCreateFromFileSystemRepresentation(const UInt8* buffer, CFIndex length,
                                                        Boolean isDirectory);
Boolean CFURLGetFileSystemRepresentation(CFURLRef url, Boolean resolveAgainstBase, UInt8* buffer,
                                         CFIndex maxBufLen);
Owned<CFStringRef> CFURLCopyFileSystemPath(CFURLRef url, CFURLPathStyle pathStyle);

// Reads the whole regular file behind the URL. `properties` and
// `desiredProperties` are not supported and must be null. On failure returns false, leaves
// `resourceData` empty and stores a non-zero code in `errorCode`.
Boolean CFURLCreateDataAndPropertiesFromResource(CFURLRef url, Owned<CFDataRef>* resourceData,
                                                 void* properties, const void* desiredProperties,
                                                 SInt32* errorCode);

// The same reading of the file at `path` (absolute, or relative to the
// working directory), which also gives the file's status as it was read,
// so that the caller can tell later whether the file changed. Null with a
// non-zero `errorCode` on failure.
Owned<CFDataRef> CFURLCreateDataFromFile(const std::string& path, struct stat* status,
                                         SInt32* errorCode);

#include "host/cf/CFURL.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>

// Compares the stored spelling, not the file on disk: "/a" and "/a/" differ. A null or foreign
// object fails the cast and is unequal.
bool CFURL::isEqual(const NSObject* other) const {
  auto* url = dynamic_cast<const CFURL*>(other);
  return url && url->path_ == path_ && url->isDirectory_ == isDirectory_;
}

// The directory flag may be left out: equal URLs still hash alike, and two that differ only in the
// flag merely collide.
CFHashCode CFURL::hash() const {
  return std::hash<std::string>{}(path_);
}

CFTypeID CFURLGetTypeID() {
  return kCFURLTypeID;
}

namespace {

Owned<CFURLRef> MakeURL(std::string path, bool isDirectory) {
  if (path.empty()) return nullptr;
  return Owned<CFURLRef>::adopt(new CFURL(std::move(path), isDirectory));
}

// The path as the file system takes it: relative paths against the working
// directory when asked to resolve.
std::string ResolvedPath(const CFURL& url, bool resolveAgainstBase) {
  const std::string& path = url.path();
  // front() needs a non-empty path, which MakeURL ensures for the URLs it builds.
  if (!resolveAgainstBase || path.front() == '/') return path;
  char cwd[PATH_MAX];
  // In "/home/u", "a.txt" becomes "/home/u/a.txt". If the working directory cannot be had, the
  // relative path is returned unchanged.
  if (!getcwd(cwd, sizeof cwd)) return path;
  return std::string(cwd) + "/" + path;
}

SInt32 ErrorForErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return kCFURLResourceNotFoundError;
    case EACCES:
    case EPERM:
      return kCFURLResourceAccessViolationError;
    default:
      return kCFURLUnknownError;
  }
}

// Reads a whole regular file. Other kinds (directories, devices, pipes)
// are refused: reading them could block or never end. The bytes go straight
// into place, with room for the size fstat gives and one byte more: a read
// that comes up short right at that size has met the file's end, which spares
// the read that would find nothing more (a system call costs about as much
// as reading a small resource). A file longer than that, grown since or
// reporting no size, is read on to its end.
SInt32 ReadRegularFile(const std::string& path, std::vector<UInt8>* bytes, struct stat* info) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return ErrorForErrno(errno);
  SInt32 error = 0;
  if (fstat(fd, info) != 0) {
    error = ErrorForErrno(errno);
  } else if (!S_ISREG(info->st_mode)) {
    error = kCFURLUnknownError;
  } else {
    const size_t expected = static_cast<size_t>(info->st_size);
    bytes->resize(expected + 1);
    size_t have = 0;
    for (;;) {
      if (have == bytes->size()) bytes->resize(bytes->size() * 2);
      const size_t room = bytes->size() - have;
      ssize_t got = read(fd, bytes->data() + have, room);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        error = ErrorForErrno(errno);
        break;
      }
      have += static_cast<size_t>(got);
      if (got == 0 || (have == expected && static_cast<size_t>(got) < room)) break;
    }
    bytes->resize(have);
  }
  close(fd);
  return error;
}

}  // namespace

Owned<CFURLRef> CFURLCreateWithFileSystemPath(CFStringRef filePath, CFURLPathStyle pathStyle,
                                              Boolean isDirectory) {
  if (!filePath || pathStyle != kCFURLPOSIXPathStyle) return nullptr;
  return MakeURL(filePath->utf8(), isDirectory);
}

Owned<CFURLRef> CFURLCreateFromFileSystemRepresentation(const UInt8* buffer, CFIndex length,
                                                        Boolean isDirectory) {
  if (!buffer || length <= 0) return nullptr;
  return MakeURL(std::string(reinterpret_cast<const char*>(buffer), static_cast<size_t>(length)),
                 isDirectory);
}

Boolean CFURLGetFileSystemRepresentation(CFURLRef url, Boolean resolveAgainstBase, UInt8* buffer,
                                         CFIndex maxBufLen) {
  if (!url || !buffer || maxBufLen <= 0) return false;
  std::string path = ResolvedPath(*url, resolveAgainstBase);
  // Equal sizes fail too, as the closing NUL needs a byte: a path of 4 bytes takes a buffer of 5.
  if (static_cast<CFIndex>(path.size()) >= maxBufLen) return false;
  std::memcpy(buffer, path.c_str(), path.size() + 1);
  return true;
}

Owned<CFStringRef> CFURLCopyFileSystemPath(CFURLRef url, CFURLPathStyle pathStyle) {
  if (!url || pathStyle != kCFURLPOSIXPathStyle) return nullptr;
  // Trimming works on a copy: "/a/b//" comes out as "/a/b" and "//" as "/", while the URL keeps
  // its slashes.
  std::string path = url->path();
  // A directory's path is given without its closing slash, the root excepted.
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return CFStringCreateWithBytes(reinterpret_cast<const UInt8*>(path.data()),
                                 static_cast<CFIndex>(path.size()), kCFStringEncodingUTF8, false);
}

Boolean CFURLCreateDataAndPropertiesFromResource(CFURLRef url, Owned<CFDataRef>* resourceData,
                                                 void* properties, const void* desiredProperties,
                                                 SInt32* errorCode) {
  auto fail = [&](SInt32 code) {
    if (resourceData) resourceData->reset();
    if (errorCode) *errorCode = code;
    return false;
  };
  if (!url || !resourceData || properties || desiredProperties)
    return fail(kCFURLImproperArgumentsError);
  struct stat info {};
  SInt32 error = 0;
  *resourceData = CFURLCreateDataFromFile(ResolvedPath(*url, true), &info, &error);
  if (!*resourceData) return fail(error);
  if (errorCode) *errorCode = 0;
  return true;
}

Owned<CFDataRef> CFURLCreateDataFromFile(const std::string& path, struct stat* status,
                                         SInt32* errorCode) {
  std::vector<UInt8> bytes;
  *errorCode = ReadRegularFile(path, &bytes, status);
  if (*errorCode) return nullptr;
  return Owned<CFDataRef>::adopt(new CFData(std::move(bytes)));
}

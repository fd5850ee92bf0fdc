/*
 * Opens, reads and replaces files, judging each by its stat data before using it. A read goes
 * through OpenRegularFile and then collects the bytes up to a limit. A replacement first resolves
 * the path to its final target with FindFileToReplace, then fills a temporary file beside that
 * target and renames it into place. Inside the functions a failure travels as a text saying why,
 * empty while all is well, and becomes a status naming the file at the end.
 */
#include "dialog/settings/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// As many symbolic links as the kernel follows in one path.
constexpr int kMaxLinks = 40;

std::string Named(const std::string& what, const std::string& path) {
  return what + " " + path;
}

// Whole multiples of 1 MiB are given in MiB: 67108864 bytes read "64 MiB", while 1000 bytes read
// "1000 bytes".
std::string SizeText(size_t bytes) {
  constexpr size_t kMiB = size_t{1} << 20;
  if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

// Why a file of this kind and size cannot be read whole; empty when it can.
std::string Unreadable(const struct stat& info, size_t maxBytes) {
  if (std::string why = NotARegularFile(info); !why.empty()) return why;
  if (static_cast<unsigned long long>(info.st_size) > maxBytes)
    return "it is larger than " + SizeText(maxBytes);
  return "";
}

// One write may take fewer bytes than it was offered, so the loop moves on by what was taken until
// nothing is left. On false, errno tells the caller why, and part of the bytes may be in the file.
bool WriteAll(int fd, const unsigned char* bytes, size_t size) {
  while (size > 0) {
    ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// The mode of a newly created file: everyone may read and write, less the
// process's file mode mask.
mode_t CreatedFileMode() {
  // The mask can only be read by setting another, so the second call puts it back. A mask of 022
  // gives mode 0644.
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::string NotARegularFile(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return "it is a folder";
  if (!S_ISREG(info.st_mode)) return "it is not a regular file";
  return "";
}

DialogStatus OpenRegularFile(const std::string& path, const std::string& what, int* fd) {
  auto refuse = [&](const std::string& why) {
    return DialogStatus::Refused("cannot read " + Named(what, path) + ": " + why);
  };
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return refuse(std::strerror(errno));
  // Should a pipe take the path's place after this check, O_NONBLOCK keeps the open below from
  // waiting for a writer.
  if (std::string why = NotARegularFile(info); !why.empty()) return refuse(why);
  *fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (*fd < 0) return refuse(std::strerror(errno));
  std::string why;
  // The descriptor stays with one file whatever the path names later, so this second judgement
  // holds for what is read.
  if (fstat(*fd, &info) != 0) why = std::strerror(errno);
  if (why.empty()) why = NotARegularFile(info);
  if (why.empty()) return DialogStatus::Success();
  close(*fd);
  *fd = -1;
  return refuse(why);
}

DialogStatus ReadWholeFile(const std::string& path, const std::string& what, size_t maxBytes,
                           std::vector<unsigned char>* bytes) {
  auto refuse = [&](const std::string& why) {
    return DialogStatus::Refused("cannot read " + Named(what, path) + ": " + why);
  };
  int fd = -1;
  DialogStatus opened = OpenRegularFile(path, what, &fd);
  if (!opened.ok()) return opened;
  struct stat info {};
  std::string why;
  if (fstat(fd, &info) != 0) why = std::strerror(errno);
  // A file already over the limit is refused here, before any of it is read.
  if (why.empty()) why = Unreadable(info, maxBytes);

  bytes->clear();
  unsigned char buffer[65536];
  // The loop ends at the end of the file with `why` still empty, or with `why` set by a failed
  // read or by too many bytes. An interrupted read is repeated.
  while (why.empty()) {
    ssize_t got = read(fd, buffer, sizeof(buffer));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) why = std::strerror(errno);
    if (got <= 0) break;
    // The file may grow while it is read.
    if (bytes->size() + static_cast<size_t>(got) > maxBytes)
      why = "it is larger than " + SizeText(maxBytes);
    else
      bytes->insert(bytes->end(), buffer, buffer + got);
  }
  close(fd);
  if (!why.empty()) {
    // The caller gets no part of a file that was refused halfway.
    bytes->clear();
    return refuse(why);
  }
  return DialogStatus::Success();
}

DialogStatus FindFileToReplace(const std::string& path, const std::string& what,
                               std::string* target) {
  auto refuse = [&](const std::string& why) {
    return DialogStatus::Refused("cannot write " + Named(what, path) + ": " + why);
  };
  // Followed by hand, so that every link on the way is seen and none is
  // written through that another user could point elsewhere.
  fs::path current = path;
  // Empty until a link has been followed, then the owner that every further link and the final
  // file must share. It also tells a missing path from a link to nothing.
  std::optional<uid_t> linkOwner;
  struct stat info {};
  for (int links = 0;; ++links) {
    if (lstat(current.c_str(), &info) != 0) {
      if (errno != ENOENT) return refuse(std::strerror(errno));
      // With no link behind it, a missing path is simply a file still to be created.
      if (!linkOwner) {
        *target = path;
        return DialogStatus::Success();
      }
      return refuse("it is a symbolic link to " + current.string() + ", which does not exist");
    }
    if (!S_ISLNK(info.st_mode)) break;
    if (!linkOwner) {
      if (info.st_uid != geteuid()) return refuse("it is a symbolic link that another user owns");
      linkOwner = info.st_uid;
    } else if (info.st_uid != *linkOwner) {
      return refuse("it leads to the symbolic link " + current.string() +
                    ", which another user owns");
    }
    // `links` counts from 0, so 40 links are followed and the 41st is refused.
    if (links == kMaxLinks) return refuse(std::strerror(ELOOP));
    std::error_code error;
    fs::path next = fs::read_symlink(current, error);
    if (error) return refuse(error.message());
    // A relative link counts from the folder that holds it: /a/b pointing to c/d leads to /a/c/d.
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  std::string leadsTo = linkOwner ? "it leads to " + current.string() + ", and " : "";
  if (std::string why = NotARegularFile(info); !why.empty()) return refuse(leadsTo + why);
  // This holds for root as well, whom the ownership check after it lets through.
  if (linkOwner && info.st_uid != *linkOwner)
    return refuse(leadsTo + "another user owns that file");
  // Only root can hand a new file to another user.
  if (geteuid() != 0 && info.st_uid != geteuid())
    return refuse("another user owns it, and a new file could not keep its owner");
  *target = current.string();
  return DialogStatus::Success();
}

DialogStatus ReplaceWholeFile(const std::string& path, const std::string& what,
                              const unsigned char* bytes, size_t size) {
  std::string targetName;
  DialogStatus found = FindFileToReplace(path, what, &targetName);
  if (!found.ok()) return found;
  fs::path target = targetName;
  // The new file must be in the target's folder because rename cannot cross file systems. For
  // "a.plist" the pattern is ".a.plist.XXXXXX", and mkostemp writes the final name over it in
  // temporaryName.
  fs::path temporary = target.parent_path() / ("." + target.filename().string() + ".XXXXXX");
  std::string temporaryName = temporary.string();

  int fd = mkostemp(temporaryName.data(), O_CLOEXEC);
  auto failure = [&](const std::string& step, int code) {
    return DialogStatus::Failed("cannot write " + Named(what, path) + ": " + step +
                                std::strerror(code));
  };
  if (fd < 0) return failure("", errno);
  // From here on a failure removes the new file and leaves the old one.
  auto fail = [&](const std::string& step = "") {
    // errno is kept first, since close and unlink may change it.
    int code = errno;
    if (fd >= 0) close(fd);
    unlink(temporaryName.c_str());
    return failure(step, code);
  };

  struct stat old {};
  // The target may be missing, and then the new file gets the mode of a created one and keeps the
  // owner it has.
  bool replacing = stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  // The owner first: changing it clears the set-user-ID bits that the mode
  // then gives back.
  if (replacing && fchown(fd, old.st_uid, old.st_gid) != 0)
    return fail("its owner and group cannot be kept: ");
  mode_t mode = replacing ? old.st_mode & 07777 : CreatedFileMode();
  // The bytes are flushed before the rename, so that after a crash the name does not lead to a
  // file whose contents never reached the disk.
  if (fchmod(fd, mode) != 0 || !WriteAll(fd, bytes, size) || fsync(fd) != 0) return fail();
  int closed = close(fd);
  // The descriptor is given up even when close failed, so that `fail` does not close it a second
  // time.
  fd = -1;
  if (closed != 0 || rename(temporaryName.c_str(), target.c_str()) != 0) return fail();

  // The rename itself lasts once the folder is on the disk too.
  fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new file is already in place, so nothing that happens here changes the result.
  if (folderFd >= 0) {
    fsync(folderFd);
    close(folderFd);
  }
  return DialogStatus::Success();
}

/*
 * Take opens the folder and waits in flock for an exclusive lock, and the descriptor stays in fd_
 * so that the lock lasts as long as the object.
 */
#include "dialog/settings/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

FolderLock::~FolderLock() {
  // Closing the folder releases the lock.
  if (fd_ >= 0) close(fd_);
}

DialogStatus FolderLock::Take(const std::string& folder, const std::string& what) {
  auto failure = [&] {
    return DialogStatus::Failed("cannot lock folder " + folder + " to save " + what + ": " +
                                std::strerror(errno));
  };
  fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return failure();
  int locked;
  do {
    // A signal can interrupt the wait, which is then taken up again.
    locked = flock(fd_, LOCK_EX);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) return failure();
  return DialogStatus::Success();
}

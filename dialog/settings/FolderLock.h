// An advisory lock on a folder, which processes that read, change and
// replace a file of the folder take from the read to the rename, so that
// none of them writes over what another saved meanwhile. A lock on the file
// itself would not do: the rename replaces the file that was locked.
#pragma once

#include <string>

#include "dialog/opening/DialogStatus.h"

class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Waits until this process holds the folder's lock; `what` names the
  // file the lock is for in a failure.
  DialogStatus Take(const std::string& folder, const std::string& what);

 private:
  int fd_ = -1;
};

// Reading and replacing whole files safely: a file read in full must be a
// regular file of bounded size (never a folder, a device or a pipe), and a
// file replaced is either the old one or the new one, never a part of either.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <string>
#include <vector>

#include "dialog/opening/DialogStatus.h"

// Why a file of this kind is not one to read as a document or a settings
// file ("it is a folder", "it is not a regular file": a device or a pipe
// may never end); empty for a regular file.
std::string NotARegularFile(const struct stat& info);

// Opens a regular file for reading (`fd` then owns it), judging its kind
// before it is opened, so that a pipe or a device is never opened, and
// again once open, since the path may name another file by then. A
// refusal names the file (`what` says what it is to the user: "PPD", ...)
// and says why.
DialogStatus OpenRegularFile(const std::string& path, const std::string& what, int* fd);

// What a file holds, when it is a regular file of at most `maxBytes`. A
// refusal names the file (`what` says what it is to the user: "settings
// file", ...) and why; a missing file is refused like the others, so callers
// that allow one check first.
DialogStatus ReadWholeFile(const std::string& path, const std::string& what, size_t maxBytes,
                           std::vector<unsigned char>* bytes);

// The file that replacing `path` replaces: `path` itself, or the regular
// file that the symbolic link there leads to, through every link; a missing
// `path` gives itself. Refused (naming the file as `what` says) are a path
// that leads to no regular file (a folder, a device, a pipe, a socket, a link
// to nothing), a link that another user owns or that leads to a link or file
// of another owner than its own, and a file owned by another user, whose
// owner a replacement could not keep.
DialogStatus FindFileToReplace(const std::string& path, const std::string& what,
                               std::string* target);

// Writes `bytes` to a new file beside the file that `path` names (see
// FindFileToReplace), flushes it to the disk and renames it over that file:
// a link at `path` stays a link. On any failure the new file is removed and
// the old one is as it was. A new file gets the mode a created file gets; a
// replaced one keeps its mode, owner and group.
DialogStatus ReplaceWholeFile(const std::string& path, const std::string& what,
                              const unsigned char* bytes, size_t size);

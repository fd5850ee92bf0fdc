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

// What a file holds, when it is a regular file of at most `maxBytes`. A
// refusal names the file (`what` says what it is to the user: "settings
// file", ...) and why; a missing file is refused like the others, so callers
// that allow one check first.
DialogStatus ReadWholeFile(const std::string& path, const std::string& what, size_t maxBytes,
                         std::vector<unsigned char>* bytes);

// Writes `bytes` to a new file beside `path`, flushes it to the disk and
// renames it over `path`, which a symbolic link may name. On any failure the
// new file is removed and `path` is as it was. A new file gets the mode a
// created file gets; a replaced one keeps its mode.
DialogStatus ReplaceWholeFile(const std::string& path, const std::string& what,
                            const unsigned char* bytes, size_t size);

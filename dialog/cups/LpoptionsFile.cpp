#include "dialog/cups/LpoptionsFile.h"

#include <pwd.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "dialog/cups/LpoptionsLines.h"
#include "dialog/settings/FolderLock.h"
#include "dialog/settings/WholeFile.h"

namespace fs = std::filesystem;

namespace {

const char kWhat[] = "lpoptions file";

// Far more than the lines of any number of destinations, and few enough
// bytes that reading them cannot exhaust the memory.
constexpr size_t kMaxLpoptionsBytes = size_t{256} << 20;

bool IsWritableFolder(const fs::path& dir) {
  struct stat info;
  return stat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         access(dir.c_str(), W_OK | X_OK) == 0;
}

// Option names and values that a line of the file holds as they are.
DialogStatus CheckOptions(const JobOptions& options) {
  for (const auto& [name, value] : options) {
    bool nameFits = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
      return std::isgraph(c) && c != '=';
    });
    bool valueFits = std::none_of(value.begin(), value.end(),
                                  [](unsigned char c) { return c < ' ' || c == 0x7f; });
    if (!nameFits || !valueFits)
      return DialogStatus::Refused("option " + name + " cannot be saved in an lpoptions file");
  }
  return DialogStatus::Success();
}

// Older names for what a saved option says: a line that kept one next to
// the option would give lp both, and the older one may say the opposite.
struct Synonyms {
  const char* option;
  std::vector<const char*> older;
};
const Synonyms kSynonyms[] = {{"sides", {"Duplex"}}, {"PageSize", {"media", "PageRegion"}}};

// Drops the older names of the options being saved, unless the save gives
// them a value too.
void RemoveOlderNames(JobOptions* kept, const JobOptions& options) {
  for (const Synonyms& synonyms : kSynonyms) {
    if (!FindCupsOption(options, synonyms.option)) continue;
    for (const char* older : synonyms.older)
      if (!FindCupsOption(options, older))
        std::erase_if(*kept, [&](const auto& option) { return SameCupsName(option.first, older); });
  }
}

// The saved options with `options` set: the old ones keep their places.
JobOptions WithOptionsSet(JobOptions saved, const JobOptions& options) {
  RemoveOlderNames(&saved, options);
  for (const auto& option : options) {
    auto old = std::find_if(saved.begin(), saved.end(), [&](const auto& entry) {
      return SameCupsName(entry.first, option.first);
    });
    if (old == saved.end())
      saved.push_back(option);
    else
      *old = option;
  }
  return saved;
}

// Changes the user's file under the folder's lock, from reading it to
// replacing it, so that concurrent saves each keep what the other saved;
// readers see the old file or the new one. `change` edits the lines.
template <class Change>
DialogStatus ChangeUserFile(Change change) {
  const std::string path = UserLpoptionsPath();
  DialogStatus status = CheckLpoptionsWritable(path);
  if (!status.ok()) return status;
  fs::path folder = fs::path(path).parent_path();
  // libcups makes the folder .cups in the home when it is missing, for the
  // user alone.
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    return DialogStatus::Failed("cannot make folder " + folder.string() + ": " +
                                std::strerror(errno));
  FolderLock lock;
  status = lock.Take(folder.string(), kWhat + (" " + path));
  if (!status.ok()) return status;

  std::vector<unsigned char> bytes;
  struct stat info {};
  if (stat(path.c_str(), &info) == 0 || errno != ENOENT)
    status = ReadWholeFile(path, kWhat, kMaxLpoptionsBytes, &bytes);
  if (!status.ok()) return status;
  LpoptionsLines lines(std::string(bytes.begin(), bytes.end()));
  status = change(lines, path);
  if (!status.ok()) return status;
  std::string text = lines.Text();
  status = ReplaceWholeFile(path, kWhat, reinterpret_cast<const unsigned char*>(text.data()),
                            text.size());
  if (status.exit == DialogExit::kFailure) status.message += "; the file is as it was";
  return status;
}

}  // namespace

std::string UserLpoptionsPath() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : nullptr;
  }
  if (home && *home) return (fs::path(home) / ".cups" / "lpoptions").string();
  const char* serverRoot = std::getenv("CUPS_SERVERROOT");
  return (fs::path(serverRoot && *serverRoot ? serverRoot : "/etc/cups") / "lpoptions").string();
}

DialogStatus CheckLpoptionsReadable() {
  const char* serverRoot = std::getenv("CUPS_SERVERROOT");
  const char* home = std::getenv("HOME");
  std::vector<fs::path> paths = {fs::path(serverRoot && *serverRoot ? serverRoot : "/etc/cups") /
                                 "lpoptions"};
  if (home && *home) paths.push_back(fs::path(home) / ".cups" / "lpoptions");
  for (const fs::path& path : paths) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) continue;  // libcups skips what it cannot open
    if (std::string why = NotARegularFile(info); !why.empty())
      return DialogStatus::Refused("cannot read lpoptions file " + path.string() + ": " + why);
  }
  return DialogStatus::Success();
}

DialogStatus CheckLpoptionsWritable(const std::string& path) {
  std::string target;
  DialogStatus status = FindFileToReplace(path, kWhat, &target);
  if (!status.ok()) return status;
  const std::string what = "cannot save to lpoptions file " + path;
  struct stat info;
  if (stat(target.c_str(), &info) == 0) {
    // Root may write any file; a file without write permission is kept as
    // its owner marked it.
    if (!(info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
      return DialogStatus::Refused(what + ": the file is read-only");
    if (access(target.c_str(), W_OK) != 0)
      return DialogStatus::Refused(what + ": " + std::strerror(errno));
    return DialogStatus::Success();
  }
  if (errno != ENOENT) return DialogStatus::Refused(what + ": " + std::strerror(errno));
  fs::path dir = fs::path(path).parent_path();
  std::error_code error;
  bool writable = fs::exists(dir, error)
                      ? IsWritableFolder(dir)
                      : dir.filename() == ".cups" && IsWritableFolder(dir.parent_path());
  if (!writable) return DialogStatus::Refused(what + ": its folder cannot be written");
  return DialogStatus::Success();
}

DialogStatus SaveDestinationOptions(const DestinationName& destination, const JobOptions& options) {
  DialogStatus status = CheckOptions(options);
  if (!status.ok()) return status;
  return ChangeUserFile([&](LpoptionsLines& lines, const std::string&) {
    lines.SetOptions(destination, WithOptionsSet(lines.Options(destination), options));
    return DialogStatus::Success();
  });
}

DialogStatus RemoveSavedInstance(const DestinationName& instance) {
  return ChangeUserFile([&](LpoptionsLines& lines, const std::string& path) {
    if (!lines.Holds(instance))
      return DialogStatus::Refused("lpoptions file " + path + " holds no instance " +
                                   instance.id());
    lines.Remove(instance);
    return DialogStatus::Success();
  });
}

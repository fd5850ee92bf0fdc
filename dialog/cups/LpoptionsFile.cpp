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
#include <fstream>
#include <iterator>
#include <list>
#include <optional>
#include <vector>

#include "dialog/settings/WholeFile.h"
#include "host/print/cups_ppd.h"

namespace fs = std::filesystem;

namespace {

// One destination of the file, with the options of all its lines.
struct FileDest {
  DestinationName destination;
  bool isDefault = false;
  int numOptions = 0;
  cups_option_t* options = nullptr;
};

// The destinations of one lpoptions file, read with libcups' own parsers
// and written with cupsSetDests2, which writes the user's file.
class FileDests {
 public:
  FileDests() = default;
  ~FileDests() {
    for (FileDest& dest : dests_) cupsFreeOptions(dest.numOptions, dest.options);
  }
  FileDests(const FileDests&) = delete;
  FileDests& operator=(const FileDests&) = delete;

  DialogStatus Read(const std::string& path);
  FileDest* Find(const DestinationName& destination);
  FileDest& FindOrAdd(const DestinationName& destination);
  void Remove(const DestinationName& destination);
  // `placeholder` names a destination to hand libcups when the file is to
  // become empty, since it takes no empty list; one without options or
  // instance writes no line.
  DialogStatus Write(const std::string& placeholder) const;

 private:
  std::list<FileDest> dests_;  // in file order; a list keeps the names' storage in place
};

DialogStatus FileDests::Read(const std::string& path) {
  cups_file_t* file = cupsFileOpen(path.c_str(), "r");
  if (!file) {
    if (errno == ENOENT) return DialogStatus::Success();
    return DialogStatus::Refused("cannot read lpoptions file " + path + ": " + std::strerror(errno));
  }
  std::vector<char> line(65536);
  char* value = nullptr;
  int number = 0;
  while (cupsFileGetConf(file, line.data(), line.size(), &value, &number)) {
    bool isDefault = !strcasecmp(line.data(), "default");
    if ((!isDefault && strcasecmp(line.data(), "dest")) || !value) continue;
    // "Dest NAME[/INSTANCE] OPTIONS", as libcups reads it.
    char* end = value;
    while (*end && !std::isspace(static_cast<unsigned char>(*end)) && *end != '/') ++end;
    DestinationName destination{std::string(value, end), ""};
    if (*end == '/') {
      char* instance = ++end;
      while (*end && !std::isspace(static_cast<unsigned char>(*end))) ++end;
      destination.instance.assign(instance, end);
    }
    FileDest& dest = FindOrAdd(destination);
    dest.numOptions = cupsParseOptions(end, dest.numOptions, &dest.options);
    if (isDefault) {
      for (FileDest& other : dests_) other.isDefault = false;
      dest.isDefault = true;
    }
  }
  cupsFileClose(file);
  return DialogStatus::Success();
}

FileDest* FileDests::Find(const DestinationName& destination) {
  for (FileDest& dest : dests_)
    if (SameCupsName(dest.destination.name, destination.name) &&
        SameCupsName(dest.destination.instance, destination.instance))
      return &dest;
  return nullptr;
}

FileDest& FileDests::FindOrAdd(const DestinationName& destination) {
  if (FileDest* dest = Find(destination)) return *dest;
  dests_.push_back({destination});
  return dests_.back();
}

void FileDests::Remove(const DestinationName& destination) {
  if (FileDest* dest = Find(destination)) {
    cupsFreeOptions(dest->numOptions, dest->options);
    dests_.remove_if([&](const FileDest& entry) { return &entry == dest; });
  }
}

DialogStatus FileDests::Write(const std::string& placeholder) const {
  std::vector<cups_dest_t> dests;
  for (const FileDest& dest : dests_) {
    const std::string& instance = dest.destination.instance;
    dests.push_back({const_cast<char*>(dest.destination.name.c_str()),
                     instance.empty() ? nullptr : const_cast<char*>(instance.c_str()),
                     dest.isDefault, dest.numOptions, dest.options});
  }
  if (dests.empty())
    dests.push_back({const_cast<char*>(placeholder.c_str()), nullptr, 0, 0, nullptr});
  if (cupsSetDests2(CUPS_HTTP_DEFAULT, static_cast<int>(dests.size()), dests.data()) != 0)
    return DialogStatus::Failed("cannot write lpoptions file " + UserLpoptionsPath() + ": " +
                              cupsLastErrorString());
  return DialogStatus::Success();
}

// The file's bytes, or none when it does not exist.
std::optional<std::string> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return std::nullopt;
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file as it was before a save: replaced whole, or removed when there
// was none.
DialogStatus PutBack(const std::string& path, const std::optional<std::string>& bytes) {
  if (!bytes) {
    std::error_code error;
    fs::remove(path, error);
    if (error) return DialogStatus::Failed("cannot remove " + path + ": " + error.message());
    return DialogStatus::Success();
  }
  return ReplaceWholeFile(path, "lpoptions file",
                          reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size());
}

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

// Drops from the destination the older names of the options being saved,
// unless the save gives them a value too.
void RemoveOlderNames(FileDest* dest, const JobOptions& options) {
  for (const Synonyms& synonyms : kSynonyms) {
    if (!FindCupsOption(options, synonyms.option)) continue;
    for (const char* older : synonyms.older)
      if (!FindCupsOption(options, older))
        dest->numOptions = cupsRemoveOption(older, dest->numOptions, &dest->options);
  }
}

// Reads the user's file after checking that it can be written.
DialogStatus OpenUserFile(FileDests* dests, std::string* path) {
  *path = UserLpoptionsPath();
  DialogStatus status = CheckLpoptionsWritable(*path);
  if (status.ok()) status = dests->Read(*path);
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

DialogStatus CheckLpoptionsWritable(const std::string& path) {
  const std::string what = "cannot save to lpoptions file " + path;
  struct stat info;
  if (stat(path.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) return DialogStatus::Refused(what + ": it is not a regular file");
    // Root may write any file; a file without write permission is kept as
    // its owner marked it.
    if (!(info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
      return DialogStatus::Refused(what + ": the file is read-only");
    if (access(path.c_str(), W_OK) != 0)
      return DialogStatus::Refused(what + ": " + std::strerror(errno));
    return DialogStatus::Success();
  }
  if (errno != ENOENT) return DialogStatus::Refused(what + ": " + std::strerror(errno));
  // libcups makes the folder .cups in the home when it is missing.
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
  FileDests dests;
  std::string path;
  if (status.ok()) status = OpenUserFile(&dests, &path);
  if (!status.ok()) return status;
  std::optional<std::string> before = ReadBytes(path);

  FileDest& dest = dests.FindOrAdd(destination);
  RemoveOlderNames(&dest, options);
  for (const auto& [name, value] : options)
    dest.numOptions = cupsAddOption(name.c_str(), value.c_str(), dest.numOptions, &dest.options);
  status = dests.Write(destination.name);
  if (!status.ok()) return status;

  // What every application now reads for the destination.
  cups_dest_t* saved =
      cupsGetNamedDest(CUPS_HTTP_DEFAULT, destination.name.c_str(),
                       destination.instance.empty() ? nullptr : destination.instance.c_str());
  for (const auto& [name, value] : options) {
    const char* now =
        saved ? cupsGetOption(name.c_str(), saved->num_options, saved->options) : nullptr;
    if (!now || !SameCupsName(now, value)) {
      status =
          DialogStatus::Failed("lpoptions file " + path + " does not give " + name + "=" + value +
                             " for " + destination.id() + " after saving; the file is as it was");
      break;
    }
  }
  if (saved) cupsFreeDests(1, saved);
  if (!status.ok()) {
    DialogStatus restored = PutBack(path, before);
    if (!restored.ok())
      status = DialogStatus::Failed("lpoptions file " + path + " does not give what was saved for " +
                                  destination.id() + ", and " + restored.message);
  }
  return status;
}

DialogStatus RemoveSavedInstance(const DestinationName& instance) {
  FileDests dests;
  std::string path;
  DialogStatus status = OpenUserFile(&dests, &path);
  if (!status.ok()) return status;
  if (!dests.Find(instance))
    return DialogStatus::Refused("lpoptions file " + path + " holds no instance " + instance.id());
  dests.Remove(instance);
  return dests.Write(instance.name);
}

/*
 * Turns a property-list file into print settings and back. Loading reads the bytes, parses them
 * and builds the settings from the root dictionary; saving serializes the settings' dictionary to
 * XML and replaces the file with it. Both leave the file access to the whole-file functions and
 * pass them the same noun, so that their messages agree.
 */
#include "dialog/settings/SettingsFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <vector>

#include "dialog/settings/WholeFile.h"
#include "host/cf/CFPropertyList.h"

namespace {

// Far more than any print settings hold, and few enough bytes that reading
// them cannot exhaust the memory.
constexpr size_t kMaxSettingsFileBytes = size_t{64} << 20;

const char kWhat[] = "settings file";

}  // namespace

DialogStatus LoadPrintSettings(const std::string& path, Owned<PMPrintSettings>* settings) {
  struct stat info {};
  // Only ENOENT counts as a first run. Any other stat failure goes on to the read below, which
  // refuses the path and gives the reason.
  if (stat(path.c_str(), &info) != 0 && errno == ENOENT) {
    *settings = PMHostCreatePrintSettings();
    return DialogStatus::Success();
  }
  std::vector<unsigned char> bytes;
  DialogStatus status = ReadWholeFile(path, kWhat, kMaxSettingsFileBytes, &bytes);
  if (!status.ok()) return status;

  Owned<CFDataRef> data = CFDataCreate(bytes.data(), static_cast<CFIndex>(bytes.size()));
  Owned<CFStringRef> reason;
  Owned<CFPropertyListRef> plist =
      CFPropertyListCreateFromXMLData(data, kCFPropertyListMutableContainers, &reason);
  if (!plist) {
    // The reader's reason says what is wrong with the bytes.
    std::string why =
        reason ? " cannot be read: " + CFStringGetUTF8(reason) : " is not a property list";
    return DialogStatus::Refused("settings file " + path + why);
  }
  if (CFGetTypeID(plist) != CFDictionaryGetTypeID())
    return DialogStatus::Refused("settings file " + path + " does not hold a dictionary");
  *settings = PMHostCreatePrintSettingsWithDictionary(static_cast<CFDictionaryRef>(plist.get()));
  return DialogStatus::Success();
}

DialogStatus CheckPrintSettingsTarget(const std::string& path) {
  std::string target;
  return FindFileToReplace(path, kWhat, &target);
}

DialogStatus SavePrintSettings(PMPrintSettings settings, const std::string& path) {
  Owned<CFDataRef> xml = CFPropertyListCreateXMLData(PMHostPrintSettingsGetDictionary(settings));
  // Serializing comes before any file is touched, so settings that have no XML form leave the old
  // file alone.
  if (!xml)
    return DialogStatus::Failed("the print settings hold a value a property list cannot carry");
  return ReplaceWholeFile(path, kWhat, CFDataGetBytePtr(xml),
                          static_cast<size_t>(CFDataGetLength(xml)));
}

/*
 * Reads print settings from a property list file and writes them back as XML. Loading sets the
 * caller's settings only when it succeeds. Problems in loading are reported as refused input,
 * problems in saving as failures, so the exit statuses differ.
 */
#include "dialog/SettingsFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "host/cf/CFPropertyList.h"

HostStatus LoadPrintSettings(const std::string& path, Owned<PMPrintSettings>* settings) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    *settings = PMHostCreatePrintSettings();
    return HostStatus::Success();
  }
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return HostStatus::Refused("cannot read settings file " + path);
  std::vector<UInt8> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return HostStatus::Refused("cannot read settings file " + path);

  Owned<CFDataRef> data = CFDataCreate(bytes.data(), static_cast<CFIndex>(bytes.size()));
  Owned<CFStringRef> reason;
  Owned<CFPropertyListRef> plist =
      CFPropertyListCreateFromXMLData(data, kCFPropertyListMutableContainers, &reason);
  if (!plist) {
    std::string why = reason ? ": " + CFStringGetUTF8(reason) : "";
    return HostStatus::Refused("settings file " + path + " is not a property list" + why);
  }
  // A property list may also have an array or a string at its root, so the type is checked before
  // the cast.
  if (CFGetTypeID(plist) != CFDictionaryGetTypeID())
    return HostStatus::Refused("settings file " + path + " does not hold a dictionary");
  *settings = PMHostCreatePrintSettingsWithDictionary(static_cast<CFDictionaryRef>(plist.get()));
  return HostStatus::Success();
}

HostStatus SavePrintSettings(PMPrintSettings settings, const std::string& path) {
  Owned<CFDataRef> xml = CFPropertyListCreateXMLData(PMHostPrintSettingsGetDictionary(settings));
  if (!xml)
    return HostStatus::Failed("the print settings hold a value a property list cannot carry");
  // Opening truncates the file, so the XML is built first: settings that cannot be serialized
  // leave the old file as it was.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(CFDataGetBytePtr(xml)), CFDataGetLength(xml));
  // Closing flushes the buffer, so a write error that shows only then still reaches the check
  // below.
  out.close();
  if (!out) return HostStatus::Failed("cannot write settings file " + path);
  return HostStatus::Success();
}

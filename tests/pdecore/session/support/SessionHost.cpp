/*
 * Builds the print objects and panel records the session tests run on, and controls the system
 * state around them. SessionHost's constructor connects the printer, PPD, settings and page format
 * to the host callback, and its destructor closes the PPD. SystemScope saves the system version
 * and XDG_CONFIG_HOME when created, and on destruction restores both and deletes its temporary
 * folder.
 */
#include "pdecore/session/support/SessionHost.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/foundation/SystemServices.h"
#include "pdecore/session/PDECoreSession.h"

ppd_file_t* OpenFixturePPD(const char* name) {
  std::string path = std::string(PDE_FIXTURE_DIR) + "/ppd/" + name;
  return ppdOpenFile(path.c_str());
}

SessionHost::SessionHost(const char* ppdName) {
  if (ppdName) ppd = OpenFixturePPD(ppdName);
  // Gives each option its default mark, the starting state that the tests compare against.
  if (ppd) ppdMarkDefaults(ppd);
  PMHostSessionSetCurrentPrinter(printSession, printer);
  PMHostSessionSetPPD(printSession, ppd);
  // Creates the page format, so it must come before the callback is given one below.
  usePaper(CFSTR("na-letter"), 612, 792);
  callback->setPrintSession(printSession);
  callback->setPrintSettings(settings);
  callback->setPageFormat(pageFormat);
  callback->setPPDFile(ppd);
  session.object = callback.get();
  session.Context = &context;
}

SessionHost::~SessionHost() {
  if (ppd) ppdClose(ppd);
}

CFDictionaryRef SessionHost::storedModel(CFStringRef queue) const {
  CFTypeRef series =
      CFDictionaryGetValue(PMHostPrintSettingsGetDictionary(settings), CFSTR("QLSeries"));
  // A damaged entry gives null just as a missing one does, at either level, and nothing is
  // created.
  if (CFGetTypeID(series) != kCFDictionaryTypeID) return nullptr;
  CFTypeRef model = CFDictionaryGetValue(static_cast<CFDictionaryRef>(series), queue);
  if (CFGetTypeID(model) != kCFDictionaryTypeID) return nullptr;
  return static_cast<CFDictionaryRef>(model);
}

void SessionHost::usePaper(CFStringRef name, double width, double height,
                           PMOrientation orientation) {
  // The rectangle is top, left, bottom, right, so height comes before width: 612 x 792 becomes {0,
  // 0, 792, 612}.
  paper = PMHostCreatePaper(name, PMRect{0, 0, height, width});
  if (!pageFormat) {
    pageFormat = PMHostCreatePageFormat(paper, orientation);
  } else {
    // Changes the existing format in place, so the callback sees the new paper without being set
    // again.
    PMHostPageFormatSetPaper(pageFormat, paper);
    PMHostPageFormatSetOrientation(pageFormat, orientation);
  }
}

SystemScope::SystemScope() : savedVersion_(HostGetSystemVersion()) {
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  // Kept apart from the value, because an unset variable and an empty one must be restored
  // differently.
  hadConfigHome_ = configHome != nullptr;
  if (configHome) savedConfigHome_ = configHome;
}

SystemScope::~SystemScope() {
  HostSetSystemVersion(savedVersion_);
  if (hadConfigHome_)
    setenv("XDG_CONFIG_HOME", savedConfigHome_.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
  if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

void SystemScope::setVersion(long version) {
  HostSetSystemVersion(version);
}

const std::string& SystemScope::usePreferencesFolder() {
  if (folder_.empty()) {
    std::string pattern = std::filesystem::temp_directory_path() / "session-prefs-XXXXXX";
    // mkdtemp writes the final name over the Xs, so it needs a writable buffer.
    folder_ = mkdtemp(pattern.data());
  }
  // Set on every call, which also points back here after removePreferencesFolder.
  setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
  return folder_;
}

void SystemScope::writeCustomPapers(const std::string& plistBody) {
  std::ofstream file(usePreferencesFolder() + "/com.apple.print.custompapers.plist");
  file << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
          "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
          "<plist version=\"1.0\">\n"
       << plistBody << "\n</plist>\n";
}

void SystemScope::removePreferencesFolder() {
  std::string missing = usePreferencesFolder() + "/missing";
  setenv("XDG_CONFIG_HOME", missing.c_str(), 1);
}

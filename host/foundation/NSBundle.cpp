#include "host/foundation/NSBundle.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/utsname.h>

#include <cctype>
#include <climits>
#include <cstdlib>

#include "host/foundation/NSLog.h"
#include "host/foundation/NSRuntime.h"

namespace {

// Bundles live for the whole process, as loaded code cannot go away: the
// registries are never torn down, not even at exit.
std::map<std::string, Owned<NSBundle*>>& BundlesByPath() {
  static auto* bundles = new std::map<std::string, Owned<NSBundle*>>;
  return *bundles;
}

// Plain pointers, kept valid by the registry by path, from which nothing is ever removed.
std::map<std::string, NSBundle*>& BundlesByIdentifier() {
  static auto* bundles = new std::map<std::string, NSBundle*>;
  return *bundles;
}

Owned<CFStringRef>& LanguageOverride() {
  static Owned<CFStringRef> language;
  return language;
}

// An empty result means failure, such as a path that does not exist; a resolved path starts with
// "/".
std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A bundle's property-list file (its Info.plist, a strings table) as the
// view resources are read: the whole regular file in as few system calls as
// it takes, with no stdio buffer or C++ stream in between.
Owned<CFPropertyListRef> ReadPropertyListFile(const std::string& path) {
  Owned<CFURLRef> url =
      CFURLCreateWithFileSystemPath(CFStringCreateWithUTF8(path), kCFURLPOSIXPathStyle, false);
  Owned<CFDataRef> data;
  if (!CFURLCreateDataAndPropertiesFromResource(url, &data, nullptr, nullptr, nullptr))
    return nullptr;
  return CFPropertyListCreateFromXMLData(data, kCFPropertyListImmutable, nullptr);
}

// A name relative to a bundle folder that stays inside it: not empty, not
// absolute, and with no "." or ".." component.
bool StaysInside(const std::string& name) {
  if (name.empty() || name.front() == '/') return false;
  size_t start = 0;
  // Takes one component per turn: "a/../b" gives "a", then "..", and is refused. Empty components,
  // as in "a//b", pass.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    std::string_view part(name.data() + start, end - start);
    if (part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

// One path component: a language or table name.
bool IsPlainName(const std::string& name) {
  // The slash test alone would let "", "." and ".." through; StaysInside refuses those.
  return name.find('/') == std::string::npos && StaysInside(name);
}

// "de_DE.UTF-8" -> "de"; "C" and "POSIX" have no language (null).
Owned<CFStringRef> CreateLanguageOfLocale(const char* locale) {
  char language[16] = {};
  // Stops at the first character that is not a letter, or after 15 letters, so the zero-filled
  // buffer stays terminated. "C.UTF-8" gives "c", which counts as no language below.
  for (size_t i = 0; i + 1 < sizeof language && std::isalpha(static_cast<unsigned char>(locale[i]));
       ++i)
    language[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(locale[i])));
  const std::string_view code(language);
  if (code.empty() || code == "c" || code == "posix") return nullptr;
  return CFStringCreateWithUTF8(code);
}

std::string MachineName() {
  utsname system{};
  return uname(&system) == 0 ? std::string(system.machine) : std::string();
}

}  // namespace

// pathString_ is made from the member path_, not from the parameter, which has been moved from by
// then. This relies on path_ being declared first.
NSBundle::NSBundle(std::string path, Owned<CFDictionaryRef> info)
    : path_(std::move(path)), pathString_(CFStringCreateWithUTF8(path_)), info_(std::move(info)) {}

NSBundle* NSBundle::bundleWithPath(CFStringRef path) {
  // The resolved path is the registry key, so a symbolic link and its target give the same bundle.
  std::string resolved = RealPath(CFStringGetUTF8(path));
  if (resolved.empty() || !IsDirectory(resolved)) return nullptr;
  auto& bundles = BundlesByPath();
  // A known bundle is returned without reading Info.plist again; later changes to that file are
  // not seen.
  if (auto found = bundles.find(resolved); found != bundles.end()) return found->second;

  Owned<CFPropertyListRef> info = ReadPropertyListFile(resolved + "/Contents/Info.plist");
  if (CFGetTypeID(info) != kCFDictionaryTypeID) return nullptr;
  auto* bundle = new NSBundle(
      resolved, Owned<CFDictionaryRef>::retain(static_cast<CFDictionaryRef>(info.get())));
  bundles.emplace(resolved, Owned<NSBundle*>::adopt(bundle));
  // The newest bundle with an identifier is the one found by it.
  if (CFStringRef identifier = bundle->bundleIdentifier())
    BundlesByIdentifier().insert_or_assign(identifier->utf8(), bundle);
  return bundle;
}

NSBundle* NSBundle::bundleWithIdentifier(CFStringRef identifier) {
  if (!identifier) return nullptr;
  auto& bundles = BundlesByIdentifier();
  auto found = bundles.find(identifier->utf8());
  return found == bundles.end() ? nullptr : found->second;
}

// A property list may hold another type under the key; a number, say, is then treated like a
// missing value instead of being cast. The result belongs to info_.
CFStringRef NSBundle::infoString(CFStringRef key) const {
  CFTypeRef value = CFDictionaryGetValue(info_, key);
  return CFGetTypeID(value) == kCFStringTypeID ? static_cast<CFStringRef>(value) : nullptr;
}

CFStringRef NSBundle::bundleIdentifier() const {
  return infoString(CFSTR("CFBundleIdentifier"));
}

CFStringRef NSBundle::bundlePath() const {
  return pathString_;
}

CFDictionaryRef NSBundle::infoDictionary() const {
  return info_;
}

bool NSBundle::load() {
  if (handle_) return true;
  std::string executable = CFStringGetUTF8(infoString(CFSTR("CFBundleExecutable")));
  // A missing CFBundleExecutable arrives here as "" and is refused as well.
  if (!StaysInside(executable)) {
    NSLog("Cannot load bundle %s: executable \"%s\" is not inside the bundle", path_.c_str(),
          executable.c_str());
    return false;
  }
  const std::string contents = path_ + "/Contents/";
  std::string resolved = RealPath(contents + MachineName() + "-linux/" + executable);
  // Second check, now with symbolic links resolved. It works because path_ is itself resolved, and
  // the slash ending `contents` keeps a sibling such as "Contents-old" from matching as a prefix.
  if (resolved.empty() || resolved.compare(0, contents.size(), contents) != 0 ||
      !IsFile(resolved)) {
    NSLog("Cannot load bundle %s: executable \"%s\" not found inside the bundle", path_.c_str(),
          executable.c_str());
    return false;
  }
  // RTLD_NOW makes an unresolved function fail here, not at its first call. After a failure
  // handle_ stays null, so a later load() tries again.
  handle_ = dlopen(resolved.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    NSLog("Cannot load bundle %s: %s", path_.c_str(), dlerror());
    return false;
  }
  return true;
}

bool NSBundle::isLoaded() const {
  return handle_ != nullptr;
}

Owned<NSObject*> NSBundle::createPrincipalObject() {
  // Depends on this bundle's own load: before it the answer is null even if a class of that name
  // is already registered.
  if (!handle_) return nullptr;
  NSClassFactory factory = NSClassFromString(infoString(CFSTR("NSPrincipalClass")));
  return factory ? factory() : nullptr;
}

CFDictionaryRef NSBundle::stringsTable(const std::string& language,
                                       const std::string& table) const {
  // Both names become parts of a file path, so they are checked before the cache or the disk is
  // touched.
  if (!IsPlainName(language) || !IsPlainName(table)) return nullptr;
  const std::string cacheKey = language + "/" + table;
  auto found = tables_.find(cacheKey);
  if (found == tables_.end()) {
    Owned<CFPropertyListRef> strings = ReadPropertyListFile(
        path_ + "/Contents/Resources/" + language + ".lproj/" + table + ".strings");
    Owned<CFDictionaryRef> dictionary;
    if (CFGetTypeID(strings) == kCFDictionaryTypeID)
      dictionary = Owned<CFDictionaryRef>::retain(static_cast<CFDictionaryRef>(strings.get()));
    // A null entry is stored too, so a missing table costs one read and a file added later is not
    // noticed. The cache keeps ownership of what is returned.
    found = tables_.emplace(cacheKey, std::move(dictionary)).first;
  }
  return found->second;
}

Owned<CFStringRef> NSBundle::localizedStringForKey(CFStringRef key, CFStringRef value,
                                                   CFStringRef table) const {
  if (key) {
    const std::string tableName =
        CFStringGetLength(table) > 0 ? CFStringGetUTF8(table) : std::string("Localizable");
    const std::string current = CFStringGetUTF8(currentLanguage());
    CFStringRef region = infoString(CFSTR("CFBundleDevelopmentRegion"));
    const std::string development = region ? CFStringGetUTF8(region) : std::string("en");
    // With "de" current and "en" as development region, a key missing from the German table, or
    // not a string there, is looked up in the English one.
    for (const std::string& language : {current, development}) {
      CFTypeRef text = CFDictionaryGetValue(stringsTable(language, tableName), key);
      if (CFGetTypeID(text) == kCFStringTypeID)
        return Owned<CFStringRef>::retain(static_cast<CFStringRef>(text));
    }
  }
  // An empty `value` counts as not given, so the caller gets null and not an empty string.
  if (CFStringGetLength(value) > 0) return Owned<CFStringRef>::retain(value);
  return nullptr;
}

std::string NSBundle::resourcePath(CFStringRef name, CFStringRef type) const {
  std::string file = CFStringGetUTF8(name);
  if (CFStringGetLength(type) > 0) file.append(".").append(CFStringGetUTF8(type));
  if (!StaysInside(file)) return std::string();
  return path_ + "/Contents/Resources/" + file;
}

Owned<CFStringRef> NSBundle::pathForResource(CFStringRef name, CFStringRef type) const {
  std::string path = resourcePath(name, type);
  if (path.empty() || !IsFile(path)) return nullptr;
  return CFStringCreateWithUTF8(path);
}

// An empty language drops the override, and the environment decides again.
void NSBundle::setCurrentLanguage(CFStringRef language) {
  LanguageOverride() = CFStringGetLength(language) > 0 ? CFStringCreateCopy(language) : nullptr;
}

Owned<CFStringRef> NSBundle::currentLanguage() {
  if (LanguageOverride()) return LanguageOverride();
  // The first locale variable that is set decides, as for gettext.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    // A variable set to an empty string counts as unset.
    if (!locale || !*locale) continue;
    if (Owned<CFStringRef> language = CreateLanguageOfLocale(locale)) return language;
    // Stops even when the locale names no language: LC_ALL=C with LANG=de_DE gives "en", not "de".
    break;
  }
  return CFStringCreateWithUTF8("en");
}

// Bundles: a directory with Contents/Info.plist, an executable and
// Contents/Resources. Loaded bundles are registered by identifier.
//
// Layout (as Linux plug-in formats lay out bundles):
//   X.plugin/Contents/Info.plist
//   X.plugin/Contents/x86_64-linux/X.so          (CFBundleExecutable: "X.so")
//   X.plugin/Contents/Resources/<name>.view.plist (view resources)
//   X.plugin/Contents/Resources/<lang>.lproj/Localizable.strings
//                                                (a property list: key -> text)
// Info.plist keys: CFBundleIdentifier, CFBundleExecutable,
// NSPrincipalClass, CFBundleDevelopmentRegion.
#pragma once

#include <map>
#include <string>

#include "host/cf/CoreFoundation.h"

class NSBundle : public NSObject {
 public:
  const char* className() const override { return "NSBundle"; }

  // Opens the bundle at `path` and registers it by identifier; null when the
  // directory has no readable Info.plist. The same path gives the same bundle.
  static NSBundle* bundleWithPath(CFStringRef path);
  static NSBundle* bundleWithIdentifier(CFStringRef identifier);

  CFStringRef bundleIdentifier() const;
  CFStringRef bundlePath() const;
  CFDictionaryRef infoDictionary() const;

  // dlopen()s Contents/<machine>-linux/<CFBundleExecutable>, local to the
  // bundle (RTLD_LOCAL) so that plug-ins never see each other's symbols. The
  // name must stay inside the bundle: no absolute path, no "..", no symbolic
  // link leading out. True when loaded (or already). A bundle stays loaded
  // for the life of the process: its classes remain registered.
  bool load();
  bool isLoaded() const;
  // The principal class's registered factory, after loading; null otherwise.
  Owned<NSObject*> createPrincipalObject();

  // The text for `key` in Resources/<language>.lproj/<table>.strings of the
  // current language (default table: "Localizable"), else of the development
  // region (CFBundleDevelopmentRegion, "en" when missing). Not found: `value`
  // when it is given and not empty, else null.
  Owned<CFStringRef> localizedStringForKey(CFStringRef key, CFStringRef value,
                                           CFStringRef table) const;

  // The path of Contents/Resources/<name>.<type> (<name> alone for a null or
  // empty type), or null when missing or when the name leads out of the
  // resources with "..".
  Owned<CFStringRef> pathForResource(CFStringRef name, CFStringRef type) const;

  // Loads the view resource <name>.view.plist with `owner` (see
  // host/appkit/NSNib.h). False, with nothing connected, on any failure.
  bool loadNibNamed(CFStringRef name, NSObject* owner) const;

  // The language the panels are shown in: set by the host (--lang), else from
  // LC_ALL / LC_MESSAGES / LANG, else "en". Two-letter code, e.g. "de".
  static void setCurrentLanguage(CFStringRef language);
  static Owned<CFStringRef> currentLanguage();

 private:
  NSBundle(std::string path, Owned<CFDictionaryRef> info);
  CFStringRef infoString(CFStringRef key) const;
  // Contents/Resources/<name>.<type> whether or not it is there; empty when
  // the name leads out of the resources.
  std::string resourcePath(CFStringRef name, CFStringRef type) const;
  CFDictionaryRef stringsTable(const std::string& language, const std::string& table) const;

  std::string path_;  // absolute, without symbolic links
  Owned<CFStringRef> pathString_;
  Owned<CFDictionaryRef> info_;
  void* handle_ = nullptr;  // of the loaded executable
  // Localized tables by "<language>/<table>"; a missing table is kept as null.
  mutable std::map<std::string, Owned<CFDictionaryRef>> tables_;
};

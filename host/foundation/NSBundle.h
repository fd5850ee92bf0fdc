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

  // dlopen()s the executable named in Info.plist. The name must stay inside
  // the bundle: no absolute path, no "..". True when loaded (or already).
  bool load();
  bool isLoaded() const;
  // The principal class's registered factory, after loading; null otherwise.
  Owned<NSObject*> createPrincipalObject();

  // The text for `key` in the current language's table (default table:
  // "Localizable"), else in the development region's. Not found: `value` when
  // it is given and not empty, else null.
  Owned<CFStringRef> localizedStringForKey(CFStringRef key, CFStringRef value,
                                           CFStringRef table) const;

  // The path of Contents/Resources/<name>.<type>, or null when missing.
  Owned<CFStringRef> pathForResource(CFStringRef name, CFStringRef type) const;

  // Loads the view resource <name>.view.plist with `owner` (see
  // host/appkit/NSNib.h). False, with nothing connected, on any failure.
  bool loadNibNamed(CFStringRef name, NSObject* owner) const;

  // The language the panels are shown in: set by the host (--lang), else from
  // LC_ALL / LC_MESSAGES / LANG, else "en". Two-letter code, e.g. "de".
  static void setCurrentLanguage(CFStringRef language);
  static Owned<CFStringRef> currentLanguage();
};

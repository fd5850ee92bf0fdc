/*
 * Finds a text by its key in property-list tables read from the built-in resources, trying the
 * current language, then English, then falling back to the key itself. Each language's table is
 * kept for the life of the process in a static map without a lock, so calls belong on one thread.
 */
#include "pdedialog/WindowStrings.h"

#include <QFile>
#include <map>
#include <string>

#include "host/cf/CFPropertyList.h"
#include "host/foundation/NSBundle.h"

// The tables are built into a static library, whose resources the program
// registers only when asked to.
static void RegisterWindowResources() {
  // This macro cannot be used inside a namespace, hence a static function ahead of the unnamed
  // one.
  Q_INIT_RESOURCE(pdedialog);
}

namespace {

// The table of one language, read once; null when there is none.
CFDictionaryRef StringsTable(const std::string& language) {
  static std::map<std::string, Owned<CFDictionaryRef>> tables;
  auto found = tables.find(language);
  if (found != tables.end()) return found->second.get();

  static const bool registered = (RegisterWindowResources(), true);
  (void)registered;
  // The entry is made before the file is opened, so a language without a table is remembered as
  // null and not looked for again.
  Owned<CFDictionaryRef>& table = tables[language];
  QFile file(QString::fromStdString(":/pdedialog/" + language + ".lproj/Localizable.strings"));
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  QByteArray bytes = file.readAll();
  Owned<CFDataRef> data =
      CFDataCreate(reinterpret_cast<const UInt8*>(bytes.constData()), bytes.size());
  Owned<CFPropertyListRef> plist =
      CFPropertyListCreateFromXMLData(data, kCFPropertyListImmutable, nullptr);
  // The table takes a reference of its own, since `plist` gives up its one on return.
  if (plist && CFGetTypeID(plist) == CFDictionaryGetTypeID())
    table = Owned<CFDictionaryRef>::retain(static_cast<CFDictionaryRef>(plist.get()));
  return table.get();
}

CFStringRef Lookup(const std::string& language, CFStringRef key) {
  CFTypeRef text = CFDictionaryGetValue(StringsTable(language), key);
  return CFGetTypeID(text) == CFStringGetTypeID() ? static_cast<CFStringRef>(text) : nullptr;
}

}  // namespace

QString WindowString(const char* key) {
  Owned<CFStringRef> keyString = CFStringCreateWithUTF8(key);
  CFStringRef text = Lookup(CFStringGetUTF8(NSBundle::currentLanguage()), keyString);
  if (!text) text = Lookup("en", keyString);
  return QString::fromStdString(text ? CFStringGetUTF8(text) : std::string(key));
}

/*
 * Loads a property list by reading a file's bytes through a URL and then parsing them, with null
 * as the result of a failure at either step.
 */
#include "pdecore/support/PListFile.h"

Owned<CFPropertyListRef> MyPListCreateFromPathString(CFStringRef path,
                                                     CFPropertyListMutabilityOptions option) {
  if (!path) return nullptr;
  auto url = CFURLCreateWithFileSystemPath(path, kCFURLPOSIXPathStyle, false);
  if (!url) return nullptr;
  Owned<CFDataRef> bytes;
  SInt32 error = 0;
  // The return value alone does not decide: parsing also needs a zero error code and actual data.
  if (!CFURLCreateDataAndPropertiesFromResource(url, &bytes, nullptr, nullptr, &error) ||
      error != 0 || !bytes)
    return nullptr;
  return CFPropertyListCreateFromXMLData(bytes, option, nullptr);
}

Owned<CFPropertyListRef> MyPListCreateDictionaryMutableFromPath(CFStringRef path) {
  return MyPListCreateFromPathString(path, kCFPropertyListMutableContainers);
}

Owned<CFPropertyListRef> MyPListCreateDictionaryFromPath(CFStringRef path) {
  return MyPListCreateFromPathString(path, kCFPropertyListImmutable);
}

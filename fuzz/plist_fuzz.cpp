// Property-list bytes from outside: every mutability option must either
// refuse them or give a value that survives writing as XML and reading back,
// and whatever the hand-written reader of the plain form takes, expat must
// read to the same value.
#include "fuzz/FuzzTarget.h"
#include "host/cf/CFPropertyListPlainXML.h"
#include "host/cf/CFPropertyListXML.h"
#include "host/cf/CoreFoundation.h"

namespace {

const CFOptionFlags kMutabilityOptions[] = {
    kCFPropertyListImmutable,
    kCFPropertyListMutableContainers,
    kCFPropertyListMutableContainersAndLeaves,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Owned<CFDataRef> bytes = CFDataCreate(data, static_cast<CFIndex>(size));
  for (CFOptionFlags option : kMutabilityOptions) {
    if (Owned<CFPropertyListRef> plain = CFPropertyListReadPlainXML(data, size, option)) {
      const char* refusal = nullptr;
      Owned<CFPropertyListRef> expat = CFPropertyListReadXMLWithExpat(data, size, option, &refusal);
      if (!expat) FuzzFail("expat refuses a list that the plain reader takes");
      if (!CFEqual(plain, expat)) FuzzFail("the plain reader and expat read a list differently");
    }
    Owned<CFStringRef> error;
    Owned<CFPropertyListRef> value = CFPropertyListCreateFromXMLData(bytes, option, &error);
    if (!value) {
      if (!error) FuzzFail("a refused property list gave no error description");
      continue;
    }
    // Everything a parse gives is a value a property list can carry.
    Owned<CFDataRef> xml = CFPropertyListCreateXMLData(value);
    if (!xml) FuzzFail("a parsed property list could not be written as XML");
    Owned<CFPropertyListRef> again = CFPropertyListCreateFromXMLData(xml, option, nullptr);
    if (!again) FuzzFail("the XML written for a parsed property list does not parse");
    if (!CFEqual(value, again)) FuzzFail("a property list changed on its way through XML");
  }
  return 0;
}

// The principal class of a test plug-in. "countInto:" counts once with the
// plug-in's copy of the counter and reports the new count and the copy's
// address into the mutable dictionary it is given.
#include <cstdint>

#include "host/cf/CoreFoundation.h"
#include "host/foundation/NSRuntime.h"
#include "testplugins/Counter.h"

namespace {

class CounterPlugIn : public NSObject {
 public:
  const char* className() const override { return PLUGIN_CLASS_NAME; }

  bool respondsToSelector(std::string_view selector) const override {
    return selector == "countInto:";
  }

  bool performSelector(std::string_view selector, NSObject* argument) override {
    CFMutableDictionaryRef report = CFDictionaryGetMutable(argument);
    if (selector != "countInto:" || !report) return false;
    const SInt64 count = CounterIncrement();
    const SInt64 address = static_cast<SInt64>(reinterpret_cast<intptr_t>(CounterAddress()));
    CFDictionarySetValue(report, CFSTR("count"), CFNumberCreate(kCFNumberSInt64Type, &count).get());
    CFDictionarySetValue(report, CFSTR("address"),
                         CFNumberCreate(kCFNumberSInt64Type, &address).get());
    return true;
  }
};

const bool registered =
    (NSRegisterClass(PLUGIN_CLASS_NAME,
                     [] { return Owned<NSObject*>::adopt(new CounterPlugIn()); }),
     true);

}  // namespace

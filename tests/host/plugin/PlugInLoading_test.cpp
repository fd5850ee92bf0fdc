// Two test plug-ins, each linked with its own copy of one static library
// (testplugins/Counter), loaded into one process through their bundles.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "host/foundation/NSBundle.h"
#include "host/foundation/NSRuntime.h"

namespace {

// The zeros remain if the plug-in refuses the selector; a real count starts at 1, so the two can
// be told apart.
struct CounterReport {
  SInt64 count = 0;
  SInt64 address = 0;
};

// Every successful call moves the plug-in's counter on by one, so the number and order of calls in
// a test decide the expected counts. The numbers are copied out before the report dictionary is
// released.
CounterReport CountOnce(NSObject* plugIn) {
  Owned<CFMutableDictionaryRef> report = CFDictionaryCreateMutable();
  CounterReport result;
  if (!plugIn->performSelector("countInto:", report)) return result;
  CFNumberGetValue(static_cast<CFNumberRef>(CFDictionaryGetValue(report, CFSTR("count"))),
                   kCFNumberSInt64Type, &result.count);
  CFNumberGetValue(static_cast<CFNumberRef>(CFDictionaryGetValue(report, CFSTR("address"))),
                   kCFNumberSInt64Type, &result.address);
  return result;
}

NSBundle* OpenTestPlugIn(const char* name) {
  std::string path = std::string(TEST_PLUGIN_DIR) + "/" + name + ".plugin";
  return NSBundle::bundleWithPath(CFStringCreateWithUTF8(path));
}

TEST(PlugInLoading, EachPlugInKeepsItsOwnCopyOfTheStaticLibrary) {
  NSBundle* bundleA = OpenTestPlugIn("CounterPlugInA");
  NSBundle* bundleB = OpenTestPlugIn("CounterPlugInB");
  ASSERT_NE(nullptr, bundleA);
  ASSERT_NE(nullptr, bundleB);
  EXPECT_EQ(nullptr, bundleA->createPrincipalObject().get());  // not loaded yet
  // Both modules are in the process before either one counts, so a shared counter would show up
  // below.
  ASSERT_TRUE(bundleA->load());
  ASSERT_TRUE(bundleB->load());
  EXPECT_TRUE(bundleA->load());  // loading again is no error

  EXPECT_EQ(bundleA, NSBundle::bundleWithIdentifier(CFSTR("com.example.test.CounterPlugInA")));
  Owned<NSObject*> plugInA = bundleA->createPrincipalObject();
  Owned<NSObject*> plugInB = bundleB->createPrincipalObject();
  ASSERT_TRUE(plugInA);
  ASSERT_TRUE(plugInB);
  EXPECT_STREQ("CounterPlugInA", plugInA->className());
  EXPECT_STREQ("CounterPlugInB", plugInB->className());

  EXPECT_EQ(1, CountOnce(plugInA).count);
  EXPECT_EQ(2, CountOnce(plugInA).count);
  // The third count for A and the first for B: one shared counter would have given B a 4.
  const CounterReport a = CountOnce(plugInA);
  const CounterReport b = CountOnce(plugInB);
  EXPECT_EQ(3, a.count);
  EXPECT_EQ(1, b.count);  // B's copy has not seen A's counting
  EXPECT_NE(a.address, b.address);
}

TEST(PlugInLoading, PlugInsExportNoSymbolsOfTheirCore) {
  for (const char* name : {"CounterPlugInA", "CounterPlugInB"}) {
    NSBundle* bundle = OpenTestPlugIn(name);
    ASSERT_NE(nullptr, bundle);
    // Needed before dlopen, because RTLD_NOLOAD gives a handle only for a module that is already
    // in the process.
    ASSERT_TRUE(bundle->load());
    std::string module = CFStringGetUTF8(bundle->bundlePath()) +
                         "/Contents/" TEST_PLUGIN_ARCH_DIR "/" + name + ".so";
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(nullptr, handle) << module;
    // The mangled form of CounterIncrement(): 16 is the length of the name and v means no
    // parameters. If the signature changes, this string must change too, or the check passes
    // without testing anything.
    EXPECT_EQ(nullptr, dlsym(handle, "_Z16CounterIncrementv")) << name;
    EXPECT_EQ(nullptr, dlsym(handle, "_Z14CounterAddressv")) << name;
    // Gives back the reference dlopen took, even with RTLD_NOLOAD.
    dlclose(handle);
  }
}

}  // namespace

/*
 * Checks the two things every value type builds on: type identifiers and reference counting. One
 * test creates a value of each kind and compares identifiers, the other follows a single string's
 * count through scopes, handovers and null arguments.
 */
#include "host/cf/CFBase.h"

#include <gtest/gtest.h>

#include <set>

#include "host/cf/CoreFoundation.h"

namespace {

TEST(CFBaseTypeID, EachValueKindReportsItsOwnIdentifier) {
  int32_t one = 1;
  UInt8 byte = 0;
  auto dictionary = CFDictionaryCreateMutable();
  auto array = CFArrayCreateMutable();
  auto string = CFStringCreateWithUTF8("s");
  auto url = CFURLCreateWithFileSystemPath(CFSTR("/tmp"), kCFURLPOSIXPathStyle, true);
  auto number = CFNumberCreate(kCFNumberSInt32Type, &one);
  auto data = CFDataCreate(&byte, 1);
  const struct {
    CFTypeRef value;
    CFTypeID id;
  } kinds[] = {
      {dictionary, CFDictionaryGetTypeID()},
      {array, CFArrayGetTypeID()},
      {string, CFStringGetTypeID()},
      {url, CFURLGetTypeID()},
      {number, CFNumberGetTypeID()},
      {kCFBooleanTrue, CFBooleanGetTypeID()},
      {data, CFDataGetTypeID()},
  };
  // A set drops duplicates, so its size matches the number of kinds only if no two share an
  // identifier.
  std::set<CFTypeID> seen;
  for (const auto& kind : kinds) {
    ASSERT_NE(kind.value, nullptr);
    EXPECT_EQ(CFGetTypeID(kind.value), kind.id);
    seen.insert(kind.id);
  }
  EXPECT_EQ(seen.size(), std::size(kinds));
  EXPECT_EQ(seen.count(0), 0u);  // 0 is what a null value reports
  EXPECT_EQ(CFGetTypeID(nullptr), 0u);
}

TEST(CFBaseOwnership, OwnedReleasesAndRetainCountsFollow) {
  auto string = CFStringCreateWithUTF8("owned");
  EXPECT_EQ(CFGetRetainCount(string), 1);
  {
    auto second = Owned<CFStringRef>::retain(string);
    EXPECT_EQ(CFGetRetainCount(string), 2);
  }
  EXPECT_EQ(CFGetRetainCount(string), 1);
  // The temporary owner adds a reference, and release() gives it up without lowering the count.
  // The caller then holds it and must balance it with CFRelease.
  CFStringRef handedOver = Owned<CFStringRef>(string).release();
  EXPECT_EQ(CFGetRetainCount(string), 2);
  CFRelease(handedOver);
  EXPECT_EQ(CFGetRetainCount(string), 1);
  EXPECT_EQ(CFRetain(nullptr), nullptr);
  CFRelease(nullptr);
  // Null equals nothing, not even another null.
  EXPECT_FALSE(CFEqual(nullptr, nullptr));
}

}  // namespace

/*
 * Checks that arrays own their elements and that bad indices, nulls and immutable arrays are
 * tolerated. Retain counts show the ownership, while element counts and contents show that a
 * refused call changed nothing.
 */
#include "host/cf/CFArray.h"

#include <gtest/gtest.h>

#include "host/cf/CFString.h"

namespace {

TEST(CFArray, RetainsElementsAndReleasesThemWhenRemoved) {
  auto element = CFStringCreateWithUTF8("element");
  auto array = CFArrayCreateMutable();
  CFArrayAppendValue(array, element);
  CFArrayAppendValue(array, element);
  // The test's own reference plus one for each of the two entries, though both hold the same
  // object.
  EXPECT_EQ(CFGetRetainCount(element), 3);
  EXPECT_EQ(CFArrayGetValueAtIndex(array, 1), element.get());  // the object itself
  CFArrayRemoveValueAtIndex(array, 0);
  EXPECT_EQ(CFGetRetainCount(element), 2);
  CFArrayRemoveAllValues(array);
  EXPECT_EQ(CFGetRetainCount(element), 1);
  // Appended again so that destroying the array, too, is seen to release what it still holds.
  CFArrayAppendValue(array, element);
  array.reset();
  EXPECT_EQ(CFGetRetainCount(element), 1);
}

TEST(CFArray, IndicesOutsideTheArrayAreRefused) {
  CFTypeRef values[] = {CFSTR("a"), CFSTR("b")};
  auto array = CFArrayCreateMutableCopy(CFArrayCreate(values, 2));
  for (CFIndex index : {-1L, 2L, 100L}) EXPECT_EQ(CFArrayGetValueAtIndex(array, index), nullptr);
  CFArraySetValueAtIndex(array, 5, CFSTR("far"));  // ignored
  CFArraySetValueAtIndex(array, 2, CFSTR("c"));    // the count appends
  CFArraySetValueAtIndex(array, 0, CFSTR("A"));
  CFArrayRemoveValueAtIndex(array, -1);
  // Two copied elements plus the one set at index 2. The calls with 5 and -1 changed nothing.
  ASSERT_EQ(CFArrayGetCount(array), 3);
  EXPECT_EQ(CFArrayGetValueAtIndex(array, 0), CFSTR("A"));
  EXPECT_EQ(CFArrayGetValueAtIndex(array, 2), CFSTR("c"));
}

TEST(CFArray, ImmutableArraysAndNullAreLeftAlone) {
  CFTypeRef values[] = {CFSTR("a"), nullptr, CFSTR("b")};
  auto fixed = CFArrayCreate(values, 3);
  EXPECT_EQ(CFArrayGetCount(fixed), 2);  // no null elements
  EXPECT_EQ(CFArrayGetMutable(fixed), nullptr);
  // The cast only satisfies the compiler: the array itself remembers that it is immutable and
  // ignores the append.
  CFArrayAppendValue(const_cast<CFMutableArrayRef>(fixed.get()), CFSTR("c"));
  EXPECT_EQ(CFArrayGetCount(fixed), 2);

  auto copy = CFArrayCreateMutableCopy(fixed);
  EXPECT_TRUE(CFEqual(copy, fixed));
  EXPECT_EQ(CFArrayGetMutable(copy.get()), copy.get());
  CFArrayAppendValue(copy, nullptr);
  EXPECT_EQ(CFArrayGetCount(copy), 2);

  EXPECT_EQ(CFArrayGetCount(nullptr), 0);
  EXPECT_EQ(CFArrayGetValueAtIndex(nullptr, 0), nullptr);
  EXPECT_FALSE(CFArrayCreateMutableCopy(nullptr));
  EXPECT_FALSE(CFArrayCreate(nullptr, 2));
  EXPECT_EQ(CFArrayGetMutable(CFSTR("not an array")), nullptr);
  // Nothing to compare here; the call just has to return.
  CFArrayAppendValue(nullptr, CFSTR("a"));
}

}  // namespace

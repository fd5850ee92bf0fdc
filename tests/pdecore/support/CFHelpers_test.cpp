/*
 * Checks typed lookups in Core Foundation dictionaries and arrays, a type test and a few string
 * helpers. A fixture puts the same six objects into a dictionary and an array, so a lookup can be
 * compared by pointer with the value it should find. The selector tests sweep that fixture; the
 * others cover null, missing and mismatched arguments and the limits of the string helpers.
 */
#include "pdecore/support/CFHelpers.h"

#include <gtest/gtest.h>

namespace {

// One value of every kind the selectors name, under keys and at indices
// 0 to 5 in selector order 1 to 6.
class TypedLookup : public testing::Test {
 protected:
  void SetUp() override {
    int32_t number = 12;
    values_[0] = CFDictionaryCreateMutable();
    values_[1] = CFArrayCreateMutable();
    values_[2] = CFStringCreateWithUTF8("A4");
    values_[3] = CFURLCreateWithFileSystemPath(CFSTR("/tmp"), kCFURLPOSIXPathStyle, true);
    values_[4] = CFNumberCreate(kCFNumberSInt32Type, &number);
    // kCFBooleanTrue is a shared constant that was not created here, so a reference is taken first
    // to balance the release by Owned.
    values_[5] = Owned<CFTypeRef>::retain(kCFBooleanTrue);
    dictionary_ = CFDictionaryCreateMutable();
    array_ = CFArrayCreateMutable();
    for (int i = 0; i < 6; ++i) {
      // The key is a temporary released at the end of this statement, and the tests look up with a
      // newly made string, so keys have to be held by the dictionary and matched by content.
      CFDictionarySetValue(dictionary_, key(i), values_[i]);
      CFArrayAppendValue(array_, values_[i]);
    }
  }
  static Owned<CFStringRef> key(int i) { return CFStringCreateWithIntValue(i); }

  Owned<CFTypeRef> values_[6];
  Owned<CFMutableDictionaryRef> dictionary_;
  Owned<CFMutableArrayRef> array_;
};

TEST_F(TypedLookup, EachSelectorAcceptsOnlyItsKind) {
  for (UInt32 selector = 1; selector <= 6; ++selector) {
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(testing::Message() << "selector " << selector << " value " << i);
      // Value i is of the kind that selector i + 1 names: selector 3 expects values_[2], the
      // string, at i = 2 and null at the other five.
      CFTypeRef expected = static_cast<int>(selector) == i + 1 ? values_[i].get() : nullptr;
      EXPECT_EQ(CFDictionaryGetValueWithType(dictionary_, key(i), selector), expected);
      EXPECT_EQ(CFArrayGetValueAtIndexWithType(array_, i, selector), expected);
      // Starting from a non-null value shows that a mismatch overwrites the result with null
      // instead of leaving it alone.
      CFTypeRef out = CFSTR("stale");
      EXPECT_EQ(CFDictionaryGetValueIfPresentWithType(dictionary_, key(i), &out, selector),
                expected != nullptr);
      EXPECT_EQ(out, expected);
    }
  }
}

TEST_F(TypedLookup, SelectorZeroAndAboveSixAcceptAnyValue) {
  // 0 and 7 border the range 1 to 6, and 0xFFFFFFFF would turn into -1 if the selector were
  // handled as signed.
  for (UInt32 selector : {0u, 7u, 9u, 0xFFFFFFFFu}) {
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(CFDictionaryGetValueWithType(dictionary_, key(i), selector), values_[i].get());
      EXPECT_EQ(CFArrayGetValueAtIndexWithType(array_, i, selector), values_[i].get());
    }
  }
}

TEST_F(TypedLookup, BadContainersKeysAndIndicesGiveNull) {
  auto empty = CFDictionaryCreateMutable();
  // Selector 0 accepts any kind, so the nulls below come from the lookup and not from the type
  // filter.
  EXPECT_EQ(CFDictionaryGetValueWithType(empty, CFSTR("0"), 0), nullptr);
  EXPECT_EQ(CFDictionaryGetValueWithType(nullptr, key(2), 0), nullptr);
  EXPECT_EQ(CFDictionaryGetValueWithType(array_, key(2), 0), nullptr);  // not a dictionary
  EXPECT_EQ(CFDictionaryGetValueWithType(dictionary_, nullptr, 0), nullptr);
  EXPECT_EQ(CFDictionaryGetValueWithType(dictionary_, CFSTR("absent"), 0), nullptr);

  CFIndex count = CFArrayGetCount(array_);
  // Six values give valid indices 0 to 5; count is 6, the first index past the end.
  EXPECT_EQ(CFArrayGetValueAtIndexWithType(array_, count, 0), nullptr);
  EXPECT_EQ(CFArrayGetValueAtIndexWithType(array_, -1, 0), nullptr);
  EXPECT_EQ(CFArrayGetValueAtIndexWithType(dictionary_, 0, 0), nullptr);  // not an array
  EXPECT_EQ(CFArrayGetValueAtIndexWithType(nullptr, 0, 0), nullptr);

  // Without somewhere to put the result nothing is looked up.
  EXPECT_FALSE(CFDictionaryGetValueIfPresentWithType(dictionary_, key(2), nullptr, 3));
  CFTypeRef out = CFSTR("stale");
  EXPECT_FALSE(CFDictionaryGetValueIfPresentWithType(empty, key(2), &out, 0));
  EXPECT_EQ(out, nullptr);
}

TEST_F(TypedLookup, TypeIsValidNeedsAValueOfThatType) {
  EXPECT_TRUE(CFTypeIsValid(values_[0], CFDictionaryGetTypeID()));
  EXPECT_FALSE(CFTypeIsValid(values_[0], CFArrayGetTypeID()));
  EXPECT_TRUE(CFTypeIsValid(values_[5], CFBooleanGetTypeID()));
  EXPECT_FALSE(CFTypeIsValid(nullptr, CFStringGetTypeID()));
  // Null has no type, so it must fail even against type ID 0.
  EXPECT_FALSE(CFTypeIsValid(nullptr, 0));
}

TEST(CFStringHelpers, EqualToExactOrIgnoringCase) {
  auto lower = CFStringCreateWithUTF8("pagesize");
  EXPECT_TRUE(CFStringEqualTo(CFSTR("PageSize"), lower, false));
  EXPECT_FALSE(CFStringEqualTo(CFSTR("PageSize"), lower, true));
  EXPECT_TRUE(CFStringEqualTo(CFSTR("PageSize"), CFSTR("PageSize"), true));
  // The accented letter differs in case too, so folding only ASCII letters would fail here.
  EXPECT_TRUE(CFStringEqualTo(CFSTR("\u00C9pais"), CFSTR("\u00E9PAIS"), false));
  EXPECT_FALSE(CFStringEqualTo(CFSTR("A4"), CFSTR("A5"), false));
  EXPECT_FALSE(CFStringEqualTo(nullptr, lower, false));
  EXPECT_FALSE(CFStringEqualTo(lower, nullptr, true));
  EXPECT_FALSE(CFStringEqualTo(nullptr, nullptr, true));
}

TEST(CFStringHelpers, IntValueInDecimal) {
  // INT32_MIN has no positive counterpart in 32 bits, so a conversion that negates first would
  // overflow on it.
  const struct {
    SInt32 value;
    const char* text;
  } cases[] = {
      {-7, "-7"}, {0, "0"}, {305, "305"}, {INT32_MIN, "-2147483648"}, {INT32_MAX, "2147483647"}};
  for (const auto& c : cases)
    EXPECT_EQ(CFStringGetUTF8(CFStringCreateWithIntValue(c.value)), c.text);
}

TEST(CFStringHelpers, IsEmpty) {
  EXPECT_TRUE(CFStringIsEmpty(nullptr));
  EXPECT_TRUE(CFStringIsEmpty(CFSTR("")));
  EXPECT_FALSE(CFStringIsEmpty(CFSTR(" ")));
}

}  // namespace

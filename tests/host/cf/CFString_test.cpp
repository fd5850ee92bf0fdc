/*
 * Pins down how strings are decoded, exported, measured, compared, changed and formatted. Expected
 * text is written in UTF-8 and compared through CFStringGetUTF8, whatever encoding the input had.
 * Failure shows as null or false, with no partial text and no substitute characters. Two rules
 * carry many of the checks: CFSTR gives the same object for the same text, so addresses can be
 * compared, and a mutable string counts by the text it holds now.
 */
#include "host/cf/CFString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/cf/CFArray.h"
#include "host/cf/CFDictionary.h"
#include "host/cf/CFNumber.h"

namespace {

// The view ends at the first NUL when made from a table's char pointer, so those rows cannot hold
// one. The final false says the bytes are no external representation, where a byte-order mark
// would be dropped.
Owned<CFStringRef> FromBytes(std::string_view bytes, CFStringEncoding encoding) {
  return CFStringCreateWithBytes(reinterpret_cast<const UInt8*>(bytes.data()),
                                 static_cast<CFIndex>(bytes.size()), encoding, false);
}

struct DecodeCase {
  const char* bytes;
  CFStringEncoding encoding;
  const char* utf8;  // null: the bytes are invalid in the encoding
};

TEST(CFStringEncoding, DecodesEachEncodingAndRejectsInvalidBytes) {
  const DecodeCase cases[] = {
      {"\xE9", kCFStringEncodingISOLatin1, "\u00E9"},
      {"\x8E", kCFStringEncodingMacRoman, "\u00E9"},
      {"\xA5", kCFStringEncodingMacRoman, "\u2022"},
      {"\x80", kCFStringEncodingWindowsLatin1, "\u20AC"},
      {"\xE9", kCFStringEncodingWindowsLatin1, "\u00E9"},
      {"\x81", kCFStringEncodingWindowsLatin1, nullptr},  // undefined in code page 1252
      {"\x82\xA0\x8E\x86", kCFStringEncodingMacJapanese, "\u3042\u7D19"},
      {"\x82", kCFStringEncodingMacJapanese, nullptr},  // lead byte without its trail
      {"Plain", kCFStringEncodingASCII, "Plain"},
      {"\xE9", kCFStringEncodingASCII, nullptr},
      {"\xC3\xA9", kCFStringEncodingUTF8, "\u00E9"},
      {"\xF0\x9F\x98\x80", kCFStringEncodingUTF8, "\U0001F600"},
      {"\xC3", kCFStringEncodingUTF8, nullptr},          // truncated sequence
      {"\xFF", kCFStringEncodingUTF8, nullptr},          // never valid
      {"\xC0\xAF", kCFStringEncodingUTF8, nullptr},      // overlong slash
      {"\xED\xA0\x80", kCFStringEncodingUTF8, nullptr},  // lone surrogate
      {"\xE9", 0x0BAD, nullptr},                         // unknown encoding
  };
  for (const auto& c : cases) {
    // PrintToString escapes bytes that are not printable, so a failing row can be told from the
    // trace.
    SCOPED_TRACE(testing::Message()
                 << "bytes " << testing::PrintToString(c.bytes) << " encoding " << c.encoding);
    auto string = FromBytes(c.bytes, c.encoding);
    if (!c.utf8) {
      EXPECT_FALSE(string);
      continue;
    }
    ASSERT_TRUE(string);
    EXPECT_EQ(CFStringGetUTF8(string), c.utf8);
  }
}

TEST(CFStringEncoding, EmptyAndNullInput) {
  // No bytes make a real string of length 0; null is kept for bad arguments such as a null pointer
  // with a length, or a negative length.
  auto empty = FromBytes("", kCFStringEncodingUTF8);
  ASSERT_TRUE(empty);
  EXPECT_EQ(CFStringGetLength(empty), 0);
  EXPECT_FALSE(CFStringCreateWithBytes(nullptr, 3, kCFStringEncodingUTF8, false));
  EXPECT_FALSE(CFStringCreateWithBytes(reinterpret_cast<const UInt8*>("a"), -1,
                                       kCFStringEncodingUTF8, false));
  EXPECT_FALSE(CFStringCreateWithCString(nullptr, kCFStringEncodingUTF8));
  // An external representation's byte-order mark is no part of the text.
  auto marked = CFStringCreateWithBytes(reinterpret_cast<const UInt8*>("\xEF\xBB\xBFok"), 5,
                                        kCFStringEncodingUTF8, true);
  EXPECT_EQ(CFStringGetUTF8(marked), "ok");
}

TEST(CFStringEncoding, ExportsOnlyWhatFitsAndConverts) {
  auto text = CFStringCreateWithUTF8("caf\u00E9");  // five bytes in UTF-8
  char buffer[8];
  EXPECT_FALSE(CFStringGetCString(text, buffer, sizeof buffer, kCFStringEncodingASCII));
  EXPECT_FALSE(CFStringGetCString(text, buffer, 5, kCFStringEncodingUTF8));  // no room for NUL
  ASSERT_TRUE(CFStringGetCString(text, buffer, 6, kCFStringEncodingUTF8));
  EXPECT_STREQ(buffer, "caf\u00E9");
  ASSERT_TRUE(CFStringGetCString(text, buffer, 5, kCFStringEncodingISOLatin1));
  EXPECT_STREQ(buffer, "caf\xE9");
  ASSERT_TRUE(CFStringGetCString(text, buffer, 5, kCFStringEncodingMacRoman));
  EXPECT_STREQ(buffer, "caf\x8E");

  auto ascii = CFStringCreateWithUTF8("Duplex");
  ASSERT_TRUE(CFStringGetCString(ascii, buffer, 7, kCFStringEncodingASCII));
  EXPECT_STREQ(buffer, "Duplex");
  EXPECT_FALSE(CFStringGetCString(ascii, buffer, 6, kCFStringEncodingASCII));
  EXPECT_FALSE(CFStringGetCString(nullptr, buffer, 7, kCFStringEncodingASCII));
  EXPECT_FALSE(CFStringGetCString(ascii, nullptr, 7, kCFStringEncodingASCII));

  // This call hands out a pointer without converting, so it gives null when the text cannot be
  // read as the encoding asked for.
  EXPECT_STREQ(CFStringGetCStringPtr(ascii, kCFStringEncodingASCII), "Duplex");
  EXPECT_EQ(CFStringGetCStringPtr(text, kCFStringEncodingASCII), nullptr);
  EXPECT_STREQ(CFStringGetCStringPtr(text, kCFStringEncodingUTF8), "caf\u00E9");
}

TEST(CFStringLength, CountsUTF16Units) {
  EXPECT_EQ(CFStringGetLength(CFSTR("abc")), 3);
  // Neither bytes nor characters are counted. These two letters take 2 + 3 = 5 bytes in UTF-8 but
  // one unit each, while the single character in the next check takes two units.
  EXPECT_EQ(CFStringGetLength(CFSTR("\u00E9\u3042")), 2);
  EXPECT_EQ(CFStringGetLength(CFSTR("\U0001F600")), 2);  // a surrogate pair
  EXPECT_EQ(CFStringGetLength(nullptr), 0);
}

struct CompareCase {
  const char* a;
  const char* b;
  CFComparisonResult exact;
  CFComparisonResult folded;
};

TEST(CFStringCompare, ExactAndCaseFolded) {
  const CompareCase cases[] = {
      {"PageSize", "PageSize", kCFCompareEqualTo, kCFCompareEqualTo},
      {"PageSize", "pagesize", kCFCompareLessThan, kCFCompareEqualTo},
      {"\u00C9COLE", "\u00E9cole", kCFCompareLessThan, kCFCompareEqualTo},
      {"\u0395\u039B\u039B\u0391\u0394\u0391", "\u03B5\u03BB\u03BB\u03B1\u03B4\u03B1",
       kCFCompareLessThan, kCFCompareEqualTo},
      {"STRASSE", "stra\u00DFe", kCFCompareLessThan, kCFCompareEqualTo},  // full case folding
      {"a", "b", kCFCompareLessThan, kCFCompareLessThan},
      {"b", "A", kCFCompareGreaterThan, kCFCompareGreaterThan},
      {"ab", "a", kCFCompareGreaterThan, kCFCompareGreaterThan},
      // Code point order: U+FF5E sorts before U+1F600 although its UTF-16 unit is larger.
      {"\uFF5E", "\U0001F600", kCFCompareLessThan, kCFCompareLessThan},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
    auto a = CFStringCreateWithUTF8(c.a);
    auto b = CFStringCreateWithUTF8(c.b);
    EXPECT_EQ(CFStringCompare(a, b, 0), c.exact);
    EXPECT_EQ(CFStringCompare(a, b, kCFCompareCaseInsensitive), c.folded);
  }
  // Null equals null and sorts before a string.
  EXPECT_EQ(CFStringCompare(nullptr, nullptr, 0), kCFCompareEqualTo);
  EXPECT_EQ(CFStringCompare(nullptr, CFSTR("a"), 0), kCFCompareLessThan);
  EXPECT_EQ(CFStringCompare(CFSTR("a"), nullptr, 0), kCFCompareGreaterThan);
}

TEST(CFStringConstant, InternedAndImmortal) {
  CFStringRef first = CFSTR("QLSeries");
  EXPECT_EQ(first, CFSTR("QLSeries"));
  EXPECT_TRUE(first->isImmortal());
  // Nothing here was retained, so these releases would free an ordinary object. A constant ignores
  // them, and the lookup that follows must still find its text.
  CFRelease(first);
  CFRelease(first);
  EXPECT_EQ(CFStringGetUTF8(CFSTR("QLSeries")), "QLSeries");
  // Equal text, different objects: equal values with equal hashes.
  auto made = CFStringCreateWithUTF8("QLSeries");
  EXPECT_NE(made.get(), first);
  EXPECT_TRUE(CFEqual(made, first));
  EXPECT_EQ(CFHash(made), CFHash(first));
}

TEST(CFStringMutable, ChangesOnlyMutableStrings) {
  auto mutableString = CFStringCreateMutable();
  CFStringAppend(mutableString, CFSTR("Staple"));
  CFStringAppendCString(mutableString, "\x8E", kCFStringEncodingMacRoman);
  CFStringAppendCString(mutableString, "\xFF", kCFStringEncodingUTF8);  // invalid: ignored
  EXPECT_EQ(CFStringGetUTF8(mutableString), "Staple\u00E9");
  auto copy = CFStringCreateCopy(mutableString);
  // The source can still change, so the copy must be a separate object; the replacement below must
  // not reach it.
  EXPECT_NE(static_cast<CFStringRef>(copy), mutableString.get());
  CFStringReplaceAll(mutableString, CFSTR("Fold"));
  EXPECT_EQ(CFStringGetUTF8(mutableString), "Fold");
  EXPECT_EQ(CFStringGetUTF8(copy), "Staple\u00E9");

  // An immutable string is its own copy and refuses changes.
  auto fixed = CFStringCreateWithUTF8("Jog");
  EXPECT_EQ(CFStringCreateCopy(fixed).get(), fixed.get());
  // The cast gets past the type, so the refusal has to come from the flag the string itself
  // carries.
  CFStringAppend(const_cast<CFMutableStringRef>(fixed.get()), CFSTR("x"));
  EXPECT_EQ(CFStringGetUTF8(fixed), "Jog");
  CFStringAppend(nullptr, CFSTR("x"));
  EXPECT_FALSE(CFStringCreateMutableCopy(nullptr));
}

// A string keeps its hash once asked for; a mutable one that changes is
// hashed and compared by its new text, also as a dictionary key.
TEST(CFStringMutable, HashAndEqualityFollowTheText) {
  auto text = CFStringCreateMutableCopy(CFSTR("Staple"));
  // Asking for the hash before the change is the point: a hash remembered from Staple must not be
  // used once the text is Fold.
  EXPECT_EQ(CFHash(text), CFHash(CFSTR("Staple")));
  EXPECT_TRUE(CFEqual(text, CFSTR("Staple")));
  CFStringReplaceAll(text, CFSTR("Fold"));
  EXPECT_EQ(CFHash(text), CFHash(CFSTR("Fold")));
  EXPECT_TRUE(CFEqual(text, CFSTR("Fold")));
  EXPECT_FALSE(CFEqual(text, CFSTR("Staple")));
  EXPECT_FALSE(CFEqual(CFSTR("Staple"), text));

  auto dictionary = CFDictionaryCreateMutable();
  CFDictionarySetValue(dictionary, CFSTR("Fold"), CFSTR("ZFold"));
  // The changing string serves only to look up; the stored keys are constants. After Type is
  // appended it reads FoldType, so it must stop matching Fold and match the new key.
  EXPECT_EQ(CFDictionaryGetValue(dictionary, text), CFSTR("ZFold"));
  CFStringAppend(text, CFSTR("Type"));
  EXPECT_EQ(CFDictionaryGetValue(dictionary, text), nullptr);
  CFDictionarySetValue(dictionary, CFSTR("FoldType"), CFSTR("Half"));
  EXPECT_EQ(CFDictionaryGetValue(dictionary, text), CFSTR("Half"));
  // A string equals no other kind of value.
  EXPECT_FALSE(CFEqual(CFSTR("1"), CFNumberCreateWithUInt64(1)));
  EXPECT_FALSE(CFEqual(CFSTR("Fold"), dictionary));
}

TEST(CFStringFormat, PrintfConversionsAndObjects) {
  int32_t answer = 42;
  auto number = CFNumberCreate(kCFNumberSInt32Type, &answer);
  double half = 0.5;
  auto real = CFNumberCreate(kCFNumberFloat64Type, &half);
  auto array = CFArrayCreateMutable();
  // Arguments pass through an ellipsis, where nothing is converted to suit the format: %lld needs
  // a long long, and %@ needs the raw pointer, hence get(). In the third row 4 is the width for 9,
  // and 2 the precision for 3.14159. A lone or unknown conversion is kept as text.
  struct Case {
    Owned<CFStringRef> result;
    const char* expected;
  } cases[] = {
      {CFStringCreateWithFormat(CFSTR("%d"), -7), "-7"},
      {CFStringCreateWithFormat(CFSTR("[%5d|%-4d|%03d]"), 12, 3, 7), "[   12|3   |007]"},
      {CFStringCreateWithFormat(CFSTR("%*d:%.*f"), 4, 9, 2, 3.14159), "   9:3.14"},
      {CFStringCreateWithFormat(CFSTR("%lld %lu %x %X %o"), -1LL, 10UL, 255u, 255u, 8u),
       "-1 10 ff FF 10"},
      {CFStringCreateWithFormat(CFSTR("%s/%c/%%"), "text", 'z'), "text/z/%"},
      {CFStringCreateWithFormat(CFSTR("%@ %@ %@"), CFSTR("name"), number.get(), real.get()),
       "name 42 0.5"},
      {CFStringCreateWithFormat(CFSTR("%@/%@/%@"), kCFBooleanTrue, kCFBooleanFalse, nullptr),
       "true/false/(null)"},
      {CFStringCreateWithFormat(CFSTR("trailing %")), "trailing %"},
      {CFStringCreateWithFormat(CFSTR("%y is unknown")), "%y is unknown"},
  };
  for (const auto& c : cases) EXPECT_EQ(CFStringGetUTF8(c.result), c.expected);

  std::string described = CFStringGetUTF8(CFStringCreateWithFormat(CFSTR("%@"), array.get()));
  // The description goes on with an address that differs by run, so the start alone is compared.
  // rfind with position 0 can match only at the beginning.
  EXPECT_EQ(described.rfind("<NSArray 0x", 0), 0u) << described;
  EXPECT_FALSE(CFStringCreateWithFormat(nullptr));
  // Bytes that are no UTF-8 make no string.
  EXPECT_FALSE(CFStringCreateWithFormat(CFSTR("%s"), "\xFF"));
}

}  // namespace

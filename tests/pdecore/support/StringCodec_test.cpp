/*
 * Checks a decimal parser that accepts trailing text, and a codec that turns each byte into two
 * printable characters and back. The codec tests fix sample encodings, send all 256 byte values
 * through both directions, and pin down what null pointers and lengths of zero or less do to the
 * output buffer.
 */
#include "pdecore/support/StringCodec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Parsing stops at the first character that cannot continue the number, so "1.9" gives 1, while
// "+5" and " 7" give 0 because they start with neither a digit nor a minus. Numbers out of range
// are clamped to the nearest limit.
TEST(Str2Num, ParsesTheLeadingDecimalNumber) {
  const struct {
    const char* text;
    SInt32 value;
  } cases[] = {
      {"123", 123},
      {"-45", -45},
      {"0042", 42},
      {"12ab", 12},
      {"12-3", 12},
      {"+5", 0},
      {" 7", 0},
      {"-", 0},
      {"--5", 0},
      {"", 0},
      {"1.9", 1},
      {"\xB5"
       "3",
       0},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"99999999999999", INT32_MAX},
      {"-99999999999999", INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(str2num(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(str2num(nullptr), 0);
}

TEST(OrvoCString, EncodesTheDocumentedExamples) {
  char out[16];
  EXPECT_EQ(OrvoCStringEncode("abc", out, 3), 6);
  EXPECT_STREQ(out, "616263");
  // The low four bits n become 0x30 + n; the high four become 0x30 + n up to 7 and 0x20 + n from
  // 8. So 0xE9 gives 0x2E, '.', and 0x39, '9'.
  EXPECT_EQ(OrvoCStringEncode("\xE9", out, 1), 2);
  EXPECT_STREQ(out, ".9");
  EXPECT_EQ(OrvoCStringEncode("\x0F\x80\xFF", out, 3), 6);
  EXPECT_STREQ(out, "0?(0/?");
}

TEST(OrvoCString, EveryByteValueRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  // Two characters per byte and a terminator make 513; the 'x' filling exposes a terminator that
  // was not written.
  std::string encoded(2 * all.size() + 1, 'x');
  ASSERT_EQ(OrvoCStringEncode(all.data(), encoded.data(), 256), 512);
  EXPECT_EQ(encoded[512], '\0');
  for (int i = 0; i < 512; ++i) {
    // Every character is printable ASCII from '(' to '?', so the text is safe to store.
    EXPECT_GE(encoded[i], '(');
    EXPECT_LE(encoded[i], '?');
  }
  std::string decoded(257, 'x');
  ASSERT_EQ(OrvoCStringDecode(encoded.data(), decoded.data(), 512), 256);
  EXPECT_EQ(decoded.substr(0, 256), all);
  EXPECT_EQ(decoded[256], '\0');
}

TEST(OrvoCString, EmptyAndNullArguments) {
  char out[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(OrvoCStringEncode("abc", out, 0), 0);
  EXPECT_EQ(out[0], '\0');
  EXPECT_EQ(out[1], 'x');
  out[0] = 'x';
  // A negative length acts like zero: just the terminator is written.
  EXPECT_EQ(OrvoCStringEncode("abc", out, -3), 0);
  EXPECT_EQ(out[0], '\0');
  out[0] = 'x';
  EXPECT_EQ(OrvoCStringDecode("61", out, 0), 0);
  EXPECT_EQ(out[0], '\0');

  // Unlike a zero length, a null source must leave even the first byte alone.
  out[0] = 'x';
  EXPECT_EQ(OrvoCStringEncode(nullptr, out, 3), 0);
  EXPECT_EQ(OrvoCStringDecode(nullptr, out, 2), 0);
  EXPECT_EQ(out[0], 'x');  // nothing written
  EXPECT_EQ(OrvoCStringEncode("abc", nullptr, 3), 0);
  EXPECT_EQ(OrvoCStringDecode("61", nullptr, 2), 0);
}

}  // namespace

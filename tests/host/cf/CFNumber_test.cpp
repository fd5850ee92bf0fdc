/*
 * Checks number objects of several widths, the conversions between them, and the two boolean
 * constants. CFNumberGetValue returns true only when the value survives the conversion, yet it may
 * store a truncated or clamped result when it returns false, so callers must look at the return
 * value. Equality and hashing go by numeric value, not by stored width.
 */
#include "host/cf/CFNumber.h"

#include <gtest/gtest.h>

#include <cmath>

#include <cstdint>
#include <limits>

namespace {

TEST(CFNumber, KeepsEveryWidthAndConvertsExactly) {
  int8_t i8 = -8;
  int16_t i16 = -1600;
  int32_t i32 = 2000000000;
  int64_t i64 = int64_t{1} << 40;
  float f32 = 1.5f;
  double f64 = 2.75;
  struct Case {
    CFNumberType type;
    const void* value;
    double expected;
  } cases[] = {
      {kCFNumberSInt8Type, &i8, -8},     {kCFNumberSInt16Type, &i16, -1600},
      {kCFNumberSInt32Type, &i32, 2e9},  {kCFNumberSInt64Type, &i64, 1099511627776.0},
      {kCFNumberFloat32Type, &f32, 1.5}, {kCFNumberFloat64Type, &f64, 2.75},
  };
  // Each number keeps the type it was made with. Reading as a double can be compared exactly,
  // because a double represents all six values without rounding; 2 to the power of 40 is
  // 1099511627776.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    auto number = CFNumberCreate(c.type, c.value);
    ASSERT_TRUE(number);
    EXPECT_EQ(CFNumberGetType(number), c.type);
    double out = 0;
    EXPECT_TRUE(CFNumberGetValue(number, kCFNumberFloat64Type, &out));
    EXPECT_EQ(out, c.expected);
  }
}

TEST(CFNumber, ReportsConversionsThatLoseTheValue) {
  int64_t big = int64_t{1} << 40;
  auto wide = CFNumberCreate(kCFNumberSInt64Type, &big);
  int32_t narrow = 0;
  // 2 to the power of 40 is far above the largest 32-bit integer, so the loss is reported.
  EXPECT_FALSE(CFNumberGetValue(wide, kCFNumberSInt32Type, &narrow));

  double fraction = 2.5;
  auto real = CFNumberCreate(kCFNumberFloat64Type, &fraction);
  EXPECT_TRUE(CFNumberIsFloatType(real));
  EXPECT_FALSE(CFNumberGetValue(real, kCFNumberSInt32Type, &narrow));
  EXPECT_EQ(narrow, 2);  // truncated, still stored

  double huge = 1e300;
  auto hugeNumber = CFNumberCreate(kCFNumberFloat64Type, &huge);
  EXPECT_FALSE(CFNumberGetValue(hugeNumber, kCFNumberSInt32Type, &narrow));
  EXPECT_EQ(narrow, std::numeric_limits<int32_t>::max());  // clamped, not undefined

  // The integer side of a real is clamped too, from the number's creation on.
  const struct {
    double real;
    int64_t integer;
  } reals[] = {
      {1e300, std::numeric_limits<int64_t>::max()},
      {-1e300, std::numeric_limits<int64_t>::min()},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {-2.5, -2},
  };
  // Fractions are cut towards zero, so -2.5 gives -2, and a value that is not a number gives 0.
  for (const auto& r : reals) {
    auto number = CFNumberCreate(kCFNumberFloat64Type, &r.real);
    EXPECT_EQ(number->integer(), r.integer) << r.real;
  }

  int32_t seven = 7;
  auto small = CFNumberCreate(kCFNumberSInt32Type, &seven);
  int8_t tiny = 0;
  // Narrowing by itself is no loss: 7 fits in eight bits.
  EXPECT_TRUE(CFNumberGetValue(small, kCFNumberSInt8Type, &tiny));
  EXPECT_EQ(tiny, 7);
  EXPECT_FALSE(CFNumberGetValue(nullptr, kCFNumberSInt32Type, &narrow));
  EXPECT_FALSE(CFNumberGetValue(small, kCFNumberSInt32Type, nullptr));
  EXPECT_FALSE(CFNumberCreate(kCFNumberSInt32Type, nullptr));
  // An unknown type is refused even though the value pointer is valid.
  EXPECT_FALSE(CFNumberCreate(static_cast<CFNumberType>(99), &seven));
}

TEST(CFNumber, EqualValuesOfDifferentWidthsAreEqual) {
  int32_t i32 = 3;
  int64_t i64 = 3;
  double f64 = 3.0;
  auto a = CFNumberCreate(kCFNumberSInt32Type, &i32);
  auto b = CFNumberCreate(kCFNumberSInt64Type, &i64);
  auto c = CFNumberCreate(kCFNumberFloat64Type, &f64);
  EXPECT_TRUE(CFEqual(a, b));
  EXPECT_TRUE(CFEqual(a, c));
  // Equal values must hash alike, or a dictionary could miss a key stored with another width.
  EXPECT_EQ(CFHash(a), CFHash(c));
  EXPECT_FALSE(CFEqual(a, kCFBooleanTrue));
  // Not a number equals itself, so a NaN read back from a file equals the one written.
  double nan = std::nan("");
  // The == operator on doubles calls two NaNs different, so equality needs a case of its own for
  // them.
  EXPECT_TRUE(CFEqual(CFNumberCreate(kCFNumberFloat64Type, &nan),
                      CFNumberCreate(kCFNumberFloat64Type, &nan)));
  EXPECT_FALSE(CFEqual(CFNumberCreate(kCFNumberFloat64Type, &nan), c));
}

TEST(CFBoolean, TwoImmortalConstants) {
  EXPECT_TRUE(CFBooleanGetValue(kCFBooleanTrue));
  EXPECT_FALSE(CFBooleanGetValue(kCFBooleanFalse));
  EXPECT_FALSE(CFBooleanGetValue(nullptr));
  EXPECT_FALSE(CFEqual(kCFBooleanTrue, kCFBooleanFalse));
  // Releasing a constant has no effect, so it can still be read on the next line.
  CFRelease(kCFBooleanTrue);
  EXPECT_TRUE(CFBooleanGetValue(kCFBooleanTrue));
}

}  // namespace

// Numbers and booleans.
//
// A number keeps the width class it was created with: integers of every
// property-list width are held as 64-bit integers, reals as doubles. A
// property list may also hold an unsigned integer above the 64-bit signed
// range, which is kept as it is.
#pragma once

#include "host/cf/CFBase.h"

enum CFNumberType : CFIndex {
  kCFNumberSInt8Type = 1,
  kCFNumberSInt16Type = 2,
  kCFNumberSInt32Type = 3,
  kCFNumberSInt64Type = 4,
  kCFNumberFloat32Type = 5,
  kCFNumberFloat64Type = 6,
  kCFNumberCharType = 7,
  kCFNumberShortType = 8,
  kCFNumberIntType = 9,
  kCFNumberLongType = 10,
  kCFNumberLongLongType = 11,
  kCFNumberFloatType = 12,
  kCFNumberDoubleType = 13,
  kCFNumberCFIndexType = 14,
};

class CFNumber : public NSObject {
 public:
  CFNumber(CFNumberType type, int64_t integer)
      : NSObject(kCFNumberTypeID), type_(type), integer_(integer), real_(integer) {}
  CFNumber(CFNumberType type, double real)
      : NSObject(kCFNumberTypeID),
        type_(type),
        integer_(TruncatedInteger(real)),
        real_(real),
        isReal_(true) {}
  // An integer above INT64_MAX; integer() gives INT64_MAX for it.
  explicit CFNumber(uint64_t beyondSigned)
      : NSObject(kCFNumberTypeID),
        type_(kCFNumberSInt64Type),
        integer_(INT64_MAX),
        real_(static_cast<double>(beyondSigned)),
        unsigned_(beyondSigned),
        isUnsigned_(true) {}

  const char* className() const override { return "NSNumber"; }
  bool isEqual(const NSObject* other) const override;
  CFHashCode hash() const override;

  CFNumberType type() const { return type_; }
  bool isReal() const { return isReal_; }
  int64_t integer() const { return integer_; }
  double real() const { return real_; }
  // Whether the number is an integer above INT64_MAX, which unsignedInteger()
  // gives.
  bool isBeyondSigned() const { return isUnsigned_; }
  uint64_t unsignedInteger() const { return unsigned_; }
  // The exact value, for comparing numbers of any kind (the x86 long double
  // holds every 64-bit integer).
  long double exact() const;

 private:
  // A real truncated toward zero and clamped to 64 bits (0 for NaN): the
  // plain conversion is undefined for values outside that range.
  static int64_t TruncatedInteger(double real);

  CFNumberType type_;
  int64_t integer_;
  double real_;
  uint64_t unsigned_ = 0;
  bool isReal_ = false;
  bool isUnsigned_ = false;
};

using CFNumberRef = const CFNumber*;

CFTypeID CFNumberGetTypeID();
Owned<CFNumberRef> CFNumberCreate(CFNumberType type, const void* valuePtr);
// An unsigned 64-bit integer: above INT64_MAX kept as such (see above),
// else an ordinary 64-bit integer.
Owned<CFNumberRef> CFNumberCreateWithUInt64(uint64_t value);
CFNumberType CFNumberGetType(CFNumberRef number);
Boolean CFNumberIsFloatType(CFNumberRef number);
// Converts to the requested type; false when the value is null or does not
// fit exactly (the converted value is still stored).
Boolean CFNumberGetValue(CFNumberRef number, CFNumberType type, void* valuePtr);

class CFBoolean : public NSObject {
 public:
  constexpr explicit CFBoolean(bool value) : NSObject(kCFBooleanTypeID), value_(value) {
    makeImmortal();
  }
  const char* className() const override { return "NSNumber"; }
  bool value() const { return value_; }

 private:
  bool value_;
};

using CFBooleanRef = const CFBoolean*;

extern const CFBooleanRef kCFBooleanTrue;
extern const CFBooleanRef kCFBooleanFalse;
CFTypeID CFBooleanGetTypeID();
Boolean CFBooleanGetValue(CFBooleanRef boolean);

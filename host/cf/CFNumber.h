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
      : NSObject(kCFNumberTypeID),
        type_(uint8_t(type)),
        integer_(integer),
        real_(double(integer)) {}
  CFNumber(CFNumberType type, double real)
      : NSObject(kCFNumberTypeID),
        isReal_(true),
        type_(uint8_t(type)),
        integer_(TruncatedInteger(real)),
        real_(real) {}
  // An integer above INT64_MAX; integer() gives INT64_MAX for it.
  explicit CFNumber(uint64_t beyondSigned)
      : NSObject(kCFNumberTypeID),
        isUnsigned_(true),
        type_(uint8_t(kCFNumberSInt64Type)),
        unsigned_(beyondSigned),
        real_(static_cast<double>(beyondSigned)) {}

  const char* className() const override { return "NSNumber"; }
  bool isEqual(const NSObject* other) const override;
  CFHashCode hash() const override;

  CFNumberType type() const { return CFNumberType(type_); }
  bool isReal() const { return isReal_; }
  int64_t integer() const { return isUnsigned_ ? INT64_MAX : integer_; }
  double real() const { return real_; }
  // Whether the number is an integer above INT64_MAX, which unsignedInteger()
  // gives.
  bool isBeyondSigned() const { return isUnsigned_; }
  uint64_t unsignedInteger() const { return isUnsigned_ ? unsigned_ : 0; }
  // The exact value, for comparing numbers of any kind (the x86 long double
  // holds every 64-bit integer).
  long double exact() const;

 private:
  // A real truncated toward zero and clamped to 64 bits (0 for NaN): the
  // plain conversion is undefined for values outside that range.
  static int64_t TruncatedInteger(double real);

  // The flags first, where they fill the rest of NSObject's last word; a
  // number beyond INT64_MAX keeps its value where others keep theirs.
  bool isReal_ = false;
  bool isUnsigned_ = false;
  uint8_t type_;  // a CFNumberType; every one fits a byte
  union {
    int64_t integer_;
    uint64_t unsigned_;  // isUnsigned_
  };
  double real_;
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

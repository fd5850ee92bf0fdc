/*
 * Creates numbers from raw C values, converts them back to a requested type, and supplies the two
 * shared boolean objects. CFNumberCreate widens its input to a 64-bit integer or a double and
 * records the requested type; CFNumberGetValue picks a Store instantiation by type, which branches
 * on how the number is held. Equality goes through exact(), so numbers of different kinds compare
 * by value.
 */
#include "host/cf/CFNumber.h"

#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>

namespace {

// Boolean constants live in static storage, are built at compile time (so
// they exist before any static initialiser runs) and are never destroyed.
union BooleanStorage {
  constexpr explicit BooleanStorage(bool value) : object(value) {}
  // The empty body is needed: CFBoolean's destructor is not trivial, so the union's implicit one
  // would be deleted.
  ~BooleanStorage() {}
  CFBoolean object;
};
// constinit makes the build fail if this ever needs run-time initialisation.
constinit BooleanStorage trueStorage(true);
constinit BooleanStorage falseStorage(false);

// Reads through T, so the sign carries over: a byte 0xFF read as int8_t gives -1. The pointer must
// refer to a value of exactly that type.
template <class T>
int64_t ReadInteger(const void* valuePtr) {
  return static_cast<int64_t>(*static_cast<const T*>(valuePtr));
}

// Stores an integer as T; false when T cannot hold it exactly.
template <class T>
bool StoreInteger(int64_t value, void* valuePtr) {
  // Out-of-range integers wrap rather than clamp: 300 stored as int8_t becomes 44, and the
  // comparison with 300 gives false.
  T converted = static_cast<T>(value);
  *static_cast<T*>(valuePtr) = converted;
  return static_cast<int64_t>(converted) == value;
}

// Stores a real as the integer type T, truncated toward zero and clamped to
// T's range; false when that changes the value.
template <class T>
bool StoreRealAsInteger(double value, void* valuePtr) {
  using Limits = std::numeric_limits<T>;
  // For int8_t, 300.0 stores 127 and 2.75 stores 2, both reported as inexact.
  T converted;
  // NaN is tested first because it fails both range comparisons and would reach the plain cast,
  // which is undefined for it.
  if (std::isnan(value))
    converted = 0;
  else if (value <= static_cast<double>(Limits::min()))
    converted = Limits::min();
  else if (value >= static_cast<double>(Limits::max()))
    converted = Limits::max();
  else
    converted = static_cast<T>(value);
  *static_cast<T*>(valuePtr) = converted;
  return static_cast<double>(converted) == value;
}

// Reports whether the value survived the conversion. The integer 16777217 stored as float becomes
// 16777216 and gives false; the real 0.5 gives true, while 0.1 does not fit a float exactly. NaN
// needs its own test because it never compares equal.
template <class T>
bool StoreReal(const CFNumber& number, void* valuePtr) {
  T converted = static_cast<T>(number.exact());
  *static_cast<T*>(valuePtr) = converted;
  if (number.isReal()) return std::isnan(number.real()) || converted == number.real();
  return static_cast<long double>(converted) == number.exact();
}

template <class T>
bool Store(const CFNumber& number, void* valuePtr) {
  if constexpr (std::is_floating_point_v<T>) {
    return StoreReal<T>(number, valuePtr);
  } else {
    if (number.isReal()) return StoreRealAsInteger<T>(number.real(), valuePtr);
    // Beyond every signed type: clamped, as a real would be.
    if (number.isBeyondSigned()) {
      *static_cast<T*>(valuePtr) = std::numeric_limits<T>::max();
      return false;
    }
    return StoreInteger<T>(number.integer(), valuePtr);
  }
}

}  // namespace

// Each value has one shared object, so these pointers refer to the same object for the life of the
// program.
const CFBooleanRef kCFBooleanTrue = &trueStorage.object;
const CFBooleanRef kCFBooleanFalse = &falseStorage.object;

// Used by the constructor for reals, which needs only the stored value, so the exactness result is
// dropped: -2.9 gives -2.
int64_t CFNumber::TruncatedInteger(double real) {
  int64_t integer = 0;
  StoreRealAsInteger<int64_t>(real, &integer);
  return integer;
}

long double CFNumber::exact() const {
  if (isReal_) return real_;
  if (isUnsigned_) return static_cast<long double>(unsigned_);
  return static_cast<long double>(integer_);
}

bool CFNumber::isEqual(const NSObject* other) const {
  // A CFBoolean is not a CFNumber, so the number 1 does not equal true although both report the
  // same class name.
  auto* number = dynamic_cast<const CFNumber*>(other);
  if (!number) return false;
  // Not a number equals itself, as CoreFoundation has it, so that equality
  // stays reflexive (a NaN read back from a file equals the one written).
  if (isReal_ && number->isReal_ && std::isnan(real_) && std::isnan(number->real_)) return true;
  // Integer 1 equals real 1.0 here, and the recorded width type plays no part.
  return exact() == number->exact();
}

CFHashCode CFNumber::hash() const {
  // Equal numbers hash alike whatever their width: integral reals hash as
  // integers, and integers beyond the signed range as the reals equal to them.
  if (isUnsigned_) {
    // real_ holds the integer rounded to a double. 2^63 survives the rounding and must hash like
    // the real 2^63; 2^63 + 1 does not, so no double equals it and its integer hash serves.
    if (static_cast<long double>(real_) == exact()) return std::hash<double>{}(real_);
    return std::hash<uint64_t>{}(unsigned_);
  }
  if (!isReal_) return std::hash<int64_t>{}(integer_);
  if (std::trunc(real_) == real_ && std::fabs(real_) < 9.2e18)
    return std::hash<int64_t>{}(static_cast<int64_t>(real_));
  return std::hash<double>{}(real_);
}

CFTypeID CFNumberGetTypeID() {
  return kCFNumberTypeID;
}

// The type both tells how to read the memory and is kept as the number's type. The pointed-to
// value is copied, so the caller's storage may go away afterwards.
Owned<CFNumberRef> CFNumberCreate(CFNumberType type, const void* valuePtr) {
  if (!valuePtr) return nullptr;
  auto integer = [&](int64_t value) {
    return Owned<CFNumberRef>::adopt(new CFNumber(type, value));
  };
  auto real = [&](double value) { return Owned<CFNumberRef>::adopt(new CFNumber(type, value)); };
  switch (type) {
    case kCFNumberSInt8Type:
    case kCFNumberCharType:
      return integer(ReadInteger<int8_t>(valuePtr));
    case kCFNumberSInt16Type:
    case kCFNumberShortType:
      return integer(ReadInteger<int16_t>(valuePtr));
    case kCFNumberSInt32Type:
    case kCFNumberIntType:
      return integer(ReadInteger<int32_t>(valuePtr));
    case kCFNumberSInt64Type:
    case kCFNumberLongLongType:
      return integer(ReadInteger<int64_t>(valuePtr));
    case kCFNumberLongType:
      return integer(ReadInteger<long>(valuePtr));
    case kCFNumberCFIndexType:
      return integer(ReadInteger<CFIndex>(valuePtr));
    case kCFNumberFloat32Type:
    case kCFNumberFloatType:
      // Widening float to double is exact, but 0.1f keeps its float error and so differs from the
      // double 0.1.
      return real(*static_cast<const float*>(valuePtr));
    case kCFNumberFloat64Type:
    case kCFNumberDoubleType:
      return real(*static_cast<const double*>(valuePtr));
  }
  // Reached when the type is none of the listed values.
  return nullptr;
}

Owned<CFNumberRef> CFNumberCreateWithUInt64(uint64_t value) {
  // INT64_MAX itself still takes the signed route; 2^63 is the first value kept as unsigned.
  if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
    auto integer = static_cast<int64_t>(value);
    return CFNumberCreate(kCFNumberSInt64Type, &integer);
  }
  return Owned<CFNumberRef>::adopt(new CFNumber(value));
}

CFNumberType CFNumberGetType(CFNumberRef number) {
  // Zero is not among the enumerators, which start at 1, so it marks a null number.
  return number ? number->type() : static_cast<CFNumberType>(0);
}

Boolean CFNumberIsFloatType(CFNumberRef number) {
  return number && number->isReal();
}

// With a null number or an unlisted type nothing is written, so a default the caller put there
// survives; an inexact conversion overwrites it even though the result is false.
Boolean CFNumberGetValue(CFNumberRef number, CFNumberType type, void* valuePtr) {
  if (!number || !valuePtr) return false;
  switch (type) {
    case kCFNumberSInt8Type:
    case kCFNumberCharType:
      return Store<int8_t>(*number, valuePtr);
    case kCFNumberSInt16Type:
    case kCFNumberShortType:
      return Store<int16_t>(*number, valuePtr);
    case kCFNumberSInt32Type:
    case kCFNumberIntType:
      return Store<int32_t>(*number, valuePtr);
    case kCFNumberSInt64Type:
    case kCFNumberLongLongType:
      return Store<int64_t>(*number, valuePtr);
    case kCFNumberLongType:
      return Store<long>(*number, valuePtr);
    case kCFNumberCFIndexType:
      return Store<CFIndex>(*number, valuePtr);
    case kCFNumberFloat32Type:
    case kCFNumberFloatType:
      return Store<float>(*number, valuePtr);
    case kCFNumberFloat64Type:
    case kCFNumberDoubleType:
      return Store<double>(*number, valuePtr);
  }
  return false;
}

CFTypeID CFBooleanGetTypeID() {
  return kCFBooleanTypeID;
}

// Null reads as false, so it cannot be told from kCFBooleanFalse here.
Boolean CFBooleanGetValue(CFBooleanRef boolean) {
  return boolean && boolean->value();
}

/*
 * Implements arrays as vectors of retained pointers. Each stored element accounts for one
 * reference, taken when it enters and given back when it leaves or the array dies. Mutators ignore
 * null, immutable or out-of-range requests, and they finish changing the vector before releasing
 * anything, because a release can run a destructor.
 */
#include "host/cf/CFArray.h"

CFArray::~CFArray() {
  for (CFTypeRef value : values_) value->release();
}

bool CFArray::isEqual(const NSObject* other) const {
  // Also rejects null, whose type ID is 0. Mutability is not compared, so a mutable and an
  // immutable array with equal elements in the same order are equal.
  if (CFGetTypeID(other) != kCFArrayTypeID) return false;
  const auto* array = static_cast<const CFArray*>(other);
  if (array->values_.size() != values_.size()) return false;
  for (size_t i = 0; i < values_.size(); ++i)
    if (!CFEqual(values_[i], array->values_[i])) return false;
  return true;
}

// Equal arrays must hash alike; the count is cheap and never changes the
// answer for equal arrays.
CFHashCode CFArray::hash() const {
  return values_.size();
}

CFTypeID CFArrayGetTypeID() {
  return kCFArrayTypeID;
}

namespace {

// The array must not be null; callers check that first.
bool InRange(CFArrayRef array, CFIndex index) {
  return index >= 0 && static_cast<size_t>(index) < array->values().size();
}

}  // namespace

Owned<CFArrayRef> CFArrayCreate(const CFTypeRef* values, CFIndex count) {
  // A null pointer with a count of 0 is valid and gives an empty array.
  if (count < 0 || (!values && count > 0)) return nullptr;
  auto* array = new CFArray(false);
  for (CFIndex i = 0; i < count; ++i) {
    // Arrays hold no null elements.
    if (values[i]) array->mutableValues().push_back(CFRetain(values[i]));
  }
  return Owned<CFArrayRef>::adopt(array);
}

Owned<CFMutableArrayRef> CFArrayCreateMutable() {
  return Owned<CFMutableArrayRef>::adopt(new CFArray(true));
}

// The copy is shallow: both arrays share the same elements, and the result is mutable even when
// the source is not.
Owned<CFMutableArrayRef> CFArrayCreateMutableCopy(CFArrayRef array) {
  if (!array) return nullptr;
  auto copy = CFArrayCreateMutable();
  for (CFTypeRef value : array->values()) copy->mutableValues().push_back(CFRetain(value));
  return copy;
}

CFIndex CFArrayGetCount(CFArrayRef array) {
  return array ? static_cast<CFIndex>(array->values().size()) : 0;
}

CFTypeRef CFArrayGetValueAtIndex(CFArrayRef array, CFIndex index) {
  if (!array || !InRange(array, index)) return nullptr;
  return array->values()[static_cast<size_t>(index)];
}

void CFArrayAppendValue(CFMutableArrayRef array, CFTypeRef value) {
  if (!array || !array->isMutable() || !value) return;
  array->mutableValues().push_back(CFRetain(value));
}

void CFArraySetValueAtIndex(CFMutableArrayRef array, CFIndex index, CFTypeRef value) {
  if (!array || !array->isMutable() || !value) return;
  // An index equal to the count appends: with 3 elements, 3 adds a fourth and 4 is ignored.
  if (index == CFArrayGetCount(array)) return CFArrayAppendValue(array, value);
  if (!InRange(array, index)) return;
  CFTypeRef& slot = array->mutableValues()[static_cast<size_t>(index)];
  // Retained before the old element is released, as both may be the same object with no other
  // owner.
  CFRetain(value);
  CFRelease(std::exchange(slot, value));
}

void CFArrayRemoveValueAtIndex(CFMutableArrayRef array, CFIndex index) {
  if (!array || !array->isMutable() || !InRange(array, index)) return;
  auto& values = array->mutableValues();
  CFTypeRef removed = values[static_cast<size_t>(index)];
  values.erase(values.begin() + index);
  CFRelease(removed);
}

void CFArrayRemoveAllValues(CFMutableArrayRef array) {
  if (!array || !array->isMutable()) return;
  std::vector<CFTypeRef> removed;
  // Emptied by the swap first, so the array is already consistent when the releases below run.
  removed.swap(array->mutableValues());
  for (CFTypeRef value : removed) CFRelease(value);
}

CFMutableArrayRef CFArrayGetMutable(CFTypeRef value) {
  if (CFGetTypeID(value) != kCFArrayTypeID) return nullptr;
  auto* array = static_cast<CFArray*>(const_cast<NSObject*>(value));
  return array->isMutable() ? array : nullptr;
}

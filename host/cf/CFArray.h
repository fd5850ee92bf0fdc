// Arrays of platform objects. An array retains its elements and holds no
// null elements: creating one skips them, mutators refuse them.
#pragma once

#include <vector>

#include "host/cf/CFBase.h"

// Final: CFGetTypeID alone tells that an object is a CFArray.
class CFArray final : public NSObject {
 public:
  explicit CFArray(bool isMutable) : NSObject(kCFArrayTypeID), mutable_(isMutable) {}
  ~CFArray() override;

  const char* className() const override { return "NSArray"; }
  bool isEqual(const NSObject* other) const override;
  CFHashCode hash() const override;

  bool isMutable() const { return mutable_; }
  const std::vector<CFTypeRef>& values() const { return values_; }
  std::vector<CFTypeRef>& mutableValues() { return values_; }

 private:
  std::vector<CFTypeRef> values_;  // each retained
  bool mutable_;
};

using CFArrayRef = const CFArray*;
using CFMutableArrayRef = CFArray*;

CFTypeID CFArrayGetTypeID();
Owned<CFArrayRef> CFArrayCreate(const CFTypeRef* values, CFIndex count);
Owned<CFMutableArrayRef> CFArrayCreateMutable();
Owned<CFMutableArrayRef> CFArrayCreateMutableCopy(CFArrayRef array);
CFIndex CFArrayGetCount(CFArrayRef array);
// Null when the index is outside 0 to count - 1.
CFTypeRef CFArrayGetValueAtIndex(CFArrayRef array, CFIndex index);
void CFArrayAppendValue(CFMutableArrayRef array, CFTypeRef value);
void CFArraySetValueAtIndex(CFMutableArrayRef array, CFIndex index, CFTypeRef value);
void CFArrayRemoveValueAtIndex(CFMutableArrayRef array, CFIndex index);
void CFArrayRemoveAllValues(CFMutableArrayRef array);
// The array as a mutable one when it is a mutable array, else null.
CFMutableArrayRef CFArrayGetMutable(CFTypeRef value);

// Raw bytes.
#pragma once

#include <vector>

#include "host/cf/CFBase.h"

// No method changes the bytes after construction, so the hash stays constant and pointers taken
// from bytes() hold while the object lives.
class CFData : public NSObject {
 public:
  explicit CFData(std::vector<UInt8> bytes) : NSObject(kCFDataTypeID), bytes_(std::move(bytes)) {}
  const char* className() const override { return "NSData"; }
  bool isEqual(const NSObject* other) const override;
  CFHashCode hash() const override;
  // Lends the vector itself; the caller must keep the object alive.
  const std::vector<UInt8>& bytes() const { return bytes_; }

 private:
  std::vector<UInt8> bytes_;
};

using CFDataRef = const CFData*;

CFTypeID CFDataGetTypeID();
Owned<CFDataRef> CFDataCreate(const UInt8* bytes, CFIndex length);
CFIndex CFDataGetLength(CFDataRef data);
const UInt8* CFDataGetBytePtr(CFDataRef data);

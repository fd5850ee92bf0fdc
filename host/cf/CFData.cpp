/*
 * Builds byte objects from a private copy of the caller's bytes and reads them back, treating a
 * null object as empty.
 */
#include "host/cf/CFData.h"

#include <functional>
#include <string_view>

bool CFData::isEqual(const NSObject* other) const {
  auto* data = dynamic_cast<const CFData*>(other);
  return data && data->bytes_ == bytes_;
}

CFHashCode CFData::hash() const {
  // The view carries an explicit length, so zero bytes count too and equal contents hash alike.
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(bytes_.data()), bytes_.size()));
}

CFTypeID CFDataGetTypeID() {
  return kCFDataTypeID;
}

Owned<CFDataRef> CFDataCreate(const UInt8* bytes, CFIndex length) {
  // Null bytes with length 0 pass and give an empty object.
  if (length < 0 || (!bytes && length > 0)) return nullptr;
  std::vector<UInt8> copy(bytes, bytes + length);
  return Owned<CFDataRef>::adopt(new CFData(std::move(copy)));
}

CFIndex CFDataGetLength(CFDataRef data) {
  return data ? static_cast<CFIndex>(data->bytes().size()) : 0;
}

const UInt8* CFDataGetBytePtr(CFDataRef data) {
  return data ? data->bytes().data() : nullptr;
}

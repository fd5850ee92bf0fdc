#include "dialog/state/PropertyJSON.h"

#include <unordered_map>

namespace {

using Object = nlohmann::ordered_json::object_t;

std::string HexOf(CFDataRef data) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  const UInt8* bytes = CFDataGetBytePtr(data);
  for (CFIndex i = 0; i < CFDataGetLength(data); ++i) {
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 0xf];
  }
  return hex;
}

}  // namespace

nlohmann::ordered_json PropertyToJSON(CFTypeRef value) {
  switch (CFGetTypeID(value)) {
    case kCFDictionaryTypeID: {
      // The ordered object finds a key by walking all of them, so members are
      // appended to its storage directly, with an index of our own for the
      // rare key that comes twice (a number key whose description equals a
      // string key): the later value takes the earlier one's place.
      Object object;
      std::unordered_map<std::string, size_t> positions;
      for (const CFDictionary::Entry& entry : static_cast<CFDictionaryRef>(value)->entries()) {
        std::string key = CFGetTypeID(entry.key) == kCFStringTypeID
                              ? CFStringGetUTF8(static_cast<CFStringRef>(entry.key))
                              : CFStringGetUTF8(CFCopyDescription(entry.key));
        auto [found, added] = positions.try_emplace(key, object.size());
        if (added)
          object.Container::emplace_back(std::move(key), PropertyToJSON(entry.value));
        else
          object.Container::operator[](found->second).second = PropertyToJSON(entry.value);
      }
      return object;
    }
    case kCFArrayTypeID: {
      nlohmann::ordered_json array = nlohmann::ordered_json::array();
      for (CFTypeRef element : static_cast<CFArrayRef>(value)->values())
        array.push_back(PropertyToJSON(element));
      return array;
    }
    case kCFStringTypeID:
      return CFStringGetUTF8(static_cast<CFStringRef>(value));
    case kCFNumberTypeID: {
      auto number = static_cast<CFNumberRef>(value);
      if (number->isReal()) return number->real();
      if (number->isBeyondSigned()) return number->unsignedInteger();
      return number->integer();
    }
    case kCFDateTypeID:
      return CFDateCopyISO8601(static_cast<CFDateRef>(value));
    case kCFBooleanTypeID:
      return static_cast<bool>(CFBooleanGetValue(static_cast<CFBooleanRef>(value)));
    case kCFURLTypeID:
      return static_cast<CFURLRef>(value)->path();
    case kCFDataTypeID:
      return HexOf(static_cast<CFDataRef>(value));
    case 0:
      return nullptr;
    default:
      return CFStringGetUTF8(CFCopyDescription(value));
  }
}

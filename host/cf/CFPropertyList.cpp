// The mapping between libplist's nodes and the platform's property values.
#include "host/cf/CFPropertyList.h"

#include <plist/plist.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/cf/CFArray.h"
#include "host/cf/CFDate.h"
#include "host/cf/CFDictionary.h"
#include "host/cf/CFNumber.h"
#include "host/cf/CFPropertyListInteger.h"
#include "host/cf/CFPropertyListNesting.h"
#include "host/cf/CFPropertyListPlainXML.h"
#include "host/cf/CFPropertyListXML.h"
#include "host/cf/CFURL.h"

namespace {

// Deeper nesting than this is refused rather than walked, so that a hostile
// file or a container holding itself cannot exhaust the stack.
constexpr int kMaxDepth = kCFPropertyListMaxDepth;
// The same bound on the raw bytes, checked before libplist parses them: the
// <plist> element and a leaf below the deepest container may add a level
// each. Every tree libplist then builds is shallow enough for its recursive
// writer, which the NUL check below runs, and for FromNode.
constexpr int kMaxRawDepth = kMaxDepth + 2;

struct PlistFree {
  void operator()(plist_t node) const { plist_free(node); }
};
using PlistNode = std::unique_ptr<void, PlistFree>;

struct MallocFree {
  void operator()(char* text) const { std::free(text); }
};
using MallocText = std::unique_ptr<char, MallocFree>;

Owned<CFTypeRef> FromNode(plist_t node, CFOptionFlags mutability, int depth);

// libplist aborts the process (an assertion) when it is asked for a key or a
// string holding a NUL byte, which a damaged file can carry. Its XML writer
// writes such text in full, so one serialisation of the parsed tree shows
// whether it holds one; such a list is refused before any text is read.
bool HoldsTextWithNUL(plist_t root) {
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(root, &xml, &length);
  if (!xml) return true;
  bool found = std::memchr(xml, '\0', length) != nullptr;
  plist_to_xml_free(xml);
  return found;
}

// Parsed XML text holds a NUL byte only when the bytes hold one or a
// character reference ("&#...;") stands for one; without either there is no
// need to write the tree out to search it, which costs more than the parse.
bool MayHoldTextWithNUL(const UInt8* bytes, size_t size) {
  const std::string_view raw(reinterpret_cast<const char*>(bytes), size);
  return raw.starts_with("bplist") || raw.find('\0') != raw.npos || raw.find("&#") != raw.npos;
}

Owned<CFTypeRef> FromDict(plist_t node, CFOptionFlags mutability, int depth) {
  auto dictionary = Owned<CFMutableDictionaryRef>::adopt(
      new CFDictionary(mutability != kCFPropertyListImmutable));
  plist_dict_iter iter = nullptr;
  plist_dict_new_iter(node, &iter);
  for (;;) {
    char* rawKey = nullptr;
    plist_t item = nullptr;
    plist_dict_next_item(node, iter, &rawKey, &item);
    MallocText key(rawKey);
    if (!item) break;
    auto keyString = CFStringCreateWithUTF8(key ? key.get() : "");
    auto value = FromNode(item, mutability, depth + 1);
    if (!keyString || !value) {
      std::free(iter);
      return nullptr;
    }
    dictionary->set(keyString, value);
  }
  std::free(iter);
  return dictionary;
}

Owned<CFTypeRef> FromArray(plist_t node, CFOptionFlags mutability, int depth) {
  auto array = Owned<CFMutableArrayRef>::adopt(new CFArray(mutability != kCFPropertyListImmutable));
  uint32_t count = plist_array_get_size(node);
  for (uint32_t i = 0; i < count; ++i) {
    auto value = FromNode(plist_array_get_item(node, i), mutability, depth + 1);
    if (!value) return nullptr;
    array->mutableValues().push_back(value.release());
  }
  return array;
}

// The text of a leaf as libplist's XML writer gives it ("<date>TEXT</date>"):
// libplist's own accessors cut dates to 32-bit seconds and do not tell a
// large unsigned integer from a negative one, while its tree and its writer
// keep both whole.
std::string LeafText(plist_t node, const std::string& element) {
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(node, &xml, &length);
  if (!xml) return "";
  std::string text(xml, length);
  plist_to_xml_free(xml);
  size_t start = text.find("<" + element + ">");
  size_t end = text.find("</" + element + ">");
  if (start == std::string::npos || end == std::string::npos) return "";
  start += element.size() + 2;
  return end > start ? text.substr(start, end - start) : "";
}

// A leaf made by libplist's XML reader, which can make those values that its
// constructors cannot.
PlistNode LeafFromText(const std::string& element, const std::string& text) {
  std::string xml =
      "<plist version=\"1.0\"><" + element + ">" + text + "</" + element + "></plist>";
  plist_t node = nullptr;
  plist_from_xml(xml.c_str(), static_cast<uint32_t>(xml.size()), &node);
  return PlistNode(node);
}

Owned<CFTypeRef> FromInteger(plist_t node, uint64_t bits) {
  // libplist hands every integer over as 64 bits; signed values come back in
  // two's complement, and so do unsigned values above the signed range.
  const bool beyondSigned =
      static_cast<int64_t>(bits) < 0 && node && !LeafText(node, "integer").starts_with("-");
  return CFPropertyListCreateInteger(bits, beyondSigned);
}

Owned<CFTypeRef> FromNode(plist_t node, CFOptionFlags mutability, int depth) {
  if (!node || depth > kMaxDepth) return nullptr;
  switch (plist_get_node_type(node)) {
    case PLIST_DICT:
      return FromDict(node, mutability, depth);
    case PLIST_ARRAY:
      return FromArray(node, mutability, depth);
    case PLIST_STRING: {
      char* raw = nullptr;
      plist_get_string_val(node, &raw);
      MallocText text(raw);
      auto string = CFStringCreateWithUTF8(text ? text.get() : "");
      if (string && mutability == kCFPropertyListMutableContainersAndLeaves)
        return CFStringCreateMutableCopy(string);
      return string;
    }
    case PLIST_BOOLEAN: {
      uint8_t value = 0;
      plist_get_bool_val(node, &value);
      return Owned<CFTypeRef>::retain(value ? kCFBooleanTrue : kCFBooleanFalse);
    }
    case PLIST_UINT: {
      uint64_t value = 0;
      plist_get_uint_val(node, &value);
      return FromInteger(node, value);
    }
    case PLIST_UID: {
      uint64_t value = 0;
      plist_get_uid_val(node, &value);
      return FromInteger(nullptr, value);
    }
    case PLIST_REAL: {
      double value = 0;
      plist_get_real_val(node, &value);
      return CFNumberCreate(kCFNumberFloat64Type, &value);
    }
    case PLIST_DATE:
      return CFDateCreateFromISO8601(LeafText(node, "date"));
    case PLIST_DATA: {
      uint64_t length = 0;
      const char* bytes = plist_get_data_ptr(node, &length);
      return CFDataCreate(reinterpret_cast<const UInt8*>(bytes), static_cast<CFIndex>(length));
    }
    default:
      return nullptr;
  }
}

PlistNode ToNode(CFTypeRef value, int depth) {
  if (!value || depth > kMaxDepth) return nullptr;
  switch (value->typeID()) {
    case kCFDictionaryTypeID: {
      PlistNode dict(plist_new_dict());
      for (const auto& entry : static_cast<CFDictionaryRef>(value)->entries()) {
        if (entry.key->typeID() != kCFStringTypeID) return nullptr;
        PlistNode item = ToNode(entry.value, depth + 1);
        if (!item) return nullptr;
        plist_dict_set_item(dict.get(), static_cast<CFStringRef>(entry.key)->utf8().c_str(),
                            item.release());
      }
      return dict;
    }
    case kCFArrayTypeID: {
      PlistNode array(plist_new_array());
      for (CFTypeRef element : static_cast<CFArrayRef>(value)->values()) {
        PlistNode item = ToNode(element, depth + 1);
        if (!item) return nullptr;
        plist_array_append_item(array.get(), item.release());
      }
      return array;
    }
    case kCFStringTypeID:
      return PlistNode(plist_new_string(static_cast<CFStringRef>(value)->utf8().c_str()));
    case kCFURLTypeID:
      return PlistNode(plist_new_string(static_cast<CFURLRef>(value)->path().c_str()));
    case kCFBooleanTypeID:
      return PlistNode(plist_new_bool(static_cast<CFBooleanRef>(value)->value()));
    case kCFNumberTypeID: {
      auto number = static_cast<CFNumberRef>(value);
      if (number->isReal()) return PlistNode(plist_new_real(number->real()));
      if (number->isBeyondSigned())
        return LeafFromText("integer", std::to_string(number->unsignedInteger()));
      return PlistNode(plist_new_uint(static_cast<uint64_t>(number->integer())));
    }
    case kCFDateTypeID: {
      std::string text = CFDateCopyISO8601(static_cast<CFDateRef>(value));
      return text.empty() ? nullptr : LeafFromText("date", text);
    }
    case kCFDataTypeID: {
      const auto& bytes = static_cast<CFDataRef>(value)->bytes();
      return PlistNode(plist_new_data(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    default:
      return nullptr;
  }
}

}  // namespace

Owned<CFPropertyListRef> CFPropertyListReadWithLibplist(const UInt8* bytes, size_t size,
                                                        CFOptionFlags mutability,
                                                        const char** refusal) {
  auto fail = [&](const char* why) {
    *refusal = why;
    return nullptr;
  };
  if (const char* nesting = PropertyListBytesRefusal(bytes, size, kMaxRawDepth))
    return fail(nesting);
  plist_t root = nullptr;
  plist_from_memory(reinterpret_cast<const char*>(bytes), static_cast<uint32_t>(size), &root);
  PlistNode node(root);
  if (!node) return fail("the data is not a property list");
  if (MayHoldTextWithNUL(bytes, size) && HoldsTextWithNUL(node.get()))
    return fail("the property list holds text with a NUL byte");
  auto value = FromNode(node.get(), mutability, 0);
  if (!value) return fail("the property list holds a value that cannot be read");
  return value;
}

Owned<CFPropertyListRef> CFPropertyListCreateFromXMLData(CFDataRef xmlData,
                                                         CFOptionFlags mutabilityOption,
                                                         Owned<CFStringRef>* errorString) {
  const char* refusal = nullptr;
  Owned<CFPropertyListRef> value;
  if (!xmlData) {
    refusal = "no data";
  } else if (xmlData->bytes().empty() ||
             xmlData->bytes().size() > std::numeric_limits<uint32_t>::max()) {
    refusal = "no property list data";
  } else {
    const UInt8* bytes = xmlData->bytes().data();
    const size_t size = xmlData->bytes().size();
    // XML goes straight into platform values: lists of the plain form by
    // hand, with no scan ahead (that form has no byte that sends a list
    // elsewhere), other XML through expat. Binary lists, and text that only
    // libplist's own XML dialect carries, go through libplist's tree.
    constexpr std::string_view kBinaryMagic = "bplist";
    const bool binary = size >= kBinaryMagic.size() &&
                        std::memcmp(bytes, kBinaryMagic.data(), kBinaryMagic.size()) == 0;
    if (!binary) value = CFPropertyListReadPlainXML(bytes, size, mutabilityOption);
    if (!value)
      value = !binary && CFPropertyListXMLReaderTakes(bytes, size)
                  ? CFPropertyListReadXMLWithExpat(bytes, size, mutabilityOption, &refusal)
                  : CFPropertyListReadWithLibplist(bytes, size, mutabilityOption, &refusal);
  }
  if (errorString) {
    if (value)
      errorString->reset();
    else
      *errorString = CFStringCreateWithUTF8(refusal);
  }
  return value;
}

Owned<CFDataRef> CFPropertyListCreateXMLData(CFPropertyListRef propertyList) {
  PlistNode node = ToNode(propertyList, 0);
  if (!node) return nullptr;
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(node.get(), &xml, &length);
  if (!xml) return nullptr;
  auto data = CFDataCreate(reinterpret_cast<const UInt8*>(xml), length);
  plist_to_xml_free(xml);
  return data;
}

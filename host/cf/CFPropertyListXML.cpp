#include "host/cf/CFPropertyListXML.h"

#include <expat.h>
#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "host/cf/CFArray.h"
#include "host/cf/CFData.h"
#include "host/cf/CFDate.h"
#include "host/cf/CFDictionary.h"
#include "host/cf/CFNumber.h"
#include "host/cf/CFPropertyList.h"
#include "host/cf/CFPropertyListInteger.h"
#include "host/cf/CFString.h"

namespace {

constexpr char kNotPropertyList[] = "the data is not a property list";
constexpr char kUnreadable[] = "the property list holds a value that cannot be read";
constexpr char kTooDeep[] = "the property list nests deeper than 512 levels";
constexpr char kOwnDocumentType[] = "the property list declares a document type of its own";

enum class Element : uint8_t {
  kNone,
  kPlist,
  kDict,
  kArray,
  kKey,
  kString,
  kInteger,
  kReal,
  kTrue,
  kFalse,
  kDate,
  kData,
};

Element ElementNamed(const char* name) {
  struct Named {
    const char* name;
    Element element;
  };
  static constexpr Named kElements[] = {
      {"key", Element::kKey},     {"string", Element::kString},   {"dict", Element::kDict},
      {"array", Element::kArray}, {"integer", Element::kInteger}, {"true", Element::kTrue},
      {"false", Element::kFalse}, {"real", Element::kReal},       {"date", Element::kDate},
      {"data", Element::kData},   {"plist", Element::kPlist},
  };
  for (const Named& named : kElements)
    if (std::strcmp(name, named.name) == 0) return named.element;
  return Element::kNone;
}

bool IsXMLSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsXMLSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsXMLSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Decimal or 0x hexadecimal, with an optional sign, from -2^63 to 2^64 - 1.
Owned<CFTypeRef> IntegerFromText(std::string_view text) {
  text = Trimmed(text);
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  } else if (text.size() > 1 && text[0] == '0') {
    return nullptr;  // decimal to some readers, octal to others
  }
  uint64_t magnitude = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, magnitude, base);
  if (text.empty() || error != std::errc() || stop != end) return nullptr;
  constexpr uint64_t kSignedMax = std::numeric_limits<int64_t>::max();
  if (negative) {
    if (magnitude > kSignedMax + 1) return nullptr;
    return CFPropertyListCreateInteger(0 - magnitude, false);
  }
  return CFPropertyListCreateInteger(magnitude, magnitude > kSignedMax);
}

// A real as property-list writers spell it, in any locale: std::from_chars
// reads the common forms; what it leaves ("+1", "0x1p3", a subnormal such
// as "4.9406564584124654e-324") goes to the C library's reading in the C
// locale. The whole text must be the number.
Owned<CFTypeRef> RealFromText(std::string_view text) {
  text = Trimmed(text);
  double value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) {
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    const std::string whole(text);
    char* wholeStop = nullptr;
    if (whole.empty() || !cLocale) return nullptr;
    value = strtod_l(whole.c_str(), &wholeStop, cLocale);
    if (wholeStop != whole.c_str() + whole.size()) return nullptr;
  }
  return CFNumberCreate(kCFNumberFloat64Type, &value);
}

// Base64 in groups of four, padded with '='; white space anywhere is skipped.
Owned<CFTypeRef> DataFromBase64(std::string_view text) {
  std::vector<UInt8> bytes;
  bytes.reserve(text.size() / 4 * 3);
  uint32_t group = 0;
  int held = 0, padding = 0;
  for (char c : text) {
    if (IsXMLSpace(c)) continue;
    int sextet = -1;
    if (c >= 'A' && c <= 'Z') sextet = c - 'A';
    if (c >= 'a' && c <= 'z') sextet = c - 'a' + 26;
    if (c >= '0' && c <= '9') sextet = c - '0' + 52;
    if (c == '+') sextet = 62;
    if (c == '/') sextet = 63;
    if (c == '=') {
      // Padding ends the last group, at most two of its four.
      if (held < 2 || ++padding > 2) return nullptr;
      sextet = 0;
    } else if (sextet < 0 || padding > 0) {
      return nullptr;
    }
    group = group << 6 | static_cast<uint32_t>(sextet);
    if (++held < 4) continue;
    const UInt8 decoded[3] = {static_cast<UInt8>(group >> 16), static_cast<UInt8>(group >> 8),
                              static_cast<UInt8>(group)};
    bytes.insert(bytes.end(), decoded, decoded + 3 - padding);
    group = 0;
    held = 0;
  }
  if (held != 0) return nullptr;
  return CFDataCreate(bytes.data(), static_cast<CFIndex>(bytes.size()));
}

// One parse: expat's events build the values on a stack of open elements.
class Reader {
 public:
  Reader(CFOptionFlags mutability) : mutability_(mutability) {}

  Owned<CFTypeRef> read(const UInt8* bytes, size_t size, const char** refusal) {
    // UTF-8 whatever the document declares, as the format has it.
    XML_Parser parser = XML_ParserCreate("UTF-8");
    if (!parser) {
      *refusal = kNotPropertyList;
      return nullptr;
    }
    parser_ = parser;
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, &Reader::Start, &Reader::End);
    XML_SetCharacterDataHandler(parser, &Reader::Text);
    XML_SetProcessingInstructionHandler(parser, &Reader::Instruction);
    XML_SetStartDoctypeDeclHandler(parser, &Reader::DocumentType);
    XML_SetEntityDeclHandler(parser, &Reader::EntityDeclaration);
    XML_SetSkippedEntityHandler(parser, &Reader::SkippedEntity);
    // Expat copies what it is given into a buffer of its own; given 64 KiB
    // at a time, it holds no second copy of a large list, and the small
    // lists of a bundle go in one piece (each piece costs a copy and a look
    // back at the last one's end).
    constexpr size_t kPiece = 64 * 1024;
    bool parsed = true;
    for (size_t at = 0; parsed && at < size; at += kPiece) {
      const size_t piece = std::min(kPiece, size - at);
      parsed = XML_Parse(parser, reinterpret_cast<const char*>(bytes + at), static_cast<int>(piece),
                         at + piece == size) == XML_STATUS_OK;
    }
    XML_ParserFree(parser);
    if (!parsed || !root_) {
      *refusal = refusal_ ? refusal_ : kNotPropertyList;
      return nullptr;
    }
    return std::move(root_);
  }

 private:
  // An open <plist>, dictionary or array. What a container holds so far
  // waits in pending_ from `first` on (a dictionary's keys and values in
  // turn), and the container is made when it closes, at its final size.
  struct Open {
    Element element;
    size_t first;
  };
  bool keyWaiting(const Open& dictionary) const {
    return (pending_.size() - dictionary.first) % 2 == 1;
  }

  static void Start(void* self, const XML_Char* name, const XML_Char**) {
    static_cast<Reader*>(self)->start(ElementNamed(name));
  }
  static void End(void* self, const XML_Char*) { static_cast<Reader*>(self)->end(); }
  static void Text(void* self, const XML_Char* text, int length) {
    static_cast<Reader*>(self)->text(std::string_view(text, static_cast<size_t>(length)));
  }
  // Instructions may stand between values, not inside a leaf's text.
  static void Instruction(void* self, const XML_Char*, const XML_Char*) {
    auto* reader = static_cast<Reader*>(self);
    if (reader->leaf_ != Element::kNone) reader->refuse(kNotPropertyList);
  }
  // No internal subset, so no entity can be declared, and none read from
  // outside: an unknown entity reference is refused, never looked up.
  static void DocumentType(void* self, const XML_Char*, const XML_Char*, const XML_Char*,
                           int hasInternalSubset) {
    if (hasInternalSubset) static_cast<Reader*>(self)->refuse(kOwnDocumentType);
  }
  static void EntityDeclaration(void* self, const XML_Char*, int, const XML_Char*, int,
                                const XML_Char*, const XML_Char*, const XML_Char*,
                                const XML_Char*) {
    static_cast<Reader*>(self)->refuse(kOwnDocumentType);
  }
  static void SkippedEntity(void* self, const XML_Char*, int) {
    static_cast<Reader*>(self)->refuse(kNotPropertyList);
  }

  void refuse(const char* why) {
    if (refusal_) return;
    refusal_ = why;
    XML_StopParser(parser_, XML_FALSE);
  }

  void start(Element element) {
    if (refusal_) return;
    if (element == Element::kNone || leaf_ != Element::kNone) return refuse(kNotPropertyList);
    if (element == Element::kPlist) {
      if (!open_.empty() || root_) return refuse(kNotPropertyList);
      open_.push_back({element, pending_.size()});
      return;
    }
    Open* parent = open_.empty() ? nullptr : &open_.back();
    const bool inDictionary = parent && parent->element == Element::kDict;
    if (element == Element::kKey) {
      if (!inDictionary || keyWaiting(*parent)) return refuse(kNotPropertyList);
    } else if (inDictionary ? !keyWaiting(*parent)
                            : root_ && (!parent || parent->element == Element::kPlist)) {
      return refuse(kNotPropertyList);  // a value without its key, or a second top value
    }
    // Every value lies one level below the containers open around it.
    if (element != Element::kKey && containers_ > kCFPropertyListMaxDepth) return refuse(kTooDeep);
    if (element == Element::kDict || element == Element::kArray) {
      ++containers_;
      open_.push_back({element, pending_.size()});
      return;
    }
    leaf_ = element;
    text_.clear();
  }

  void text(std::string_view text) {
    if (refusal_) return;
    if (leaf_ != Element::kNone) {
      // Only strings and keys spell text with references ("&lt;", "&#65;"):
      // in a number, date or data they stand for nothing.
      if (leaf_ != Element::kString && leaf_ != Element::kKey &&
          XML_GetCurrentByteCount(parser_) != static_cast<int>(text.size()))
        return refuse(kUnreadable);
      text_.append(text);
      return;
    }
    for (char c : text)
      if (!IsXMLSpace(c)) return refuse(kNotPropertyList);
  }

  void end() {
    if (refusal_) return;
    if (leaf_ == Element::kNone) {
      const Open closed = open_.back();
      open_.pop_back();
      if (closed.element == Element::kPlist) return;
      --containers_;
      if (closed.element == Element::kDict && keyWaiting(closed))
        return refuse(kNotPropertyList);  // a key without its value
      return attach(container(closed));
    }
    const Element leaf = std::exchange(leaf_, Element::kNone);
    if (leaf == Element::kKey) {
      pending_.push_back(keyString());
      return;
    }
    Owned<CFTypeRef> value = leafValue(leaf);
    if (!value) return refuse(kUnreadable);
    attach(std::move(value));
  }

  Owned<CFTypeRef> leafValue(Element leaf) const {
    switch (leaf) {
      case Element::kString:
        return Owned<CFTypeRef>::adopt(
            new CFString(text_, mutability_ == kCFPropertyListMutableContainersAndLeaves));
      case Element::kInteger:
        return IntegerFromText(text_);
      case Element::kReal:
        return RealFromText(text_);
      case Element::kTrue:
      case Element::kFalse:
        if (!Trimmed(text_).empty()) return nullptr;
        return Owned<CFTypeRef>::retain(leaf == Element::kTrue ? kCFBooleanTrue : kCFBooleanFalse);
      case Element::kDate:
        return CFDateCreateFromISO8601(std::string(Trimmed(text_)));
      case Element::kData:
        return DataFromBase64(text_);
      default:
        return nullptr;
    }
  }

  // A key's string. Expat has checked that the text is UTF-8. The keys of
  // a list repeat (every view of a resource has its "class" and "frame"),
  // so the first few distinct ones are kept and shared, hash and all.
  Owned<CFStringRef> keyString() {
    for (const Owned<CFStringRef>& key : keys_)
      if (key->utf8() == text_) return key;
    auto key = Owned<CFStringRef>::adopt(new CFString(text_));
    if (keys_.size() < kSharedKeys) keys_.push_back(key);
    return key;
  }

  // The closed container, made of what waits for it in pending_.
  Owned<CFTypeRef> container(const Open& closed) {
    const bool isMutable = mutability_ != kCFPropertyListImmutable;
    const auto first = pending_.begin() + static_cast<ptrdiff_t>(closed.first);
    Owned<CFTypeRef> made;
    if (closed.element == Element::kDict) {
      auto* dictionary = new CFDictionary(isMutable);
      made = Owned<CFTypeRef>::adopt(dictionary);
      dictionary->reserve((pending_.end() - first) / 2);
      for (auto entry = first; entry != pending_.end(); entry += 2)
        dictionary->set(entry[0], entry[1]);  // a later equal key wins
    } else {
      auto* array = new CFArray(isMutable);
      made = Owned<CFTypeRef>::adopt(array);
      array->mutableValues().reserve(static_cast<size_t>(pending_.end() - first));
      for (auto value = first; value != pending_.end(); ++value)
        array->mutableValues().push_back(value->release());
    }
    pending_.erase(first, pending_.end());
    return made;
  }

  void attach(Owned<CFTypeRef> value) {
    if (open_.empty() || open_.back().element == Element::kPlist)
      root_ = std::move(value);
    else
      pending_.push_back(std::move(value));
  }

  const CFOptionFlags mutability_;
  XML_Parser parser_ = nullptr;
  const char* refusal_ = nullptr;
  std::vector<Open> open_;
  std::vector<Owned<CFTypeRef>> pending_;
  int containers_ = 0;  // the dictionaries and arrays in open_
  Element leaf_ = Element::kNone;
  std::string text_;  // the open leaf's text so far
  static constexpr size_t kSharedKeys = 32;
  std::vector<Owned<CFStringRef>> keys_;
  Owned<CFTypeRef> root_;
};

}  // namespace

bool CFPropertyListXMLReaderTakes(const UInt8* bytes, size_t size) {
  // libplist, which reads the rest, refuses a byte-order mark as well.
  if (size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) return false;
  // Eight bytes at a time: a word with no byte below 9 and none from 11 to
  // 31 is passed at once (the standard tests for a byte below, or between,
  // two values, exact for bytes below 0x80); a word they flag is looked at
  // byte by byte.
  constexpr uint64_t kOnes = 0x0101010101010101, kLow = 0x7F * kOnes, kHigh = 0x80 * kOnes;
  auto hasBelow = [&](uint64_t w, uint64_t n) { return (w - n * kOnes) & ~w & kHigh; };
  auto hasBetween = [&](uint64_t w, uint64_t m, uint64_t n) {
    return ((127 + n) * kOnes - (w & kLow)) & ~w & ((w & kLow) + (127 - m) * kOnes) & kHigh;
  };
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + i, sizeof word);
    if (!hasBelow(word, '\t') && !hasBetween(word, '\n', 0x20)) continue;
    for (size_t j = i; j < i + 8; ++j)
      if (bytes[j] < 0x20 && bytes[j] != '\t' && bytes[j] != '\n') return false;
  }
  for (; i < size; ++i)
    if (bytes[i] < 0x20 && bytes[i] != '\t' && bytes[i] != '\n') return false;
  return true;
}

Owned<CFPropertyListRef> CFPropertyListReadXML(const UInt8* bytes, size_t size,
                                               CFOptionFlags mutability, const char** refusal) {
  return Reader(mutability).read(bytes, size, refusal);
}

#include "host/cf/CFPropertyListXMLBuilder.h"

#include <locale.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include "host/cf/CFArray.h"
#include "host/cf/CFData.h"
#include "host/cf/CFDate.h"
#include "host/cf/CFDictionary.h"
#include "host/cf/CFNumber.h"
#include "host/cf/CFPropertyList.h"
#include "host/cf/CFPropertyListInteger.h"
#include "host/cf/CFPropertyListXML.h"

namespace {

using Element = CFPropertyListXMLElement;

constexpr char kNotPropertyList[] = "the data is not a property list";
constexpr char kUnreadable[] = "the property list holds a value that cannot be read";
constexpr char kTooDeep[] = "the property list nests deeper than 512 levels";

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
std::optional<double> RealFromText(std::string_view text) {
  text = Trimmed(text);
  double value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) {
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    const std::string whole(text);
    char* wholeStop = nullptr;
    if (whole.empty() || !cLocale) return std::nullopt;
    value = strtod_l(whole.c_str(), &wholeStop, cLocale);
    if (wholeStop != whole.c_str() + whole.size()) return std::nullopt;
  }
  return value;
}

uint64_t BitsOf(double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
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

}  // namespace

// By length first: every tag of a list is named, so this is on the path of
// each one.
CFPropertyListXMLElement CFPropertyListXMLElementNamed(std::string_view name) {
  // Each name is compared within its length's case, in one fixed-size
  // compare.
  auto is = [&]<size_t N>(const char(&spelled)[N]) {
    return std::memcmp(name.data(), spelled, N - 1) == 0;
  };
  switch (name.size()) {
    case 3:
      if (is("key")) return Element::kKey;
      break;
    case 4:
      if (is("dict")) return Element::kDict;
      if (is("real")) return Element::kReal;
      if (is("true")) return Element::kTrue;
      if (is("date")) return Element::kDate;
      if (is("data")) return Element::kData;
      break;
    case 5:
      if (is("array")) return Element::kArray;
      if (is("false")) return Element::kFalse;
      if (is("plist")) return Element::kPlist;
      break;
    case 6:
      if (is("string")) return Element::kString;
      break;
    case 7:
      if (is("integer")) return Element::kInteger;
      break;
  }
  return Element::kNone;
}

void CFPropertyListXMLBuilder::start(Element element) {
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

void CFPropertyListXMLBuilder::text(std::string_view text, bool spelledWithReferences) {
  if (refusal_) return;
  if (leaf_ != Element::kNone) {
    // Only strings and keys spell text with references ("&lt;", "&#65;"):
    // in a number, date or data they stand for nothing.
    if (spelledWithReferences && leaf_ != Element::kString && leaf_ != Element::kKey)
      return refuse(kUnreadable);
    text_.append(text);
    return;
  }
  for (char c : text)
    if (!IsXMLSpace(c)) return refuse(kNotPropertyList);
}

void CFPropertyListXMLBuilder::end() {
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

Owned<CFTypeRef> CFPropertyListXMLBuilder::leafValue(Element leaf) {
  switch (leaf) {
    case Element::kString:
      return Owned<CFTypeRef>::adopt(
          new CFString(text_, mutability_ == kCFPropertyListMutableContainersAndLeaves));
    case Element::kInteger:
      return IntegerFromText(text_);
    case Element::kReal:
      if (std::optional<double> real = RealFromText(text_)) return realNumber(*real);
      return nullptr;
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

// A key's string. The reader has checked that the text is UTF-8. The keys
// of a list repeat (every view of a resource has its "class" and "frame"),
// so the first few distinct ones are kept and shared, hash and all.
Owned<CFStringRef> CFPropertyListXMLBuilder::keyString() {
  for (const Owned<CFStringRef>& key : keys_)
    if (key->utf8() == text_) return key;
  auto key = Owned<CFStringRef>::adopt(new CFString(text_));
  if (keys_.size() < kSharedKeys) keys_.push_back(key);
  return key;
}

// Reals repeat in a list (the frames' coordinates of a view resource): each
// value is made once and shared, as no number ever changes. The table is
// by the value's bits, so that -0.0 and 0.0, or two NaNs, stay apart; once
// half full it keeps no more.
Owned<CFTypeRef> CFPropertyListXMLBuilder::realNumber(double value) {
  const uint64_t bits = BitsOf(value);
  const size_t mask = std::size(reals_) - 1;
  for (size_t slot = ((bits * 0x9E3779B97F4A7C15ull) >> 58) & mask;; slot = (slot + 1) & mask) {
    Owned<CFNumberRef>& kept = reals_[slot];
    if (kept && BitsOf(kept->real()) == bits) return kept;
    if (kept) continue;
    Owned<CFNumberRef> made = CFNumberCreate(kCFNumberFloat64Type, &value);
    if (realCount_ < std::size(reals_) / 2) {
      kept = made;
      ++realCount_;
    }
    return made;
  }
}

// The closed container, made of what waits for it in pending_.
Owned<CFTypeRef> CFPropertyListXMLBuilder::container(const Open& closed) {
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

void CFPropertyListXMLBuilder::attach(Owned<CFTypeRef> value) {
  if (open_.empty() || open_.back().element == Element::kPlist)
    root_ = std::move(value);
  else
    pending_.push_back(std::move(value));
}

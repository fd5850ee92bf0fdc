/*
 * Makes, compares, formats and exports strings whose text is held as UTF-8 whatever encoding it
 * came in. Bytes from outside pass through one decoding step on the way in and one encoding step
 * on the way out, and a failed conversion yields null or false, not partial text. Formatting walks
 * the format once, taking arguments off a shared list in order, and checks the finished text as
 * UTF-8 before a string is made from it. Text changes go through one setter, which also drops the
 * cached hash that equality relies on. Constants sit in a process-wide table behind a lock.
 */
#include "host/cf/CFString.h"

#include <iconv.h>
#include <unicode/stringoptions.h>
#include <unicode/ustring.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "host/cf/CFNumber.h"

namespace {

// The glibc charset that carries each platform encoding. Mac Japanese has no
// charset of its own in glibc; CP932 is the closest, as it shares Shift-JIS's
// double-byte table and adds the NEC special-character row that Mac Japanese
// carries at the same codes.
const char* CharsetForEncoding(CFStringEncoding encoding) {
  switch (encoding) {
    case kCFStringEncodingMacRoman:
      return "MACINTOSH";
    case kCFStringEncodingMacJapanese:
      return "CP932";
    case kCFStringEncodingISOLatin1:
      return "ISO-8859-1";
    case kCFStringEncodingWindowsLatin1:
      return "CP1252";
    case kCFStringEncodingASCII:
      return "ASCII";
    case kCFStringEncodingUTF8:
      return "UTF-8";
    // Null makes both conversion directions give up, so an encoding outside this list fails just
    // as invalid bytes do.
    default:
      return nullptr;
  }
}

// Asks ICU for the UTF-16 length with no output buffer. A well-formed non-empty text then ends in
// U_BUFFER_OVERFLOW_ERROR, which here means that the whole input was read and only room was
// lacking, so it counts as valid. Malformed input ends in a different error. Empty text needs 0
// units and passes.
bool IsValidUTF8(std::string_view text) {
  // ICU takes lengths as int32_t; a longer text would be cut or turn negative in the cast below.
  if (text.size() > INT32_MAX) return false;
  UErrorCode status = U_ZERO_ERROR;
  int32_t units = 0;
  u_strFromUTF8(nullptr, 0, &units, text.data(), static_cast<int32_t>(text.size()), &status);
  return status == U_BUFFER_OVERFLOW_ERROR || status == U_STRING_NOT_TERMINATED_WARNING ||
         U_SUCCESS(status);
}

// Converts the whole input from one charset to another; nothing when a byte
// sequence is invalid in the source or has no counterpart in the target.
std::optional<std::string> Transcode(std::string_view input, const char* from, const char* to) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // The source charsets spend at least one byte on a character and UTF-8 at most four, so this is
  // normally enough in one pass. The extra 4 keeps the size above zero.
  std::string output(input.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  size_t used = 0;
  bool ok = true;
  while (inLeft > 0) {
    char* out = output.data() + used;
    size_t outLeft = output.size() - used;
    size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
    // iconv moves in and inLeft past what it converted, and used records the output written so
    // far. After a resize the loop therefore goes on from that point, with out worked out afresh
    // because the buffer may have moved.
    used = output.size() - outLeft;
    if (result != static_cast<size_t>(-1)) break;
    // E2BIG only asks for more room. The other errors, such as an invalid sequence or one cut off
    // at the end of the input, fail the whole conversion, and the output made so far is dropped.
    if (errno != E2BIG) {
      ok = false;
      break;
    }
    output.resize(output.size() * 2);
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  output.resize(used);
  return output;
}

// ASCII text is its own UTF-8, and a byte from 0x80 up is no ASCII character
// either way, so ASCII needs no converter: the PPD keywords pass through here
// on every view update.
std::optional<std::string> PassASCII(std::string_view text) {
  // The bytes must be read as unsigned: where char is signed, 0xE9 would be negative and would
  // pass the test.
  for (unsigned char byte : text)
    if (byte >= 0x80) return std::nullopt;
  return std::string(text);
}

// ASCII and UTF-8 are only checked and copied; the other encodings go through iconv. An empty
// result object means failure, while empty input gives an empty string that is present.
std::optional<std::string> DecodeToUTF8(std::string_view bytes, CFStringEncoding encoding) {
  if (encoding == kCFStringEncodingASCII) return PassASCII(bytes);
  if (encoding == kCFStringEncodingUTF8) {
    if (!IsValidUTF8(bytes)) return std::nullopt;
    return std::string(bytes);
  }
  const char* charset = CharsetForEncoding(encoding);
  if (!charset) return std::nullopt;
  return Transcode(bytes, charset, "UTF-8");
}

std::optional<std::string> EncodeFromUTF8(const std::string& text, CFStringEncoding encoding) {
  if (encoding == kCFStringEncodingASCII) return PassASCII(text);
  // No check is made here, as the text comes from a string that already holds UTF-8.
  if (encoding == kCFStringEncodingUTF8) return text;
  const char* charset = CharsetForEncoding(encoding);
  if (!charset) return std::nullopt;
  return Transcode(text, "UTF-8", charset);
}

// Runs the conversion twice, first to count the units and then to fill a string of exactly that
// size. A two-byte "é" counts 1 unit, a four-byte character 2.
std::u16string ToUTF16(const std::string& text) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t units = 0;
  u_strFromUTF8(nullptr, 0, &units, text.data(), static_cast<int32_t>(text.size()), &status);
  std::u16string result(static_cast<size_t>(units), u'\0');
  // The counting pass leaves an overflow error behind, and ICU functions return at once when
  // handed a failed status, so without this reset nothing would be written.
  status = U_ZERO_ERROR;
  u_strFromUTF8(result.data(), units, nullptr, text.data(), static_cast<int32_t>(text.size()),
                &status);
  return result;
}

// std::string::compare and ICU promise only the sign of their result, so any magnitude is reduced
// to the three enum values.
CFComparisonResult ResultOf(int order) {
  if (order < 0) return kCFCompareLessThan;
  if (order > 0) return kCFCompareGreaterThan;
  return kCFCompareEqualTo;
}

// One printf conversion of a format: "%-08.3lld" and the like.
struct Conversion {
  std::string spec;    // the whole conversion, '%' to conversion character
  std::string length;  // hh, h, l, ll, q, L, j, z, t
  char character = 0;
  // A star stays in spec as written; these flags tell how many ints must be taken from the list
  // and handed to snprintf ahead of the value.
  bool starWidth = false;
  bool starPrecision = false;
};

// Reads the conversion that starts at format[start] (the character after '%');
// returns the position after it, or npos when the format ends inside it.
size_t ParseConversion(std::string_view format, size_t start, Conversion* conversion) {
  size_t i = start;
  // Steps over the longest run of characters from the set and returns that run, which may be
  // empty, so absent parts need no special case.
  auto take = [&](std::string_view set) {
    size_t from = i;
    while (i < format.size() && set.find(format[i]) != std::string_view::npos) ++i;
    return format.substr(from, i - from);
  };
  take("-+ #0'");
  if (i < format.size() && format[i] == '*') {
    conversion->starWidth = true;
    ++i;
  } else {
    take("0123456789");
  }
  if (i < format.size() && format[i] == '.') {
    ++i;
    if (i < format.size() && format[i] == '*') {
      conversion->starPrecision = true;
      ++i;
    } else {
      take("0123456789");
    }
  }
  conversion->length = std::string(take("hlqLjzt"));
  if (i >= format.size()) return std::string_view::npos;
  conversion->character = format[i++];
  // The '%' lies just before start, so it is put back to make a format that snprintf can take on
  // its own.
  conversion->spec.assign(1, '%').append(format.substr(start, i - start));
  return i;
}

// Measures first, then writes in place. Appending "42" to "x=" grows the string from 2 to 5 bytes,
// as snprintf also writes a closing NUL, and then trims it to 4. A conversion that fails or yields
// no text leaves the string as it was.
template <class... Args>
void AppendFormatted(std::string* out, const char* spec, Args... args) {
  int needed = std::snprintf(nullptr, 0, spec, args...);
  if (needed <= 0) return;
  size_t old = out->size();
  out->resize(old + static_cast<size_t>(needed) + 1);
  std::snprintf(out->data() + old, static_cast<size_t>(needed) + 1, spec, args...);
  out->resize(old + static_cast<size_t>(needed));
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
// Takes the conversion's argument off the list and appends it as printf would.
// Returns false for a conversion this formatter does not know.
bool AppendConversion(std::string* out, const Conversion& c, va_list* args) {
  // In the argument list the ints for '*' come before the value, width first, so they must be
  // taken before the switch reads it. The list is passed by pointer so that the caller's next
  // conversion starts after what was taken here.
  int star[2] = {0, 0};
  int stars = 0;
  if (c.starWidth) star[stars++] = va_arg(*args, int);
  if (c.starPrecision) star[stars++] = va_arg(*args, int);
  auto emit = [&](auto value) {
    if (stars == 2)
      AppendFormatted(out, c.spec.c_str(), star[0], star[1], value);
    else if (stars == 1)
      AppendFormatted(out, c.spec.c_str(), star[0], value);
    else
      AppendFormatted(out, c.spec.c_str(), value);
  };
  const std::string& len = c.length;
  switch (c.character) {
    case 'd':
    case 'i':
      // The type named in va_arg must match what the caller passed, or this and later arguments
      // are misread. "h" and "hh" fall to the int case because variadic calls promote short and
      // char to int; snprintf narrows the value again from the length in spec.
      if (len == "l")
        emit(va_arg(*args, long));
      else if (len == "ll" || len == "q")
        emit(va_arg(*args, long long));
      else if (len == "j")
        emit(va_arg(*args, intmax_t));
      else if (len == "z")
        emit(va_arg(*args, ssize_t));
      else if (len == "t")
        emit(va_arg(*args, ptrdiff_t));
      else
        emit(va_arg(*args, int));
      return true;
    case 'o':
    case 'u':
    case 'x':
    case 'X':
      if (len == "l")
        emit(va_arg(*args, unsigned long));
      else if (len == "ll" || len == "q")
        emit(va_arg(*args, unsigned long long));
      else if (len == "j")
        emit(va_arg(*args, uintmax_t));
      else if (len == "z")
        emit(va_arg(*args, size_t));
      else if (len == "t")
        emit(va_arg(*args, ptrdiff_t));
      else
        emit(va_arg(*args, unsigned int));
      return true;
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
      // A float argument arrives as a double, so only "L" needs a type of its own.
      if (len == "L")
        emit(va_arg(*args, long double));
      else
        emit(va_arg(*args, double));
      return true;
    case 'c':
      if (len == "l")
        emit(va_arg(*args, wint_t));
      else
        emit(va_arg(*args, int));
      return true;
    case 's':
      if (len == "l")
        emit(va_arg(*args, const wchar_t*));
      else
        emit(va_arg(*args, const char*));
      return true;
    case 'p':
      emit(va_arg(*args, void*));
      return true;
    case 'n':
      // Writing through an argument pointer has no place in text formatting;
      // the pointer is taken off the list and nothing is written.
      (void)va_arg(*args, void*);
      return true;
    default:
      return false;
  }
}
#pragma GCC diagnostic pop

// Copies literal stretches as they are and handles one conversion per turn, with i at the first
// character not yet dealt with.
std::string FormatText(std::string_view format, va_list* args) {
  std::string out;
  size_t i = 0;
  while (i < format.size()) {
    size_t percent = format.find('%', i);
    if (percent == std::string_view::npos) {
      out.append(format.substr(i));
      break;
    }
    out.append(format.substr(i, percent - i));
    // "%%" is settled before parsing, so it takes no argument.
    if (percent + 1 < format.size() && format[percent + 1] == '%') {
      out.push_back('%');
      i = percent + 2;
      continue;
    }
    Conversion conversion;
    size_t next = ParseConversion(format, percent + 1, &conversion);
    // A format that ends inside a conversion keeps its tail as text: "100%" comes out as "100%",
    // and no argument is taken for it.
    if (next == std::string_view::npos) {
      out.append(format.substr(percent));
      break;
    }
    if (conversion.character == '@') {
      // Objects are described here because snprintf knows no '@'. A null object is written as
      // "(null)".
      auto* object = va_arg(*args, const NSObject*);
      out.append(CFStringGetUTF8(CFCopyDescription(object)));
    } else if (!AppendConversion(&out, conversion, args)) {
      // An unknown conversion appears in the output just as it was spelled, with no value taken
      // for it.
      out.append(conversion.spec);
    }
    i = next;
  }
  return out;
}

// to_chars ignores the locale and writes the shortest digits that read back as the same real, so
// 0.1 gives "0.1" and 2.0 gives "2". Integers beyond the signed range are read through the
// unsigned accessor. No NUL is written, hence the end pointer in the return.
std::string NumberDescription(CFNumberRef number) {
  char buffer[64];
  auto result = number->isReal() ? std::to_chars(buffer, buffer + sizeof buffer, number->real())
                : number->isBeyondSigned()
                    ? std::to_chars(buffer, buffer + sizeof buffer, number->unsignedInteger())
                    : std::to_chars(buffer, buffer + sizeof buffer, number->integer());
  return std::string(buffer, result.ptr);
}

}  // namespace

bool CFString::isEqual(const NSObject* other) const {
  if (CFGetTypeID(other) != kCFStringTypeID) return false;
  const auto* string = static_cast<const CFString*>(other);
  if (string == this) return true;
  // Texts whose hashes are known and differ are different texts.
  const uint32_t mine = hash_.load(std::memory_order_relaxed);
  const uint32_t theirs = string->hash_.load(std::memory_order_relaxed);
  // Zero means that a hash is not known yet, so the shortcut needs both to be set. Equal hashes
  // prove nothing, and the texts are then compared.
  if (mine != 0 && theirs != 0 && mine != theirs) return false;
  return string->utf8_ == utf8_;
}

CFHashCode CFString::hash() const {
  uint32_t known = hash_.load(std::memory_order_relaxed);
  if (known == 0) {
    const size_t full = std::hash<std::string>{}(utf8_);
    // Folds the upper half into the lower: 0x0000000100000003 becomes 3 ^ 1 = 2. Threads that get
    // here together on an unchanging text store the same value, and the hash guards no other data,
    // so relaxed order is enough.
    known = uint32_t(full ^ (full >> 32));
    hash_.store(known, std::memory_order_relaxed);
  }
  return known;
}

void CFString::setUTF8(std::string text) {
  if (!mutable_) return;
  utf8_ = std::move(text);
  // A hash kept from the old text would make isEqual reject a string whose text now matches.
  hash_.store(0, std::memory_order_relaxed);
}

CFString* CFString::makeConstant(std::string utf8) {
  auto* string = new CFString(std::move(utf8));
  string->makeImmortal();
  return string;
}

CFStringRef __CFStringMakeConstantString(const char* cStr) {
  if (!cStr) return nullptr;
  // Interned for the whole process and never freed, so the constants stay
  // valid in static destructors too. A constant's text never changes, so
  // the table's key views it rather than holding a second copy.
  static std::mutex mutex;
  static auto* table = new std::unordered_map<std::string_view, CFStringRef>;
  // Held over both lookup and insertion, so that two threads asking for the same text cannot each
  // make a constant. Equal texts thus share one pointer.
  std::lock_guard lock(mutex);
  auto found = table->find(cStr);
  if (found != table->end()) return found->second;
  CFString* constant = CFString::makeConstant(cStr);
  // The key must view the constant's own text, not cStr, whose buffer may not outlive the call.
  table->emplace(constant->utf8(), constant);
  return constant;
}

CFTypeID CFStringGetTypeID() {
  return kCFStringTypeID;
}

Owned<CFStringRef> CFStringCreateWithCString(const char* cStr, CFStringEncoding encoding) {
  if (!cStr) return nullptr;
  return CFStringCreateWithBytes(reinterpret_cast<const UInt8*>(cStr),
                                 static_cast<CFIndex>(std::strlen(cStr)), encoding, false);
}

Owned<CFStringRef> CFStringCreateWithBytes(const UInt8* bytes, CFIndex numBytes,
                                           CFStringEncoding encoding,
                                           Boolean isExternalRepresentation) {
  // A null pointer is accepted with a count of 0 and gives an empty string.
  if (numBytes < 0 || (!bytes && numBytes > 0)) return nullptr;
  std::string_view input(reinterpret_cast<const char*>(bytes), static_cast<size_t>(numBytes));
  // An external representation may start with a byte-order mark, which is no
  // part of the text.
  if (isExternalRepresentation && encoding == kCFStringEncodingUTF8 &&
      input.starts_with("\xEF\xBB\xBF"))
    input.remove_prefix(3);
  auto text = DecodeToUTF8(input, encoding);
  if (!text) return nullptr;
  return Owned<CFStringRef>::adopt(new CFString(std::move(*text)));
}

Owned<CFStringRef> CFStringCreateWithFormat(CFStringRef format, ...) {
  va_list args;
  va_start(args, format);
  auto result = CFStringCreateWithFormatAndArguments(format, args);
  va_end(args);
  return result;
}

Owned<CFStringRef> CFStringCreateWithFormatAndArguments(CFStringRef format, va_list args) {
  if (!format) return nullptr;
  va_list copy;
  // Where va_list is an array type, as on x86-64 Linux, a parameter of that type is really a
  // pointer, and its address would not be a va_list*. The local copy has the right type and also
  // leaves the caller's list unread.
  va_copy(copy, args);
  std::string text = FormatText(format->utf8(), &copy);
  va_end(copy);
  // A "%s" argument may carry bytes that are no UTF-8.
  if (!IsValidUTF8(text)) return nullptr;
  return Owned<CFStringRef>::adopt(new CFString(std::move(text)));
}

Owned<CFStringRef> CFStringCreateCopy(CFStringRef string) {
  if (!string) return nullptr;
  // An immutable string is its own copy.
  if (!string->isMutable()) return Owned<CFStringRef>::retain(string);
  // A mutable source is copied into an immutable snapshot, which later changes to the source do
  // not reach.
  return Owned<CFStringRef>::adopt(new CFString(string->utf8()));
}

Owned<CFMutableStringRef> CFStringCreateMutable() {
  return Owned<CFMutableStringRef>::adopt(new CFString(std::string(), true));
}

Owned<CFMutableStringRef> CFStringCreateMutableCopy(CFStringRef string) {
  if (!string) return nullptr;
  return Owned<CFMutableStringRef>::adopt(new CFString(string->utf8(), true));
}

void CFStringAppend(CFMutableStringRef string, CFStringRef appended) {
  if (!string || !appended) return;
  // The joined text is built in full before it is stored, so a string can be appended to itself:
  // "ab" becomes "abab".
  string->setUTF8(string->utf8() + appended->utf8());
}

void CFStringAppendCString(CFMutableStringRef string, const char* cStr, CFStringEncoding encoding) {
  if (!string || !cStr) return;
  auto text = DecodeToUTF8(cStr, encoding);
  // Bytes that do not decode leave the string unchanged.
  if (text) string->setUTF8(string->utf8() + *text);
}

// Replaces the whole text; nothing is searched for.
void CFStringReplaceAll(CFMutableStringRef string, CFStringRef replacement) {
  if (!string || !replacement) return;
  string->setUTF8(replacement->utf8());
}

// Counts from the lead bytes alone, without converting. "a", "é" and a four-byte emoji are 1 + 2 +
// 4 bytes and give 1 + 1 + 2 = 4 units.
CFIndex CFStringGetLength(CFStringRef string) {
  if (!string) return 0;
  CFIndex units = 0;
  for (unsigned char byte : string->utf8()) {
    if ((byte & 0xC0) == 0x80) continue;  // continuation byte
    units += byte >= 0xF0 ? 2 : 1;        // four-byte sequences need a surrogate pair
  }
  return units;
}

Boolean CFStringGetCString(CFStringRef string, char* buffer, CFIndex bufferSize,
                           CFStringEncoding encoding) {
  if (!string || !buffer || bufferSize <= 0) return false;
  auto copy = [&](std::string_view bytes) {
    // The NUL needs a byte too: "abc" fits a buffer of 4 but not of 3. On failure the buffer is
    // left untouched.
    if (static_cast<CFIndex>(bytes.size()) >= bufferSize) return false;
    std::memcpy(buffer, bytes.data(), bytes.size());
    buffer[bytes.size()] = '\0';
    return true;
  };
  // Text that is already in the encoding is copied without a converted
  // copy made first.
  if (CFStringGetCStringPtr(string, encoding) != nullptr) return copy(string->utf8());
  auto bytes = EncodeFromUTF8(string->utf8(), encoding);
  return bytes && copy(*bytes);
}

// The pointer leads into the string's own storage, so it lasts only until the text changes or the
// string is freed.
const char* CFStringGetCStringPtr(CFStringRef string, CFStringEncoding encoding) {
  if (!string) return nullptr;
  const std::string& text = string->utf8();
  if (encoding == kCFStringEncodingUTF8) return text.c_str();
  if (encoding == kCFStringEncodingASCII) {
    for (unsigned char byte : text)
      if (byte >= 0x80) return nullptr;
    return text.c_str();
  }
  return nullptr;
}

CFComparisonResult CFStringCompare(CFStringRef a, CFStringRef b, CFStringCompareFlags options) {
  // Null sorts before any string, and two nulls are equal.
  if (!a || !b)
    return a == b ? kCFCompareEqualTo : (a ? kCFCompareGreaterThan : kCFCompareLessThan);
  if (!(options & kCFCompareCaseInsensitive)) {
    // Byte order of UTF-8 is code point order.
    return ResultOf(a->utf8().compare(b->utf8()));
  }
  std::u16string left = ToUTF16(a->utf8());
  std::u16string right = ToUTF16(b->utf8());
  UErrorCode status = U_ZERO_ERROR;
  // Full folding can change lengths, so "STRASSE" equals "straße". The code point flag keeps
  // characters above U+FFFF after U+E000 to U+FFFF, where plain UTF-16 order would put their
  // surrogates first, and so agrees with the byte order used above.
  int32_t order = u_strCaseCompare(left.data(), static_cast<int32_t>(left.size()), right.data(),
                                   static_cast<int32_t>(right.size()),
                                   U_FOLD_CASE_DEFAULT | U_COMPARE_CODE_POINT_ORDER, &status);
  return ResultOf(order);
}

// Returns a copy, so the text outlives a temporary owner, as FormatText needs for descriptions.
std::string CFStringGetUTF8(CFStringRef string) {
  return string ? string->utf8() : std::string();
}

Owned<CFStringRef> CFStringCreateWithUTF8(std::string_view text) {
  if (!IsValidUTF8(text)) return nullptr;
  return Owned<CFStringRef>::adopt(new CFString(std::string(text)));
}

Owned<CFStringRef> CFCopyDescription(CFTypeRef value) {
  if (!value) return CFStringCreateWithUTF8("(null)");
  switch (value->typeID()) {
    case kCFStringTypeID:
      return CFStringCreateCopy(static_cast<CFStringRef>(value));
    case kCFNumberTypeID:
      return CFStringCreateWithUTF8(NumberDescription(static_cast<CFNumberRef>(value)));
    case kCFBooleanTypeID:
      return CFStringCreateWithUTF8(static_cast<CFBooleanRef>(value)->value() ? "true" : "false");
    default: {
      // With 64-bit addresses the text takes at most 20 characters and a NUL: a space, "0x", 16
      // digits and '>'.
      char address[32];
      std::snprintf(address, sizeof address, " %p>", static_cast<const void*>(value));
      return CFStringCreateWithUTF8(std::string("<") + value->className() + address);
    }
  }
}

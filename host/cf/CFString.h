// Strings: immutable and mutable Unicode text.
//
// Text is held as UTF-8. Creating a string from bytes takes one of the
// encodings below and gives null for bytes that are invalid in it; exporting
// to bytes fails when the text does not fit the buffer or does not convert.
// Conversions go through glibc iconv (Mac Japanese as CP932, its closest
// charset there); case-insensitive comparison uses ICU's full Unicode case
// folding, exact comparison is by code point.
#pragma once

#include <atomic>
#include <cstdarg>
#include <string>
#include <string_view>

#include "host/cf/CFBase.h"

using CFStringEncoding = UInt32;
enum : CFStringEncoding {
  kCFStringEncodingMacRoman = 0,
  kCFStringEncodingMacJapanese = 1,
  kCFStringEncodingISOLatin1 = 0x0201,
  kCFStringEncodingWindowsLatin1 = 0x0500,
  kCFStringEncodingASCII = 0x0600,
  kCFStringEncodingUTF8 = 0x08000100,
  kCFStringEncodingInvalidId = 0xffffffffU,
};

using CFStringCompareFlags = CFOptionFlags;
enum : CFStringCompareFlags {
  kCFCompareCaseInsensitive = 1,
};

enum CFComparisonResult : CFIndex {
  kCFCompareLessThan = -1,
  kCFCompareEqualTo = 0,
  kCFCompareGreaterThan = 1,
};

// Final: CFGetTypeID alone tells that an object is a CFString.
class CFString final : public NSObject {
 public:
  explicit CFString(std::string utf8, bool isMutable = false)
      : NSObject(kCFStringTypeID), mutable_(isMutable), utf8_(std::move(utf8)) {}

  const char* className() const override { return "NSString"; }
  bool isEqual(const NSObject* other) const override;
  // Worked out on first use and kept until the text changes: dictionary
  // keys are looked up far more often than they are made.
  CFHashCode hash() const override;

  const std::string& utf8() const { return utf8_; }
  bool isMutable() const { return mutable_; }
  void setUTF8(std::string text);  // no-op unless mutable

  // Constant strings (CFSTR) live for the whole process.
  static CFString* makeConstant(std::string utf8);

 private:
  // The flag and the hash fill the rest of NSObject's last word, so that a
  // string whose text fits in std::string itself takes 56 bytes.
  bool mutable_;
  // The text's hash folded to 32 bits; 0 until it is first asked for (a
  // text that hashes to 0 is hashed again each time).
  mutable std::atomic<uint32_t> hash_{0};
  std::string utf8_;
};

using CFStringRef = const CFString*;
using CFMutableStringRef = CFString*;

// A constant string for a literal; interned, never released.
CFStringRef __CFStringMakeConstantString(const char* cStr);
// Each use of CFSTR interns its literal once and keeps the answer: the
// interning table is locked and hashed, and many uses sit on the path of
// every view update.
#define CFSTR(literal)                                                               \
  ([]() -> CFStringRef {                                                             \
    static const CFStringRef constant = __CFStringMakeConstantString("" literal ""); \
    return constant;                                                                 \
  }())

CFTypeID CFStringGetTypeID();

Owned<CFStringRef> CFStringCreateWithCString(const char* cStr, CFStringEncoding encoding);
Owned<CFStringRef> CFStringCreateWithBytes(const UInt8* bytes, CFIndex numBytes,
                                           CFStringEncoding encoding,
                                           Boolean isExternalRepresentation);
// printf-style formatting; "%@" takes any platform object and writes its
// description (a string's text, a number's value, ...).
Owned<CFStringRef> CFStringCreateWithFormat(CFStringRef format, ...);
Owned<CFStringRef> CFStringCreateWithFormatAndArguments(CFStringRef format, va_list args);
Owned<CFStringRef> CFStringCreateCopy(CFStringRef string);
Owned<CFMutableStringRef> CFStringCreateMutable();
Owned<CFMutableStringRef> CFStringCreateMutableCopy(CFStringRef string);

void CFStringAppend(CFMutableStringRef string, CFStringRef appended);
void CFStringAppendCString(CFMutableStringRef string, const char* cStr, CFStringEncoding encoding);
void CFStringReplaceAll(CFMutableStringRef string, CFStringRef replacement);

// Length in UTF-16 code units, as CoreFoundation counts it.
CFIndex CFStringGetLength(CFStringRef string);
// Writes the text NUL-terminated into buffer; false when it does not fit or
// cannot be represented in the encoding.
Boolean CFStringGetCString(CFStringRef string, char* buffer, CFIndex bufferSize,
                           CFStringEncoding encoding);
// The text itself for UTF-8 (and for ASCII when the text is ASCII), else null.
const char* CFStringGetCStringPtr(CFStringRef string, CFStringEncoding encoding);
CFComparisonResult CFStringCompare(CFStringRef a, CFStringRef b, CFStringCompareFlags options);

// C++ conveniences: the UTF-8 text ("" for null), and a string made from it.
std::string CFStringGetUTF8(CFStringRef string);
Owned<CFStringRef> CFStringCreateWithUTF8(std::string_view text);

// A description of any platform object, as "%@" prints it.
Owned<CFStringRef> CFCopyDescription(CFTypeRef value);

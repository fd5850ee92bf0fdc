#include "host/cf/CFPropertyListXML.h"

#include <expat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "host/cf/CFPropertyListXMLBuilder.h"

namespace {

constexpr char kNotPropertyList[] = "the data is not a property list";
constexpr char kOwnDocumentType[] = "the property list declares a document type of its own";

// One parse: expat's events drive the builder.
class ExpatReader {
 public:
  explicit ExpatReader(CFOptionFlags mutability) : builder_(mutability) {}

  Owned<CFTypeRef> read(const UInt8* bytes, size_t size, const char** refusal) {
    // UTF-8 whatever the document declares, as the format has it.
    XML_Parser parser = XML_ParserCreate("UTF-8");
    if (!parser) {
      *refusal = kNotPropertyList;
      return nullptr;
    }
    parser_ = parser;
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, &ExpatReader::Start, &ExpatReader::End);
    XML_SetCharacterDataHandler(parser, &ExpatReader::Text);
    XML_SetProcessingInstructionHandler(parser, &ExpatReader::Instruction);
    XML_SetStartDoctypeDeclHandler(parser, &ExpatReader::DocumentType);
    XML_SetEntityDeclHandler(parser, &ExpatReader::EntityDeclaration);
    XML_SetSkippedEntityHandler(parser, &ExpatReader::SkippedEntity);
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
    Owned<CFTypeRef> root = builder_.takeRoot();
    if (!parsed || !root) {
      *refusal = refusal_ ? refusal_ : kNotPropertyList;
      return nullptr;
    }
    return root;
  }

 private:
  static ExpatReader* Self(void* self) { return static_cast<ExpatReader*>(self); }
  static void Start(void* self, const XML_Char* name, const XML_Char**) {
    if (Self(self)->refusal_) return;
    Self(self)->builder_.start(CFPropertyListXMLElementNamed(name));
    Self(self)->heedBuilder();
  }
  static void End(void* self, const XML_Char*) {
    if (Self(self)->refusal_) return;
    Self(self)->builder_.end();
    Self(self)->heedBuilder();
  }
  static void Text(void* self, const XML_Char* text, int length) {
    ExpatReader* reader = Self(self);
    if (reader->refusal_) return;
    // Text that is not the bytes themselves came from references.
    const bool referenced = XML_GetCurrentByteCount(reader->parser_) != length;
    reader->builder_.text(std::string_view(text, static_cast<size_t>(length)), referenced);
    reader->heedBuilder();
  }
  // Instructions may stand between values, not inside a leaf's text.
  static void Instruction(void* self, const XML_Char*, const XML_Char*) {
    if (Self(self)->builder_.inLeaf()) Self(self)->refuse(kNotPropertyList);
  }
  // No internal subset, so no entity can be declared, and none read from
  // outside: an unknown entity reference is refused, never looked up.
  static void DocumentType(void* self, const XML_Char*, const XML_Char*, const XML_Char*,
                           int hasInternalSubset) {
    if (hasInternalSubset) Self(self)->refuse(kOwnDocumentType);
  }
  static void EntityDeclaration(void* self, const XML_Char*, int, const XML_Char*, int,
                                const XML_Char*, const XML_Char*, const XML_Char*,
                                const XML_Char*) {
    Self(self)->refuse(kOwnDocumentType);
  }
  static void SkippedEntity(void* self, const XML_Char*, int) {
    Self(self)->refuse(kNotPropertyList);
  }

  void heedBuilder() {
    if (const char* why = builder_.refusal()) refuse(why);
  }
  void refuse(const char* why) {
    if (refusal_) return;
    refusal_ = why;
    XML_StopParser(parser_, XML_FALSE);
  }

  CFPropertyListXMLBuilder builder_;
  XML_Parser parser_ = nullptr;
  const char* refusal_ = nullptr;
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
  // U+FFFE and U+FFFF are no XML characters either, but valid text that
  // libplist writes as it is.
  for (const void* at = std::memchr(bytes, 0xEF, size); at;) {
    const size_t from = static_cast<size_t>(static_cast<const UInt8*>(at) - bytes);
    if (from + 2 < size && bytes[from + 1] == 0xBF && bytes[from + 2] >= 0xBE) return false;
    at = std::memchr(bytes + from + 1, 0xEF, size - from - 1);
  }
  return true;
}

Owned<CFPropertyListRef> CFPropertyListReadXMLWithExpat(const UInt8* bytes, size_t size,
                                                        CFOptionFlags mutability,
                                                        const char** refusal) {
  return ExpatReader(mutability).read(bytes, size, refusal);
}

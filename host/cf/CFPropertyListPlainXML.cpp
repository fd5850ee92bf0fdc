#include "host/cf/CFPropertyListPlainXML.h"

#include <array>
#include <string_view>

#include "host/cf/CFPropertyListXMLBuilder.h"

namespace {

using Element = CFPropertyListXMLElement;

constexpr std::string_view kDeclarations[] = {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                                              "<?xml version=\"1.0\"?>"};
constexpr std::string_view kDocumentType =
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">";
constexpr std::string_view kPlistVersion = " version=\"1.0\">";

// The bytes that a leaf's text holds as they are: printable ASCII but '<',
// '&' and ']', and tab, line feed and DEL. A carriage return would be a line
// feed to XML and other control characters are no XML; bytes from 0x80 on
// start a UTF-8 character, checked on its own.
constexpr std::array<bool, 256> kPlainText = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c <= 0x7F; ++c) plain[c] = c != '<' && c != '&' && c != ']';
  plain['\t'] = plain['\n'] = true;
  return plain;
}();

// The length of the UTF-8 character at `at` when it is one that XML takes
// (no overlong form, no surrogate, nothing beyond U+10FFFF, neither U+FFFE
// nor U+FFFF); 0 otherwise.
size_t CharacterLength(const UInt8* at, const UInt8* end) {
  const UInt8 lead = at[0];
  size_t length = 0;
  UInt8 low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (static_cast<size_t>(end - at) < length || at[1] < low || at[1] > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if (at[i] < 0x80 || at[i] > 0xBF) return 0;
  if (lead == 0xEF && at[1] == 0xBF && at[2] >= 0xBE) return 0;
  return length;
}

class PlainReader {
 public:
  PlainReader(const UInt8* bytes, size_t size, CFOptionFlags mutability)
      : at_(bytes), end_(bytes + size), builder_(mutability) {}

  Owned<CFTypeRef> read() {
    for (std::string_view declaration : kDeclarations)
      if (skip(declaration)) break;
    skipSpace();
    if (skip(kDocumentType)) skipSpace();
    // Tag by tag, and between them white space or a leaf's text, until the
    // top element closes.
    int open = 0;
    do {
      if (builder_.inLeaf() ? !leafText() : (skipSpace(), false)) return nullptr;
      if (!tag(&open) || builder_.refusal()) return nullptr;
    } while (open > 0);
    skipSpace();
    if (at_ != end_) return nullptr;
    return builder_.takeRoot();
  }

 private:
  bool skip(std::string_view text) {
    if (static_cast<size_t>(end_ - at_) < text.size() ||
        std::string_view(reinterpret_cast<const char*>(at_), text.size()) != text)
      return false;
    at_ += text.size();
    return true;
  }

  bool skip(char byte) {
    if (at_ == end_ || *at_ != static_cast<UInt8>(byte)) return false;
    ++at_;
    return true;
  }

  void skipSpace() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\n')) ++at_;
  }

  // "<name>", "<name/>", "</name>" or "<plist version="1.0">", with a name
  // of the format; `open` counts the elements open.
  bool tag(int* open) {
    if (!skip('<')) return false;
    const bool closing = skip('/');
    const Element element = elementName();
    if (element == Element::kNone) return false;
    if (closing) {
      // XML's own rule: an end tag names the element it closes.
      if (*open == 0 || builder_.innermost() != element || !skip('>')) return false;
      builder_.end();
      --*open;
      return true;
    }
    if (!(element == Element::kPlist && skip(kPlistVersion))) {
      if (skip('/')) {
        if (!skip('>')) return false;
        builder_.start(element);
        builder_.end();
        return true;
      }
      if (!skip('>')) return false;
    }
    builder_.start(element);
    ++*open;
    return true;
  }

  // The element named at at_, skipping its name; kNone for a name that is
  // none of the format's. Names are lower-case letters, so the name ends at
  // the first byte that is none, which must then be '>', "/>" or " version=".
  Element elementName() {
    const UInt8* name = at_;
    while (at_ != end_ && *at_ >= 'a' && *at_ <= 'z') ++at_;
    return CFPropertyListXMLElementNamed(
        std::string_view(reinterpret_cast<const char*>(name), static_cast<size_t>(at_ - name)));
  }

  // The open leaf's text up to the next tag.
  bool leafText() {
    const Element leaf = builder_.innermost();
    const bool takesReferences = leaf == Element::kString || leaf == Element::kKey;
    const UInt8* run = at_;
    auto giveRun = [&] {
      if (at_ != run)
        builder_.text(
            std::string_view(reinterpret_cast<const char*>(run), static_cast<size_t>(at_ - run)),
            false);
    };
    for (;;) {
      while (at_ != end_ && kPlainText[*at_]) ++at_;
      if (at_ == end_) return false;
      if (*at_ == '<') break;
      if (*at_ == ']') {
        if (skip("]]>")) return false;  // XML keeps it out of text
        ++at_;
      } else if (*at_ >= 0x80) {
        const size_t length = CharacterLength(at_, end_);
        if (length == 0) return false;
        at_ += length;
      } else if (*at_ == '&' && takesReferences) {
        giveRun();
        const char meant = predefinedEntity();
        if (!meant) return false;
        builder_.text(std::string_view(&meant, 1), true);
        run = at_;
      } else {
        return false;
      }
    }
    giveRun();
    return true;
  }

  // The character that "&lt;", "&gt;", "&amp;", "&apos;" or "&quot;" at
  // at_ stands for, skipping it; 0 for any other reference.
  char predefinedEntity() {
    struct Entity {
      std::string_view spelled;
      char meant;
    };
    static constexpr Entity kEntities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&apos;", '\''}, {"&quot;", '"'}};
    for (const Entity& entity : kEntities)
      if (skip(entity.spelled)) return entity.meant;
    return 0;
  }

  const UInt8* at_;
  const UInt8* const end_;
  CFPropertyListXMLBuilder builder_;
};

}  // namespace

Owned<CFPropertyListRef> CFPropertyListReadPlainXML(const UInt8* bytes, size_t size,
                                                    CFOptionFlags mutability) {
  return PlainReader(bytes, size, mutability).read();
}

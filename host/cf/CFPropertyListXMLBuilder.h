// The values of an XML property list, built from a reading's events: the
// elements as they open and close and the text between them. Both XML
// readers (the expat one and the plain one of CFPropertyListPlainXML.h)
// drive the same builder, so that what a list means, and what the format
// refuses in it, is decided in one place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/cf/CFBase.h"
#include "host/cf/CFNumber.h"
#include "host/cf/CFString.h"

// The elements of the property-list format; kNone for any other name.
enum class CFPropertyListXMLElement : uint8_t {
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

CFPropertyListXMLElement CFPropertyListXMLElementNamed(std::string_view name);

class CFPropertyListXMLBuilder {
 public:
  using Element = CFPropertyListXMLElement;

  explicit CFPropertyListXMLBuilder(CFOptionFlags mutability) : mutability_(mutability) {}

  // The events, in document order. After the first refusal every event is
  // ignored. `spelledWithReferences`: the text came from character or
  // entity references, which only strings and keys may hold.
  void start(Element element);
  void text(std::string_view text, bool spelledWithReferences);
  void end();

  // A reason the format refuses the events so far, or null.
  const char* refusal() const { return refusal_; }
  bool inLeaf() const { return leaf_ != Element::kNone; }
  // The element that the next end closes; only while one is open and
  // nothing was refused.
  Element innermost() const { return leaf_ != Element::kNone ? leaf_ : open_.back().element; }
  // The top value once the events are done; null when there is none.
  Owned<CFTypeRef> takeRoot() { return std::move(root_); }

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
  void refuse(const char* why) {
    if (!refusal_) refusal_ = why;
  }
  Owned<CFTypeRef> leafValue(Element leaf);
  Owned<CFTypeRef> realNumber(double value);
  Owned<CFStringRef> keyString();
  Owned<CFTypeRef> container(const Open& closed);
  void attach(Owned<CFTypeRef> value);

  const CFOptionFlags mutability_;
  const char* refusal_ = nullptr;
  std::vector<Open> open_;
  std::vector<Owned<CFTypeRef>> pending_;
  int containers_ = 0;  // the dictionaries and arrays in open_
  Element leaf_ = Element::kNone;
  std::string text_;  // the open leaf's text so far
  static constexpr size_t kSharedKeys = 32;
  std::vector<Owned<CFStringRef>> keys_;
  Owned<CFTypeRef> root_;
  Owned<CFNumberRef> reals_[64];  // the reals made so far, by a hash of their bits
  size_t realCount_ = 0;
};

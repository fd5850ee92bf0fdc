#include "host/cf/CFPropertyListNesting.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// Skips from `at` past the first `end` after it; npos when there is none.
size_t SkipPast(std::string_view text, size_t at, std::string_view end) {
  size_t found = text.find(end, at);
  return found == std::string_view::npos ? found : found + end.size();
}

constexpr char kTooDeep[] = "the property list nests deeper than 512 levels";
constexpr char kDamaged[] = "the binary property list's object table is damaged";
constexpr char kExpands[] = "the binary property list's shared objects expand to too many values";

// XML: every element that is opened and not closed at once counts one level.
// Comments, CDATA sections, processing instructions and declarations hold no
// elements. Text cannot hold a bare '<', so every other '<' starts a tag.
const char* XMLRefusal(std::string_view text, int limit) {
  int depth = 0;
  size_t at = text.find('<');
  while (at != std::string_view::npos) {
    std::string_view rest = text.substr(at);
    if (rest.starts_with("<!--")) {
      at = SkipPast(text, at + 4, "-->");
    } else if (rest.starts_with("<![CDATA[")) {
      at = SkipPast(text, at + 9, "]]>");
    } else if (rest.starts_with("<?")) {
      at = SkipPast(text, at + 2, "?>");
    } else {
      size_t close = text.find('>', at);
      if (close == std::string_view::npos) break;
      if (rest.starts_with("</")) {
        --depth;
      } else if (!rest.starts_with("<!") && text[close - 1] != '/' && ++depth > limit) {
        return kTooDeep;
      }
      at = close + 1;
    }
    if (at != std::string_view::npos) at = text.find('<', at);
  }
  return nullptr;
}

// A binary property list: a header, the objects, a table of their offsets
// and a trailer saying how wide offsets and references are. Arrays, sets and
// dictionaries refer to the objects they hold by index.
class BinaryObjects {
 public:
  BinaryObjects(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}

  // Reads the trailer; false when it does not describe a walkable table.
  bool Open() {
    constexpr size_t kHeader = 8, kTrailer = 32;
    if (size_ < kHeader + kTrailer) return false;
    const uint8_t* trailer = bytes_ + size_ - kTrailer;
    offsetSize_ = trailer[6];
    refSize_ = trailer[7];
    if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8) return false;
    count_ = Unsigned(trailer + 8, 8);
    top_ = Unsigned(trailer + 16, 8);
    tableOffset_ = Unsigned(trailer + 24, 8);
    size_t tableEnd = size_ - kTrailer;
    return count_ > 0 && top_ < count_ && tableOffset_ >= kHeader && tableOffset_ <= tableEnd &&
           count_ <= (tableEnd - tableOffset_) / offsetSize_;
  }

  uint64_t count() const { return count_; }
  uint64_t top() const { return top_; }

  // The objects that object `index` holds (none for a leaf); false when the
  // object lies outside the data or refers outside the table.
  bool Children(uint64_t index, std::vector<uint64_t>* children) const {
    children->clear();
    uint64_t offset = Unsigned(bytes_ + tableOffset_ + index * offsetSize_, offsetSize_);
    if (offset < 8 || offset >= tableOffset_) return false;
    uint8_t marker = bytes_[offset];
    uint8_t type = marker >> 4;
    if (type != 0xA && type != 0xC && type != 0xD) return true;
    size_t at = offset + 1;
    uint64_t entries = marker & 0x0F;
    if (entries == 0x0F) {
      // The count follows as an integer object of 1, 2, 4 or 8 bytes.
      if (at >= tableOffset_ || (bytes_[at] >> 4) != 0x1 || (bytes_[at] & 0x0F) > 3) return false;
      size_t width = size_t{1} << (bytes_[at] & 0x0F);
      if (width > tableOffset_ - at - 1) return false;
      entries = Unsigned(bytes_ + at + 1, width);
      at += 1 + width;
    }
    uint64_t refs = type == 0xD ? entries * 2 : entries;
    if (entries > tableOffset_ || refs > (tableOffset_ - at) / refSize_) return false;
    children->reserve(refs);
    for (uint64_t i = 0; i < refs; ++i) {
      uint64_t child = Unsigned(bytes_ + at + i * refSize_, refSize_);
      if (child >= count_) return false;
      children->push_back(child);
    }
    return true;
  }

 private:
  static uint64_t Unsigned(const uint8_t* bytes, size_t width) {
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i) value = value << 8 | bytes[i];
    return value;
  }

  const uint8_t* bytes_;
  size_t size_;
  size_t offsetSize_ = 0, refSize_ = 0;
  uint64_t count_ = 0, top_ = 0, tableOffset_ = 0;
};

// Depth first from the top object with a stack of our own. Each object's
// height and expanded size are remembered once known, so a shared object is
// walked once and the walk is linear in the references.
const char* BinaryRefusal(const uint8_t* bytes, size_t size, int limit) {
  BinaryObjects objects(bytes, size);
  if (!objects.Open()) return kDamaged;
  constexpr int kUnseen = -1, kOnPath = -2;
  struct Known {
    int height = kUnseen;
    uint64_t values = 0;  // the object and all it holds, copied per reference
  };
  std::vector<Known> known(objects.count());
  struct Frame {
    uint64_t index;
    std::vector<uint64_t> children;
    size_t next = 0;
    Known known{1, 1};
  };
  std::vector<Frame> path;
  auto enter = [&](uint64_t index) -> const char* {
    Frame frame{index, {}};
    if (!objects.Children(index, &frame.children)) return kDamaged;
    known[index].height = kOnPath;
    path.push_back(std::move(frame));
    return static_cast<int>(path.size()) > limit ? kTooDeep : nullptr;
  };
  // Adds a finished child's figures to its holder; false when too many.
  auto add = [](Known* holder, const Known& child) {
    holder->height = std::max(holder->height, child.height + 1);
    holder->values = std::min(holder->values + child.values, kPropertyListMaxExpandedValues + 1);
    return holder->values <= kPropertyListMaxExpandedValues;
  };
  if (const char* refusal = enter(objects.top())) return refusal;
  while (!path.empty()) {
    Frame& frame = path.back();
    if (frame.next == frame.children.size()) {
      Known done = frame.known;
      known[frame.index] = done;
      path.pop_back();
      if (!path.empty() && !add(&path.back().known, done)) return kExpands;
      continue;
    }
    uint64_t child = frame.children[frame.next++];
    if (known[child].height == kOnPath) return kDamaged;  // it holds itself
    if (known[child].height == kUnseen) {
      if (const char* refusal = enter(child)) return refusal;
      continue;
    }
    if (static_cast<int>(path.size()) + known[child].height > limit) return kTooDeep;
    if (!add(&frame.known, known[child])) return kExpands;
  }
  return nullptr;
}

}  // namespace

const char* PropertyListBytesRefusal(const uint8_t* bytes, size_t size, int maxDepth) {
  constexpr std::string_view kBinaryMagic = "bplist";
  if (size >= kBinaryMagic.size() &&
      std::memcmp(bytes, kBinaryMagic.data(), kBinaryMagic.size()) == 0)
    return BinaryRefusal(bytes, size, maxDepth);
  return XMLRefusal(std::string_view(reinterpret_cast<const char*>(bytes), size), maxDepth);
}

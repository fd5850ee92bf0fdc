#include "host/appkit/NSNib.h"

#include <sys/stat.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/appkit/NSButton.h"
#include "host/appkit/NSImageView.h"
#include "host/appkit/NSMatrix.h"
#include "host/appkit/NSPopUpButton.h"
#include "host/appkit/NSTextField.h"
#include "host/cf/CFArray.h"
#include "host/cf/CFNumber.h"
#include "host/cf/CFPropertyList.h"
#include "host/cf/CFURL.h"
#include "host/foundation/NSBundle.h"

namespace {

// A radio matrix of a panel has a handful of cells. A larger count is a
// malformed entry; bounding it also keeps rows x columns from overflowing.
constexpr CFIndex kMaxMatrixCells = 1024;

// Reads one resource file into views. The first fault ends the reading and
// is kept as the reason.
class ViewReader {
 public:
  explicit ViewReader(std::string folder) : folder_(std::move(folder)) {}

  Owned<NSView*> read(CFTypeRef entry);
  const std::string& error() const { return error_; }

 private:
  bool fail(std::string reason) {
    if (error_.empty()) error_ = std::move(reason);
    return false;
  }

  // Typed entries of a view's dictionary. An absent key leaves the result
  // alone and succeeds; a value of the wrong type fails.
  bool getString(CFDictionaryRef entry, const char* key, CFStringRef* value);
  bool getBool(CFDictionaryRef entry, const char* key, bool* value);
  bool getIndex(CFDictionaryRef entry, const char* key, CFIndex* value);
  bool getArray(CFDictionaryRef entry, const char* key, CFArrayRef* value);
  bool getStrings(CFDictionaryRef entry, const char* key, std::vector<CFStringRef>* values);
  bool getFrame(CFDictionaryRef entry, NSRect* frame);

  Owned<NSView*> makeView(CFStringRef className, CFDictionaryRef entry, NSRect frame);
  bool readCommon(CFDictionaryRef entry, NSView* view);

  std::string folder_;
  std::string error_;
};

// A relative name with no "." or ".." component: resources refer only to
// files beside or below themselves.
bool StaysInFolder(const std::string& name) {
  if (name.empty() || name.front() == '/') return false;
  for (size_t start = 0; start <= name.size();) {
    size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part(name.data() + start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

// The keys of a view's dictionary.
constexpr const char* kEntryKeys[] = {"class",  "frame",    "outlet", "identifier", "action",
                                      "hidden", "enabled",  "title",  "buttonType", "state",
                                      "text",   "editable", "items",  "rows",       "columns",
                                      "image",  "subviews"};

// `key`, one of kEntryKeys, as a string. A resource looks up some fifteen
// keys for every view, so the strings are made once; the callers pass the
// same literals, which are found by address before by text.
CFStringRef KeyString(const char* key) {
  static const auto* strings = [] {
    auto* made = new std::vector<Owned<CFStringRef>>;
    for (const char* name : kEntryKeys) made->push_back(CFStringCreateWithUTF8(name));
    return made;
  }();
  for (size_t i = 0; i < std::size(kEntryKeys); ++i)
    if (kEntryKeys[i] == key) return (*strings)[i];
  for (size_t i = 0; i < std::size(kEntryKeys); ++i)
    if (std::string_view(kEntryKeys[i]) == key) return (*strings)[i];
  return nullptr;
}

CFTypeRef Lookup(CFDictionaryRef entry, const char* key) {
  return CFDictionaryGetValue(entry, KeyString(key));
}

bool ViewReader::getString(CFDictionaryRef entry, const char* key, CFStringRef* value) {
  CFTypeRef found = Lookup(entry, key);
  if (!found) return true;
  if (CFGetTypeID(found) != kCFStringTypeID)
    return fail(std::string("\"") + key + "\" is no string");
  *value = static_cast<CFStringRef>(found);
  return true;
}

bool ViewReader::getBool(CFDictionaryRef entry, const char* key, bool* value) {
  CFTypeRef found = Lookup(entry, key);
  if (!found) return true;
  if (CFGetTypeID(found) != kCFBooleanTypeID) {
    return fail(std::string("\"") + key + "\" is no boolean");
  }
  *value = CFBooleanGetValue(static_cast<CFBooleanRef>(found));
  return true;
}

bool ViewReader::getIndex(CFDictionaryRef entry, const char* key, CFIndex* value) {
  CFTypeRef found = Lookup(entry, key);
  if (!found) return true;
  auto number = static_cast<CFNumberRef>(found);
  if (CFGetTypeID(found) != kCFNumberTypeID || CFNumberIsFloatType(number) ||
      !CFNumberGetValue(number, kCFNumberCFIndexType, value)) {
    return fail(std::string("\"") + key + "\" is no integer");
  }
  return true;
}

bool ViewReader::getArray(CFDictionaryRef entry, const char* key, CFArrayRef* value) {
  CFTypeRef found = Lookup(entry, key);
  if (!found) return true;
  if (CFGetTypeID(found) != kCFArrayTypeID) return fail(std::string("\"") + key + "\" is no array");
  *value = static_cast<CFArrayRef>(found);
  return true;
}

bool ViewReader::getStrings(CFDictionaryRef entry, const char* key,
                            std::vector<CFStringRef>* values) {
  CFArrayRef array = nullptr;
  if (!getArray(entry, key, &array)) return false;
  for (CFIndex i = 0; i < CFArrayGetCount(array); ++i) {
    CFTypeRef item = CFArrayGetValueAtIndex(array, i);
    if (CFGetTypeID(item) != kCFStringTypeID) {
      return fail(std::string("\"") + key + "\" holds a value that is no string");
    }
    values->push_back(static_cast<CFStringRef>(item));
  }
  return true;
}

bool ViewReader::getFrame(CFDictionaryRef entry, NSRect* frame) {
  CFArrayRef array = nullptr;
  if (!getArray(entry, "frame", &array)) return false;
  if (!array) return true;
  double values[4];
  for (CFIndex i = 0; i < 4; ++i) {
    CFTypeRef item = CFArrayGetValueAtIndex(array, i);
    if (CFArrayGetCount(array) != 4 || CFGetTypeID(item) != kCFNumberTypeID) {
      return fail("\"frame\" is not four numbers [x, y, width, height]");
    }
    CFNumberGetValue(static_cast<CFNumberRef>(item), kCFNumberFloat64Type, &values[i]);
  }
  *frame = NSMakeRect(values[0], values[1], values[2], values[3]);
  return true;
}

Owned<NSView*> ViewReader::makeView(CFStringRef className, CFDictionaryRef entry, NSRect frame) {
  const std::string name = CFStringGetUTF8(className);
  if (name == "NSView") return NSCreate<NSView>(frame);

  if (name == "NSPopUpButton") {
    std::vector<CFStringRef> items;
    if (!getStrings(entry, "items", &items)) return nullptr;
    auto popUp = NSCreate<NSPopUpButton>(frame);
    for (CFStringRef title : items) popUp->addItemWithTitle(title);
    return popUp;
  }

  if (name == "NSButton") {
    CFStringRef type = nullptr, title = nullptr;
    CFIndex state = NSOffState;
    if (!getString(entry, "buttonType", &type) || !getString(entry, "title", &title) ||
        !getIndex(entry, "state", &state)) {
      return nullptr;
    }
    const std::string typeName = type ? CFStringGetUTF8(type) : "switch";
    if (typeName != "switch" && typeName != "push") {
      fail("unknown buttonType \"" + typeName + "\"");
      return nullptr;
    }
    if (state < NSMixedState || state > NSOnState) {
      fail("\"state\" is not 0, 1 or -1");
      return nullptr;
    }
    auto button =
        NSCreate<NSButton>(frame, typeName == "switch" ? NSSwitchButton : NSMomentaryPushInButton);
    button->setTitle(title);
    button->setState(static_cast<int>(state));
    return button;
  }

  if (name == "NSTextField") {
    bool editable = false;
    CFStringRef text = nullptr;
    if (!getBool(entry, "editable", &editable) || !getString(entry, "text", &text)) return nullptr;
    auto field = NSCreate<NSTextField>(frame, editable);
    field->setStringValue(text);
    return field;
  }

  if (name == "NSMatrix") {
    CFIndex rows = 0, columns = 0;
    std::vector<CFStringRef> items;
    if (!getIndex(entry, "rows", &rows) || !getIndex(entry, "columns", &columns) ||
        !getStrings(entry, "items", &items)) {
      return nullptr;
    }
    if (rows < 0 || columns < 0) {
      fail("\"rows\" and \"columns\" must not be negative");
      return nullptr;
    }
    if (columns > 0 && rows > kMaxMatrixCells / columns) {
      fail("more than " + std::to_string(kMaxMatrixCells) + " cells");
      return nullptr;
    }
    if (static_cast<CFIndex>(items.size()) > rows * columns) {
      fail("more \"items\" than cells");
      return nullptr;
    }
    auto matrix = NSCreate<NSMatrix>(frame, rows, columns);
    for (CFIndex i = 0; i < static_cast<CFIndex>(items.size()); ++i) {
      matrix->cellAtRow(i / columns, i % columns)->setTitle(items[i]);
    }
    return matrix;
  }

  if (name == "NSImageView") {
    CFStringRef file = nullptr;
    if (!getString(entry, "image", &file)) return nullptr;
    auto imageView = NSCreate<NSImageView>(frame);
    if (file) {
      const std::string name = CFStringGetUTF8(file);
      if (!StaysInFolder(name)) {
        fail("\"image\" must name a file inside the resource folder");
        return nullptr;
      }
      const std::string path = folder_ + "/" + name;
      auto url =
          CFURLCreateWithFileSystemPath(CFStringCreateWithUTF8(path), kCFURLPOSIXPathStyle, false);
      auto image = NSImage::initWithContentsOfURL(url);
      if (!image) {
        fail("no readable image at " + path);
        return nullptr;
      }
      imageView->setImage(image);
    }
    return imageView;
  }

  fail("unknown class \"" + name + "\"");
  return nullptr;
}

// The entries every kind of view takes: names, flags, action and subviews.
bool ViewReader::readCommon(CFDictionaryRef entry, NSView* view) {
  CFStringRef outlet = nullptr, identifier = nullptr, action = nullptr;
  bool hidden = false, enabled = true;
  CFArrayRef subviews = nullptr;
  if (!getString(entry, "outlet", &outlet) || !getString(entry, "identifier", &identifier) ||
      !getString(entry, "action", &action) || !getBool(entry, "hidden", &hidden) ||
      !getBool(entry, "enabled", &enabled) || !getArray(entry, "subviews", &subviews)) {
    return false;
  }
  view->setOutlet(outlet);
  view->setIdentifier(identifier);
  view->setHidden(hidden);
  view->setEnabled(enabled);
  if (action) {
    auto* control = dynamic_cast<NSControl*>(view);
    if (!control) return fail(std::string(view->className()) + " takes no \"action\"");
    control->setAction(CFStringGetUTF8(action));
  }
  for (CFIndex i = 0; i < CFArrayGetCount(subviews); ++i) {
    Owned<NSView*> subview = read(CFArrayGetValueAtIndex(subviews, i));
    if (!subview) return false;
    view->addSubview(subview);
  }
  return true;
}

Owned<NSView*> ViewReader::read(CFTypeRef value) {
  if (CFGetTypeID(value) != kCFDictionaryTypeID) {
    fail("a view is described by a dictionary");
    return nullptr;
  }
  auto entry = static_cast<CFDictionaryRef>(value);
  CFStringRef className = nullptr;
  NSRect frame;
  if (!getString(entry, "class", &className) || !getFrame(entry, &frame)) return nullptr;
  if (!className) {
    fail("a view without \"class\"");
    return nullptr;
  }
  Owned<NSView*> view = makeView(className, entry, frame);
  if (!view || !readCommon(entry, view)) return nullptr;
  return view;
}

void SetError(Owned<CFStringRef>* error, CFStringRef path, const std::string& reason) {
  if (error) *error = CFStringCreateWithUTF8(CFStringGetUTF8(path) + ": " + reason);
}

// The parsed description of each view resource read so far, by path: a
// panel's resource is read and parsed once per process, and each load
// builds its own widget tree from the description. A file that changed on
// disk since (another size, time or file) is read again.
class ResourceCache {
 public:
  static ResourceCache& shared() {
    // Never destroyed: loads may still come from static destructors.
    static auto* cache = new ResourceCache;
    return *cache;
  }

  // The description of the file at `path`, or null with `reason` set.
  Owned<CFPropertyListRef> root(CFStringRef path, std::string* reason) {
    const std::string file = CFStringGetUTF8(path);
    struct stat info {};
    if (stat(file.c_str(), &info) != 0) {
      *reason = "cannot read the file";
      return nullptr;
    }
    const Stamp stamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec,
                      info.st_mtim.tv_nsec};
    {
      std::lock_guard lock(mutex_);
      auto found = entries_.find(file);
      if (found != entries_.end() && found->second.stamp == stamp) return found->second.root;
    }
    Owned<CFPropertyListRef> root = parse(path, reason);
    if (root) {
      std::lock_guard lock(mutex_);
      entries_[file] = Entry{stamp, root};
    }
    return root;
  }

 private:
  struct Stamp {
    dev_t device;
    ino_t inode;
    off_t size;
    time_t seconds;
    long nanoseconds;
    bool operator==(const Stamp&) const = default;
  };
  struct Entry {
    Stamp stamp;
    Owned<CFPropertyListRef> root;
  };

  static Owned<CFPropertyListRef> parse(CFStringRef path, std::string* reason) {
    Owned<CFURLRef> url = CFURLCreateWithFileSystemPath(path, kCFURLPOSIXPathStyle, false);
    Owned<CFDataRef> data;
    SInt32 status = 0;
    if (!url || !CFURLCreateDataAndPropertiesFromResource(url, &data, nullptr, nullptr, &status)) {
      *reason = "cannot read the file";
      return nullptr;
    }
    Owned<CFPropertyListRef> root =
        CFPropertyListCreateFromXMLData(data, kCFPropertyListImmutable, nullptr);
    if (!root) *reason = "not a property list";
    return root;
  }

  std::mutex mutex_;
  std::unordered_map<std::string, Entry> entries_;
};

// Every view of the tree, parents before their subviews.
void CollectViews(NSView* view, std::vector<NSView*>* views) {
  views->push_back(view);
  for (NSView* subview : view->subviews()) CollectViews(subview, views);
}

}  // namespace

Owned<NSView*> NSNibCreateViewFromFile(CFStringRef path, Owned<CFStringRef>* error) {
  if (!path) {
    if (error) *error = CFStringCreateWithUTF8("no view resource path");
    return nullptr;
  }
  std::string reason;
  Owned<CFPropertyListRef> root = ResourceCache::shared().root(path, &reason);
  if (!root) {
    SetError(error, path, reason);
    return nullptr;
  }
  std::string file = CFStringGetUTF8(path);
  const size_t slash = file.rfind('/');
  ViewReader reader(slash == std::string::npos ? "." : file.substr(0, slash));
  Owned<NSView*> view = reader.read(root);
  if (!view) SetError(error, path, reader.error());
  return view;
}

bool NSNibLoadFile(CFStringRef path, NSObject* owner, Owned<CFStringRef>* error) {
  if (!owner) {
    SetError(error, path, "no owner to connect to");
    return false;
  }
  Owned<NSView*> top = NSNibCreateViewFromFile(path, error);
  if (!top) return false;
  if (!top->outlet()) {
    SetError(error, path, "the top-level view names no outlet");
    return false;
  }

  std::vector<NSView*> views;
  CollectViews(top, &views);
  for (NSView* view : views) {
    auto* control = dynamic_cast<NSControl*>(view);
    if (control && !control->action().empty() && !owner->respondsToSelector(control->action())) {
      SetError(error, path, "the owner does not respond to " + control->action());
      return false;
    }
  }

  // Subviews first and the top-level view last, so that the owner receives
  // the tree's reference only once everything else is connected.
  std::vector<NSView*> connected;
  for (auto it = views.rbegin(); it != views.rend(); ++it) {
    NSView* view = *it;
    if (!view->outlet()) continue;
    const std::string outlet = CFStringGetUTF8(view->outlet());
    if (!owner->setValueForKey(outlet, view)) {
      for (NSView* done : connected)
        owner->setValueForKey(CFStringGetUTF8(done->outlet()), nullptr);
      SetError(error, path, "the owner has no outlet " + outlet);
      return false;
    }
    connected.push_back(view);
  }

  for (NSView* view : views) {
    auto* control = dynamic_cast<NSControl*>(view);
    if (control && !control->action().empty()) control->setTarget(owner);
  }
  // The owner now holds the top-level view's reference (see NSNib.h).
  (void)top.release();
  return true;
}

bool NSBundle::loadNibNamed(CFStringRef name, NSObject* owner) const {
  Owned<CFStringRef> path = pathForResource(name, CFSTR("view.plist"));
  return path && NSNibLoadFile(path, owner, nullptr);
}

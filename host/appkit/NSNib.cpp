#include "host/appkit/NSNib.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <memory>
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
#include "host/cf/CFDictionary.h"
#include "host/cf/CFNumber.h"
#include "host/cf/CFPropertyList.h"
#include "host/cf/CFURL.h"
#include "host/foundation/NSBundle.h"
#include "host/foundation/NSLog.h"

namespace {

// A radio matrix of a panel has a handful of cells. A larger count is a
// malformed entry; bounding it also keeps rows x columns from overflowing.
constexpr CFIndex kMaxMatrixCells = 1024;

// One view of a resource as its description gives it, checked: everything
// needed to build the view and its subviews again and again without reading
// the description anew.
struct ViewDescription {
  // BuildView switches over these values without a default case. A new kind needs a case there as
  // well as a branch in readKind, or the view stays null when its common properties are set.
  enum class Kind { kView, kPopUp, kButton, kTextField, kMatrix, kImageView };
  Kind kind = Kind::kView;
  NSRect frame{};
  // These are the description's own references. They must outlast the parsed property list, which
  // is released as soon as reading ends, while the description stays in the cache. They stay null
  // for keys the resource leaves out.
  Owned<CFStringRef> outlet, identifier, title, text;
  std::string action;
  bool hidden = false, enabled = true;
  std::vector<Owned<CFStringRef>> items;  // pop-up items, matrix cells
  bool pushButton = false;
  int state = NSOffState;
  bool editable = false;
  CFIndex rows = 0, columns = 0;
  std::string imagePath;  // empty: no image
  // Nested by value, so the root owns the whole description and one shared pointer to it keeps
  // every level alive.
  std::vector<ViewDescription> subviews;
};

// The keys of a view's dictionary, in the order of kEntryKeys.
enum class Key : uint8_t {
  kClass,
  kFrame,
  kOutlet,
  kIdentifier,
  kAction,
  kHidden,
  kEnabled,
  kTitle,
  kButtonType,
  kState,
  kText,
  kEditable,
  kItems,
  kRows,
  kColumns,
  kImage,
  kSubviews,
};
constexpr std::string_view kEntryKeys[] = {"class",  "frame",    "outlet", "identifier", "action",
                                           "hidden", "enabled",  "title",  "buttonType", "state",
                                           "text",   "editable", "items",  "rows",       "columns",
                                           "image",  "subviews"};

std::string Quoted(Key key) {
  return "\"" + std::string(kEntryKeys[static_cast<size_t>(key)]) + "\"";
}

// A view's dictionary sorted out by key in one pass over its entries: the
// reader asks a view for some fifteen keys, and a view has a handful. Other
// keys are left alone.
class ViewEntries {
 public:
  explicit ViewEntries(CFDictionaryRef dictionary) {
    for (const CFDictionary::Entry& entry : dictionary->entries()) {
      if (CFGetTypeID(entry.key) != kCFStringTypeID) continue;
      const std::string& name = static_cast<CFStringRef>(entry.key)->utf8();
      for (size_t i = 0; i < std::size(kEntryKeys); ++i) {
        if (name == kEntryKeys[i]) {
          values_[i] = entry.value;
          break;
        }
      }
    }
  }
  // Null when the view has no such entry.
  CFTypeRef operator[](Key key) const { return values_[static_cast<size_t>(key)]; }

 private:
  CFTypeRef values_[std::size(kEntryKeys)] = {};
};

// Reads one resource file into a view description. The first fault ends
// the reading and is kept as the reason.
class ViewReader {
 public:
  explicit ViewReader(std::string folder) : folder_(std::move(folder)) {}

  bool read(CFTypeRef entry, ViewDescription* spec);
  const std::string& error() const { return error_; }

 private:
  // Answers false so that a reader can write "return fail(...)". Callers further up just pass the
  // false on, and the text set at the deepest point is the one reported.
  bool fail(std::string reason) {
    if (error_.empty()) error_ = std::move(reason);
    return false;
  }

  // Typed entries of a view's dictionary. An absent key leaves the result
  // alone and succeeds; a value of the wrong type fails.
  bool getString(const ViewEntries& entry, Key key, CFStringRef* value);
  bool getBool(const ViewEntries& entry, Key key, bool* value);
  bool getIndex(const ViewEntries& entry, Key key, CFIndex* value);
  bool getArray(const ViewEntries& entry, Key key, CFArrayRef* value);
  bool getStrings(const ViewEntries& entry, Key key, std::vector<CFStringRef>* values);
  bool getFrame(const ViewEntries& entry, NSRect* frame);

  bool readKind(CFStringRef className, const ViewEntries& entry, ViewDescription* spec);
  bool readCommon(const ViewEntries& entry, ViewDescription* spec);

  std::string folder_;
  std::string error_;
};

// The typed readers collect borrowed pointers into the property list. This takes a reference to
// each string, so that the description can keep them after the list is gone.
std::vector<Owned<CFStringRef>> Retained(const std::vector<CFStringRef>& strings) {
  std::vector<Owned<CFStringRef>> retained;
  retained.reserve(strings.size());
  for (CFStringRef string : strings) retained.push_back(Owned<CFStringRef>::retain(string));
  return retained;
}

// A relative name with no "." or ".." component: resources refer only to
// files beside or below themselves.
bool StaysInFolder(const std::string& name) {
  // An absolute name would ignore the folder it is meant to be relative to, and an empty one names
  // no file.
  if (name.empty() || name.front() == '/') return false;
  // Walks the components between slashes. The "<=" matters for a trailing slash: in "img/" the
  // second round starts at 4, the size, and finds an empty part, which is refused. For "a/../b"
  // the second part is ".." and the name is refused; "img/a.png" passes both rounds.
  for (size_t start = 0; start <= name.size();) {
    size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part(name.data() + start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

bool ViewReader::getString(const ViewEntries& entry, Key key, CFStringRef* value) {
  CFTypeRef found = entry[key];
  if (!found) return true;
  if (CFGetTypeID(found) != kCFStringTypeID) return fail(Quoted(key) + " is not a string");
  *value = static_cast<CFStringRef>(found);
  return true;
}

bool ViewReader::getBool(const ViewEntries& entry, Key key, bool* value) {
  CFTypeRef found = entry[key];
  if (!found) return true;
  if (CFGetTypeID(found) != kCFBooleanTypeID) {
    return fail(Quoted(key) + " is not a boolean");
  }
  *value = CFBooleanGetValue(static_cast<CFBooleanRef>(found));
  return true;
}

bool ViewReader::getIndex(const ViewEntries& entry, Key key, CFIndex* value) {
  CFTypeRef found = entry[key];
  if (!found) return true;
  auto number = static_cast<CFNumberRef>(found);
  if (CFGetTypeID(found) != kCFNumberTypeID || CFNumberIsFloatType(number) ||
      !CFNumberGetValue(number, kCFNumberCFIndexType, value)) {
    return fail(Quoted(key) + " is not an integer");
  }
  return true;
}

bool ViewReader::getArray(const ViewEntries& entry, Key key, CFArrayRef* value) {
  CFTypeRef found = entry[key];
  if (!found) return true;
  if (CFGetTypeID(found) != kCFArrayTypeID) return fail(Quoted(key) + " is not an array");
  *value = static_cast<CFArrayRef>(found);
  return true;
}

bool ViewReader::getStrings(const ViewEntries& entry, Key key, std::vector<CFStringRef>* values) {
  CFArrayRef array = nullptr;
  if (!getArray(entry, key, &array)) return false;
  for (CFIndex i = 0; i < CFArrayGetCount(array); ++i) {
    CFTypeRef item = CFArrayGetValueAtIndex(array, i);
    if (CFGetTypeID(item) != kCFStringTypeID) {
      return fail(Quoted(key) + " holds a value that is not a string");
    }
    values->push_back(static_cast<CFStringRef>(item));
  }
  return true;
}

bool ViewReader::getFrame(const ViewEntries& entry, NSRect* frame) {
  CFArrayRef array = nullptr;
  if (!getArray(entry, Key::kFrame, &array)) return false;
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

bool ViewReader::readKind(CFStringRef className, const ViewEntries& entry, ViewDescription* spec) {
  using Kind = ViewDescription::Kind;
  const std::string name = CFStringGetUTF8(className);
  if (name == "NSView") {
    spec->kind = Kind::kView;
    return true;
  }

  if (name == "NSPopUpButton") {
    std::vector<CFStringRef> items;
    if (!getStrings(entry, Key::kItems, &items)) return false;
    spec->kind = Kind::kPopUp;
    spec->items = Retained(items);
    return true;
  }

  if (name == "NSButton") {
    CFStringRef type = nullptr, title = nullptr;
    CFIndex state = NSOffState;
    if (!getString(entry, Key::kButtonType, &type) || !getString(entry, Key::kTitle, &title) ||
        !getIndex(entry, Key::kState, &state)) {
      return false;
    }
    const std::string typeName = type ? CFStringGetUTF8(type) : "switch";
    if (typeName != "switch" && typeName != "push") {
      return fail("unknown buttonType \"" + typeName + "\"");
    }
    if (state < NSMixedState || state > NSOnState) return fail("\"state\" is not 0, 1 or -1");
    spec->kind = Kind::kButton;
    spec->pushButton = typeName == "push";
    spec->title = Owned<CFStringRef>::retain(title);
    spec->state = static_cast<int>(state);
    return true;
  }

  if (name == "NSTextField") {
    bool editable = false;
    CFStringRef text = nullptr;
    if (!getBool(entry, Key::kEditable, &editable) || !getString(entry, Key::kText, &text))
      return false;
    spec->kind = Kind::kTextField;
    spec->editable = editable;
    spec->text = Owned<CFStringRef>::retain(text);
    return true;
  }

  if (name == "NSMatrix") {
    CFIndex rows = 0, columns = 0;
    std::vector<CFStringRef> items;
    if (!getIndex(entry, Key::kRows, &rows) || !getIndex(entry, Key::kColumns, &columns) ||
        !getStrings(entry, Key::kItems, &items)) {
      return false;
    }
    if (rows < 0 || columns < 0) return fail("\"rows\" and \"columns\" must not be negative");
    if (columns > 0 && rows > kMaxMatrixCells / columns) {
      return fail("more than " + std::to_string(kMaxMatrixCells) + " cells");
    }
    if (static_cast<CFIndex>(items.size()) > rows * columns) {
      return fail("more \"items\" than cells");
    }
    spec->kind = Kind::kMatrix;
    spec->rows = rows;
    spec->columns = columns;
    spec->items = Retained(items);
    return true;
  }

  if (name == "NSImageView") {
    CFStringRef file = nullptr;
    if (!getString(entry, Key::kImage, &file)) return false;
    spec->kind = Kind::kImageView;
    if (file) {
      const std::string name = CFStringGetUTF8(file);
      if (!StaysInFolder(name)) {
        return fail("\"image\" must name a file inside the resource folder");
      }
      spec->imagePath = folder_ + "/" + name;
    }
    return true;
  }

  return fail("unknown class \"" + name + "\"");
}

// The entries every kind of view takes: names, flags, action and subviews.
bool ViewReader::readCommon(const ViewEntries& entry, ViewDescription* spec) {
  CFStringRef outlet = nullptr, identifier = nullptr, action = nullptr;
  bool hidden = false, enabled = true;
  CFArrayRef subviews = nullptr;
  if (!getString(entry, Key::kOutlet, &outlet) ||
      !getString(entry, Key::kIdentifier, &identifier) ||
      !getString(entry, Key::kAction, &action) || !getBool(entry, Key::kHidden, &hidden) ||
      !getBool(entry, Key::kEnabled, &enabled) || !getArray(entry, Key::kSubviews, &subviews)) {
    return false;
  }
  spec->outlet = Owned<CFStringRef>::retain(outlet);
  spec->identifier = Owned<CFStringRef>::retain(identifier);
  spec->hidden = hidden;
  spec->enabled = enabled;
  if (action) {
    // Every kind but the plain view is a control.
    if (spec->kind == ViewDescription::Kind::kView) return fail("NSView takes no \"action\"");
    spec->action = CFStringGetUTF8(action);
  }
  spec->subviews.resize(size_t(std::max<CFIndex>(CFArrayGetCount(subviews), 0)));
  for (CFIndex i = 0; i < CFArrayGetCount(subviews); ++i) {
    if (!read(CFArrayGetValueAtIndex(subviews, i), &spec->subviews[size_t(i)])) return false;
  }
  return true;
}

bool ViewReader::read(CFTypeRef value, ViewDescription* spec) {
  if (CFGetTypeID(value) != kCFDictionaryTypeID) return fail("a view is described by a dictionary");
  const ViewEntries entry(static_cast<CFDictionaryRef>(value));
  CFStringRef className = nullptr;
  if (!getString(entry, Key::kClass, &className) || !getFrame(entry, &spec->frame)) return false;
  if (!className) return fail("a view without \"class\"");
  return readKind(className, entry, spec) && readCommon(entry, spec);
}

// A new widget tree as `spec` describes it; null with `reason` set when an
// image cannot be read.
Owned<NSView*> BuildView(const ViewDescription& spec, std::string* reason) {
  using Kind = ViewDescription::Kind;
  Owned<NSView*> view;
  switch (spec.kind) {
    case Kind::kView:
      view = NSCreate<NSView>(spec.frame);
      break;
    case Kind::kPopUp: {
      auto popUp = NSCreate<NSPopUpButton>(spec.frame);
      for (const Owned<CFStringRef>& title : spec.items) popUp->addItemWithTitle(title);
      view = popUp;
      break;
    }
    case Kind::kButton: {
      auto button = NSCreate<NSButton>(spec.frame,
                                       spec.pushButton ? NSMomentaryPushInButton : NSSwitchButton);
      button->setTitle(spec.title);
      button->setState(spec.state);
      view = button;
      break;
    }
    case Kind::kTextField: {
      auto field = NSCreate<NSTextField>(spec.frame, spec.editable);
      field->setStringValue(spec.text);
      view = field;
      break;
    }
    case Kind::kMatrix: {
      auto matrix = NSCreate<NSMatrix>(spec.frame, spec.rows, spec.columns);
      for (CFIndex i = 0; i < static_cast<CFIndex>(spec.items.size()); ++i) {
        // Titles fill the matrix row by row. With 3 columns, title 4 goes to row 4 / 3 = 1 and
        // column 4 % 3 = 1. Cells beyond the last title keep the empty one they were made with.
        matrix->cellAtRow(i / spec.columns, i % spec.columns)->setTitle(spec.items[size_t(i)]);
      }
      view = matrix;
      break;
    }
    case Kind::kImageView: {
      auto imageView = NSCreate<NSImageView>(spec.frame);
      if (!spec.imagePath.empty()) {
        auto url = CFURLCreateWithFileSystemPath(CFStringCreateWithUTF8(spec.imagePath),
                                                 kCFURLPOSIXPathStyle, false);
        // The image is loaded anew for each tree, unlike the description. An image that has become
        // unreadable therefore fails the build even when the resource itself comes from the cache.
        auto image = NSImage::initWithContentsOfURL(url);
        if (!image) {
          *reason = "no readable image at " + spec.imagePath;
          return nullptr;
        }
        imageView->setImage(image);
      }
      view = imageView;
      break;
    }
  }
  view->setOutlet(spec.outlet);
  view->setIdentifier(spec.identifier);
  view->setHidden(spec.hidden);
  view->setEnabled(spec.enabled);
  // The conversion to a control holds because readCommon refuses an action on a plain view. The
  // target is left unset here; NSNibLoadFile sets it once an owner has accepted the tree.
  if (!spec.action.empty()) NS<NSControl>(view.get())->setAction(spec.action);
  for (const ViewDescription& subspec : spec.subviews) {
    Owned<NSView*> subview = BuildView(subspec, reason);
    if (!subview) return nullptr;
    view->addSubview(subview);
  }
  return view;
}

// Puts the path in front of the reason, so "not a property list" becomes "<path>: not a property
// list". Callers that want no reason pass null.
void SetError(Owned<CFStringRef>* error, CFStringRef path, const std::string& reason) {
  if (error) *error = CFStringCreateWithUTF8(CFStringGetUTF8(path) + ": " + reason);
}

// The checked description of each view resource read so far, by path: a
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
  std::shared_ptr<const ViewDescription> spec(CFStringRef path, std::string* reason) {
    const std::string file = CFStringGetUTF8(path);
    if (std::shared_ptr<const ViewDescription> kept = unchanged(file)) return kept;
    Stamp stamp{};
    std::shared_ptr<const ViewDescription> spec = read(file, &stamp, reason);
    if (spec) {
      std::lock_guard lock(mutex_);
      entries_[file] = Entry{stamp, spec};
    }
    return spec;
  }

 private:
  // The device and inode tell a file apart from another one moved into its place, even if size and
  // time agree. Any single difference makes the cached description stale.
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
    std::shared_ptr<const ViewDescription> spec;
  };

  static Stamp StampOf(const struct stat& info) {
    return {info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
  }

  // The description kept for `file` while the file is the one it was read
  // from; null when none is kept. A file never read is not looked at here:
  // reading it gives its stamp.
  std::shared_ptr<const ViewDescription> unchanged(const std::string& file) {
    Entry kept;
    {
      std::lock_guard lock(mutex_);
      auto found = entries_.find(file);
      if (found == entries_.end()) return nullptr;
      kept = found->second;
    }
    struct stat info {};
    if (stat(file.c_str(), &info) != 0 || StampOf(info) != kept.stamp) return nullptr;
    return kept.spec;
  }

  static std::shared_ptr<const ViewDescription> read(const std::string& file, Stamp* stamp,
                                                     std::string* reason) {
    struct stat info {};
    SInt32 status = 0;
    Owned<CFDataRef> data = CFURLCreateDataFromFile(file, &info, &status);
    if (!data) {
      *reason = "cannot read the file";
      return nullptr;
    }
    *stamp = StampOf(info);
    Owned<CFPropertyListRef> root =
        CFPropertyListCreateFromXMLData(data, kCFPropertyListImmutable, nullptr);
    if (!root) {
      *reason = "not a property list";
      return nullptr;
    }
    const size_t slash = file.rfind('/');
    ViewReader reader(slash == std::string::npos ? "." : file.substr(0, slash));
    auto spec = std::make_shared<ViewDescription>();
    if (!reader.read(root, spec.get())) {
      *reason = reader.error();
      return nullptr;
    }
    return spec;
  }

  std::mutex mutex_;
  std::unordered_map<std::string, Entry> entries_;
};

// Every view of the tree, parents before their subviews.
void CollectViews(NSView* view, std::vector<NSView*>* views) {
  // A top view holding A and C, with B inside A, is listed as top, A, B, C. Read backwards that is
  // C, B, A, top, the order in which NSNibLoadFile stores the outlets. The pointers are borrowed
  // and live as long as the tree.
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
  std::shared_ptr<const ViewDescription> spec = ResourceCache::shared().spec(path, &reason);
  // Either step may fail, and both leave their text in the same `reason`, so one report below
  // serves the two.
  Owned<NSView*> view = spec ? BuildView(*spec, &reason) : nullptr;
  if (!view) SetError(error, path, reason);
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
  std::vector<NSControl*> senders;  // the controls with an action
  for (NSView* view : views) {
    auto* control = dynamic_cast<NSControl*>(view);
    if (!control || control->action().empty()) continue;
    if (!owner->respondsToSelector(control->action())) {
      SetError(error, path, "the owner does not respond to " + control->action());
      return false;
    }
    senders.push_back(control);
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

  for (NSControl* control : senders) control->setTarget(owner);
  // The owner now holds the top-level view's reference (see NSNib.h).
  (void)top.release();
  return true;
}

bool NSBundle::loadNibNamed(CFStringRef name, NSObject* owner) const {
  // As AppKit does, a resource that cannot be loaded is logged: the caller
  // learns only that it failed, and its view stays empty. Whether the file
  // is there is asked only then: the load looks at the file anyway, and a
  // first load costs little more than its system calls.
  const std::string file = resourcePath(name, CFSTR("view.plist"));
  Owned<CFStringRef> error;
  if (!file.empty() && NSNibLoadFile(CFStringCreateWithUTF8(file), owner, &error)) return true;
  struct stat info {};
  if (file.empty() || stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    NSLog("Could not load the view resource %s.view.plist: the bundle %s has none",
          CFStringGetUTF8(name).c_str(), CFStringGetUTF8(bundlePath()).c_str());
    return false;
  }
  NSLog("Could not load the view resource %s", CFStringGetUTF8(error).c_str());
  return false;
}

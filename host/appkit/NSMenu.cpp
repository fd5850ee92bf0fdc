/*
 * Keeps a menu's item list and each item's unretained pointer to its menu in step. That pointer is
 * what lets an item report itself enabled while its menu enables items automatically, so adding
 * sets it, and removing items or destroying the menu clears it. The nil instances are made once on
 * first use; setters ignore them and searches answer 0.
 */
#include "host/appkit/NSMenu.h"

#include "host/appkit/WidgetSupport.h"

using namespace appkit;

NSMenuItem::NSMenuItem(CFStringRef title) : title_(RetainTextOrEmpty(title)) {}

NSMenuItem::NSMenuItem(NSNilTag) : enabled_(false), nil_(true) {
  makeImmortal();
}

NSMenuItem::~NSMenuItem() = default;

NSMenuItem* NSMenuItem::nil() {
  static NSMenuItem* const instance = new NSMenuItem(NSNilTag{});
  return instance;
}

CFStringRef NSMenuItem::title() const {
  return title_.get();
}

void NSMenuItem::setTitle(CFStringRef title) {
  if (!nil_) title_ = RetainTextOrEmpty(title);
}

void NSMenuItem::setRepresentedObject(CFTypeRef object) {
  if (!nil_) representedObject_ = Owned<CFTypeRef>::retain(object);
}

void NSMenuItem::addDisabledReason(const NSDisabledReason& reason) {
  if (!nil_) reasons_.addReason(reason);
}

NSMenu::NSMenu(NSNilTag) : autoenablesItems_(false), nil_(true) {
  makeImmortal();
}

NSMenu::~NSMenu() {
  // Items someone else still holds outlive the menu; they must not point
  // back at it.
  for (auto& item : items_) item->menu_ = nullptr;
}

NSMenu* NSMenu::nil() {
  static NSMenu* const instance = new NSMenu(NSNilTag{});
  return instance;
}

NSMenuItem* NSMenu::addItemWithTitle(CFStringRef title) {
  if (nil_) return nullptr;
  auto item = NSCreate<NSMenuItem>(title);
  item->menu_ = this;
  items_.push_back(std::move(item));
  // The pointer lent out is to the item itself, not to its slot in the vector, so it stays good
  // when later additions move the slots.
  return items_.back().get();
}

void NSMenu::removeAllItems() {
  // Done before the clear, because an item retained elsewhere survives it and would keep pointing
  // at this menu.
  for (auto& item : items_) item->menu_ = nullptr;
  items_.clear();
}

CFIndex NSMenu::indexOfItemWithRepresentedObject(CFTypeRef object) const {
  if (nil_) return 0;
  for (CFIndex i = 0; i < numberOfItems(); ++i) {
    if (CFEqual(items_[i]->representedObject(), object)) return i;
  }
  return -1;
}

CFIndex NSMenu::indexOfItemWithTitle(CFStringRef title) const {
  if (nil_) return 0;
  for (CFIndex i = 0; i < numberOfItems(); ++i) {
    if (CFEqual(items_[i]->title(), title)) return i;
  }
  return -1;
}

void NSMenu::setAutoenablesItems(bool autoenables) {
  if (!nil_) autoenablesItems_ = autoenables;
}

// Menus and their items, as a pop-up button shows them.
//
// A menu owns its items. Each item keeps its own enabled flag. With automatic
// enabling on (the toolkit's default), the menu validates its items before
// showing them; every item of a pop-up sends the pop-up's action, so
// validation enables them all, and `isEnabled` of an item answers true
// whatever its own flag. Turning automatic enabling off makes each item show
// its own flag again: this is what the panels do before they enable and
// disable single items.
#pragma once

#include <vector>

#include "host/appkit/NSDisabledReasons.h"
#include "host/appkit/NSInstance.h"
#include "host/cf/CFString.h"

class NSMenu;

class NSMenuItem : public NSObject {
 public:
  explicit NSMenuItem(CFStringRef title = nullptr);
  ~NSMenuItem() override;

  const char* className() const override { return "NSMenuItem"; }
  static NSMenuItem* nil();

  // Never null for a real item ("" when none was given); null for nil.
  CFStringRef title() const;
  void setTitle(CFStringRef title);

  // The object the item stands for (the choice keyword); retained.
  CFTypeRef representedObject() const { return representedObject_.get(); }
  void setRepresentedObject(CFTypeRef object);

  // As shown: true under the menu's automatic enabling, else the own flag.
  bool isEnabled() const;
  // Enabling also clears the reasons below.
  void setEnabled(bool enabled) {
    if (nil_) return;
    enabled_ = enabled;
    if (enabled) reasons_.clearReasons();
  }
  // Why the item is disabled, as whoever disabled it said.
  const NSDisabledReasons& disabledReasons() const { return reasons_; }
  void addDisabledReason(const NSDisabledReason& reason);
  // The item's own flag, whatever the menu's automatic enabling.
  bool ownEnabledFlag() const { return !nil_ && enabled_; }

  NSMenu* menu() const { return menu_; }

 private:
  friend class NSMenu;
  explicit NSMenuItem(NSNilTag);

  // The flags first, where they fill the rest of NSObject's last word.
  bool enabled_ = true;
  bool nil_ = false;
  Owned<CFStringRef> title_;
  Owned<CFTypeRef> representedObject_;
  NSDisabledReasons reasons_;
  NSMenu* menu_ = nullptr;  // the menu that holds the item, not retained
};

class NSMenu : public NSObject {
 public:
  NSMenu() = default;
  ~NSMenu() override;

  const char* className() const override { return "NSMenu"; }
  static NSMenu* nil();

  // Appends a new item with the title, also when an item of that title is
  // already there, and lends it back (null on nil).
  NSMenuItem* addItemWithTitle(CFStringRef title);
  void removeAllItems();
  CFIndex numberOfItems() const { return static_cast<CFIndex>(items_.size()); }
  // Null outside 0 to numberOfItems() - 1.
  NSMenuItem* itemAtIndex(CFIndex index) const {
    return index >= 0 && index < numberOfItems() ? items_[size_t(index)].get() : nullptr;
  }
  // The first item whose represented object is equal (CFEqual) to `object`;
  // -1 when there is none (0 on nil).
  CFIndex indexOfItemWithRepresentedObject(CFTypeRef object) const;
  // The first item with an equal title; -1 when there is none (0 on nil).
  CFIndex indexOfItemWithTitle(CFStringRef title) const;

  bool autoenablesItems() const { return !nil_ && autoenablesItems_; }
  void setAutoenablesItems(bool autoenables);

 private:
  explicit NSMenu(NSNilTag);

  std::vector<Owned<NSMenuItem*>> items_;
  bool autoenablesItems_ = true;
  bool nil_ = false;
};

// Inline: the constraint pass asks every item of every pop-up on each view
// update.
inline bool NSMenuItem::isEnabled() const {
  if (nil_) return false;
  if (menu_ && menu_->autoenablesItems()) return true;
  return enabled_;
}

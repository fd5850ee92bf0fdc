// Pop-up buttons: a menu of items of which one (or none) is selected.
//
// Items are appended in the order they are added, so item i is the i-th
// added. Adding items selects nothing: a new or emptied pop-up has no
// selection (-1) until one is made, so that the caller decides what is
// selected.
#pragma once

#include "host/appkit/NSControl.h"
#include "host/appkit/NSMenu.h"

class NSPopUpButton : public NSControl {
 public:
  explicit NSPopUpButton(NSRect frame = {});

  const char* className() const override { return "NSPopUpButton"; }
  static NSPopUpButton* nil();

  void removeAllItems();
  // Appends an item with the title, also when the title is already there.
  void addItemWithTitle(CFStringRef title);
  // Inline, as the menu's own: the constraint pass walks every item of
  // every pop-up on each view update. Nil has no menu and so no items.
  CFIndex numberOfItems() const { return menu_ ? menu_->numberOfItems() : 0; }
  // Null outside 0 to numberOfItems() - 1.
  NSMenuItem* itemAtIndex(CFIndex index) const {
    return menu_ ? menu_->itemAtIndex(index) : nullptr;
  }
  // The selected item's index; -1 when none is selected (0 on nil).
  CFIndex indexOfSelectedItem() const;
  NSMenuItem* selectedItem() const;
  // Selects the item at the index; -1 selects nothing. Another index
  // outside the items leaves the selection as it is.
  void selectItemAtIndex(CFIndex index);
  // The selected item's title; null when none is selected.
  CFStringRef titleOfSelectedItem() const;
  // The menu that holds the items (null on nil).
  NSMenu* menu() const;
  // As the menu's: -1 when no item carries an equal object (0 on nil).
  CFIndex indexOfItemWithRepresentedObject(CFTypeRef object) const;
  CFIndex indexOfItemWithTitle(CFStringRef title) const;
  // Automatic enabling of the menu's items (see NSMenu.h); on by default.
  void setAutoenablesItems(bool autoenables);
  bool autoenablesItems() const;

  // The value is the selected index.
  int intValue() const override;
  void setIntValue(int value) override;

  // A user's choice of the item at the index: selects it and sends the
  // action. Refused (false, nothing changes) for an index outside the
  // items, an item that shows as disabled, or a control that does not take
  // user input.
  bool clickItemAtIndex(CFIndex index);

 protected:
  const char* kind() const override { return "popup"; }
  void describeState(CFMutableDictionaryRef description) const override;
  bool answersSelector(std::string_view selector) const override;

 private:
  explicit NSPopUpButton(NSNilTag tag) : NSControl(tag) {}

  Owned<NSMenu*> menu_;
  CFIndex selected_ = -1;
};

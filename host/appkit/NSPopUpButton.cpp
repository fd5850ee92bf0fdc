/*
 * Keeps a list of choices in a menu it owns and remembers the selected one as a plain index. List
 * calls go to the menu, while the selection lives here and is read through indexOfSelectedItem,
 * which checks it against the current item count. Selecting from code sends no action; a user's
 * choice goes through clickItemAtIndex, which selects the same way and then sends it.
 */
#include "host/appkit/NSPopUpButton.h"

#include "host/appkit/WidgetSupport.h"
#include "host/cf/CFArray.h"

using namespace appkit;

NSPopUpButton::NSPopUpButton(NSRect frame) : NSControl(frame), menu_(NSCreate<NSMenu>()) {}

NSPopUpButton* NSPopUpButton::nil() {
  static NSPopUpButton* const instance = new NSPopUpButton(NSNilTag{});
  return instance;
}

// On nil, menu_ is null and every call below goes to the nil menu, which
// does nothing and answers 0 or null.
static NSMenu* MenuOrNil(const Owned<NSMenu*>& menu) {
  return menu ? menu.get() : NSMenu::nil();
}

// The index is reset along with the items; otherwise a refilled menu would show whatever item
// landed on the old index as selected.
void NSPopUpButton::removeAllItems() {
  MenuOrNil(menu_)->removeAllItems();
  selected_ = -1;
}

void NSPopUpButton::addItemWithTitle(CFStringRef title) {
  MenuOrNil(menu_)->addItemWithTitle(title);
}

// The selection is kept as an index; the menu may lose items behind the
// pop-up's back (through menu()), so the index is checked on every use.
CFIndex NSPopUpButton::indexOfSelectedItem() const {
  // selected_ is -1 on nil too, so without this line nil would answer -1 instead of 0.
  if (isNil()) return 0;
  // With selected_ at 4 and only 3 items left, this gives -1.
  return selected_ < numberOfItems() ? selected_ : -1;
}

// Relies on itemAtIndex giving null for -1, and on nil, where the index is 0 but there is no menu.
NSMenuItem* NSPopUpButton::selectedItem() const {
  return itemAtIndex(indexOfSelectedItem());
}

void NSPopUpButton::selectItemAtIndex(CFIndex index) {
  if (isNil()) return;
  // With 3 items, -1, 0, 1 and 2 are stored and 3 is ignored.
  if (index == -1 || (index >= 0 && index < numberOfItems())) selected_ = index;
}

CFStringRef NSPopUpButton::titleOfSelectedItem() const {
  NSMenuItem* item = selectedItem();
  return item ? item->title() : nullptr;
}

NSMenu* NSPopUpButton::menu() const {
  return menu_.get();
}

CFIndex NSPopUpButton::indexOfItemWithRepresentedObject(CFTypeRef object) const {
  return MenuOrNil(menu_)->indexOfItemWithRepresentedObject(object);
}

CFIndex NSPopUpButton::indexOfItemWithTitle(CFStringRef title) const {
  return MenuOrNil(menu_)->indexOfItemWithTitle(title);
}

void NSPopUpButton::setAutoenablesItems(bool autoenables) {
  MenuOrNil(menu_)->setAutoenablesItems(autoenables);
}

bool NSPopUpButton::autoenablesItems() const {
  return MenuOrNil(menu_)->autoenablesItems();
}

int NSPopUpButton::intValue() const {
  return static_cast<int>(indexOfSelectedItem());
}

void NSPopUpButton::setIntValue(int value) {
  selectItemAtIndex(value);
}

bool NSPopUpButton::clickItemAtIndex(CFIndex index) {
  NSMenuItem* item = itemAtIndex(index);
  // All refusals come before any change. An index of -1 is refused here, as it has no item,
  // although selectItemAtIndex accepts it.
  if (!acceptsUserInput() || !item || !item->isEnabled()) return false;
  selectItemAtIndex(index);
  // Sent after the selection is stored, so that a receiver reading the index sees the new choice.
  // Choosing the item already selected sends it again.
  sendAction();
  return true;
}

void NSPopUpButton::describeState(CFMutableDictionaryRef description) const {
  NSControl::describeState(description);
  Owned<CFMutableArrayRef> items = CFArrayCreateMutable();
  for (CFIndex i = 0; i < numberOfItems(); ++i) {
    NSMenuItem* item = itemAtIndex(i);
    Owned<CFMutableDictionaryRef> entry = CFDictionaryCreateMutable();
    // The item needs no null check, since i stays below numberOfItems().
    DescribeValue(entry, "title", item->title());
    DescribeValue(entry, "choice", item->representedObject());
    DescribeBool(entry, "enabled", item->isEnabled());
    CFArrayAppendValue(items, entry.get());
  }
  DescribeValue(description, "items", items.get());
  DescribeInt(description, "selected", indexOfSelectedItem());
}

bool NSPopUpButton::answersSelector(std::string_view selector) const {
  return SelectorIsOneOf(selector, {"removeAllItems", "addItemWithTitle:", "numberOfItems",
                                    "itemAtIndex:", "indexOfSelectedItem", "selectedItem",
                                    "selectItemAtIndex:", "titleOfSelectedItem", "menu",
                                    "indexOfItemWithRepresentedObject:", "indexOfItemWithTitle:",
                                    "setAutoenablesItems:", "autoenablesItems"}) ||
         NSControl::answersSelector(selector);
}

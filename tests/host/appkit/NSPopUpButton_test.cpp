/*
 * Checks the pop-up button's item list, selection, lookups, enabled state, clicks and
 * self-description. Each test builds its pop-up through one helper, changes it through the pop-up,
 * one of its items or the menu behind it, and reads the result back. Indices count from zero, and
 * -1 stands for no selection or no match. The click test also needs a parent view and a recorder
 * as target, so that both the selection and the delivered actions can be observed.
 */
#include "host/appkit/NSPopUpButton.h"

#include <gtest/gtest.h>

#include "host/cf/CFArray.h"
#include "host/cf/CFNumber.h"
#include "tests/host/appkit/support/ActionRecorder.h"

namespace {

// Each title string is a temporary that gives up its reference at the end of its statement, so the
// title checks in the tests also rely on the item keeping its title alive.
Owned<NSPopUpButton*> PopUpWith(std::initializer_list<const char*> titles) {
  auto popUp = NSCreate<NSPopUpButton>(NSMakeRect(10, 20, 200, 26));
  for (const char* title : titles) popUp->addItemWithTitle(CFStringCreateWithUTF8(title));
  return popUp;
}

TEST(NSPopUpButton, ItemsAreAppendedInOrderAlsoWithRepeatedTitles) {
  auto popUp = PopUpWith({"Off", "On", "Off"});
  ASSERT_EQ(popUp->numberOfItems(), 3);
  EXPECT_EQ(CFStringGetUTF8(popUp->itemAtIndex(0)->title()), "Off");
  EXPECT_EQ(CFStringGetUTF8(popUp->itemAtIndex(1)->title()), "On");
  EXPECT_EQ(CFStringGetUTF8(popUp->itemAtIndex(2)->title()), "Off");
  EXPECT_EQ(popUp->itemAtIndex(-1), nullptr);
  EXPECT_EQ(popUp->itemAtIndex(3), nullptr);
  // The pop-up and its menu hand out the same item object, so a change made through one is seen
  // through the other.
  EXPECT_EQ(popUp->menu()->itemAtIndex(2), popUp->itemAtIndex(2));
  // Items 0 and 2 are both titled "Off"; the lookup reports the first.
  EXPECT_EQ(popUp->indexOfItemWithTitle(CFSTR("Off")), 0);

  popUp->removeAllItems();
  EXPECT_EQ(popUp->numberOfItems(), 0);
  EXPECT_EQ(popUp->itemAtIndex(0), nullptr);
}

// Adding items selects nothing: the index, the title and the integer value all have to report that
// until an item is chosen.
TEST(NSPopUpButton, SelectionStartsEmptyAndIgnoresIndicesOutsideTheItems) {
  auto popUp = PopUpWith({"A", "B", "C"});
  EXPECT_EQ(popUp->indexOfSelectedItem(), -1);
  EXPECT_EQ(popUp->titleOfSelectedItem(), nullptr);
  EXPECT_EQ(popUp->intValue(), -1);

  popUp->selectItemAtIndex(2);
  EXPECT_EQ(popUp->indexOfSelectedItem(), 2);
  EXPECT_EQ(CFStringGetUTF8(popUp->titleOfSelectedItem()), "C");
  EXPECT_EQ(popUp->selectedItem(), popUp->itemAtIndex(2));

  // With three items the valid indices are 0 to 2. 3 is the first one past the end and -2 lies
  // just below -1, which has a meaning of its own; each must leave item 2 selected.
  for (CFIndex outside : {3L, 99L, -2L}) {
    popUp->selectItemAtIndex(outside);
    EXPECT_EQ(popUp->indexOfSelectedItem(), 2) << outside;
  }
  // The integer value is the selected index, for writing as well as for reading.
  popUp->setIntValue(1);
  EXPECT_EQ(popUp->indexOfSelectedItem(), 1);
  // Unlike the other outside indices, -1 clears the selection.
  popUp->selectItemAtIndex(-1);
  EXPECT_EQ(popUp->indexOfSelectedItem(), -1);

  // The new item takes index 0, the index that was selected before. A remembered 0 would make
  // "New" look chosen.
  popUp->selectItemAtIndex(0);
  popUp->removeAllItems();
  popUp->addItemWithTitle(CFSTR("New"));
  EXPECT_EQ(popUp->indexOfSelectedItem(), -1) << "emptying the pop-up drops the selection";
}

TEST(NSPopUpButton, SelectionLostBehindThePopUpsBackReadsAsNone) {
  auto popUp = PopUpWith({"A", "B", "C"});
  popUp->selectItemAtIndex(2);
  // Emptying the menu directly bypasses the pop-up's own removeAllItems, so the getters must
  // notice that item 2 is gone.
  popUp->menu()->removeAllItems();
  EXPECT_EQ(popUp->indexOfSelectedItem(), -1);
  EXPECT_EQ(popUp->titleOfSelectedItem(), nullptr);
}

TEST(NSPopUpButton, FindsItemsByAnEqualRepresentedObject) {
  auto popUp = PopUpWith({"None", "Left", "Right"});
  const char* keywords[] = {"None", "Left", "Right"};
  for (CFIndex i = 0; i < 3; ++i) {
    popUp->itemAtIndex(i)->setRepresentedObject(CFStringCreateWithUTF8(keywords[i]));
  }
  // An equal string, not the same object, finds the item.
  Owned<CFStringRef> right = CFStringCreateWithUTF8("Right");
  EXPECT_EQ(popUp->indexOfItemWithRepresentedObject(right), 2);
  EXPECT_EQ(popUp->menu()->indexOfItemWithRepresentedObject(right), 2);
  // The comparison is case-sensitive, and below a null or an object of another type finds nothing
  // either.
  EXPECT_EQ(popUp->indexOfItemWithRepresentedObject(CFSTR("right")), -1);
  EXPECT_EQ(popUp->indexOfItemWithRepresentedObject(nullptr), -1);
  int one = 1;
  EXPECT_EQ(popUp->indexOfItemWithRepresentedObject(CFNumberCreate(kCFNumberIntType, &one)), -1);
  EXPECT_EQ(CFStringGetUTF8(static_cast<CFStringRef>(popUp->itemAtIndex(1)->representedObject())),
            "Left");
}

TEST(NSPopUpButton, ItemsShowTheirOwnFlagOnlyWithoutAutomaticEnabling) {
  auto popUp = PopUpWith({"A", "B"});
  NSMenuItem* item = popUp->itemAtIndex(1);
  EXPECT_TRUE(popUp->autoenablesItems());
  // The item keeps its own flag apart from the state it reports: the flag becomes false here while
  // isEnabled stays true.
  item->setEnabled(false);
  EXPECT_TRUE(item->isEnabled()) << "automatic enabling enables every item";
  EXPECT_FALSE(item->ownEnabledFlag());

  // The setting reaches the menu too, and the false stored earlier takes effect without another
  // setEnabled call.
  popUp->setAutoenablesItems(false);
  EXPECT_FALSE(popUp->menu()->autoenablesItems());
  EXPECT_FALSE(item->isEnabled());
  EXPECT_TRUE(popUp->itemAtIndex(0)->isEnabled());
  item->setEnabled(true);
  EXPECT_TRUE(item->isEnabled());
}

TEST(NSPopUpButton, ClickSelectsAndSendsTheActionUnlessRefused) {
  auto owner = NSCreate<ActionRecorder>(std::set<std::string, std::less<>>{"TestAction:"});
  auto window = NSCreate<NSView>();
  auto popUp = PopUpWith({"A", "B", "C"});
  window->addSubview(popUp);
  popUp->setTarget(owner);
  popUp->setAction("TestAction:");
  // Automatic enabling has to be off, or the flag cleared on item 2 would be ignored and the
  // "disabled item" case below would be accepted.
  popUp->setAutoenablesItems(false);
  popUp->itemAtIndex(2)->setEnabled(false);

  ASSERT_TRUE(popUp->clickItemAtIndex(1));
  EXPECT_EQ(popUp->indexOfSelectedItem(), 1);
  ASSERT_EQ(owner->calls.size(), 1u);
  EXPECT_EQ(owner->calls[0].selector, "TestAction:");
  EXPECT_EQ(owner->calls[0].sender, popUp.get());

  // Each row names one obstacle, the step that sets it up and the index to click. No row uses
  // index 1, which is already selected, so a wrongly accepted click on an item would move the
  // selection.
  struct Refusal {
    const char* what;
    void (*arrange)(NSView* window, NSPopUpButton* popUp);
    CFIndex index;
  } refusals[] = {
      {"disabled item", [](NSView*, NSPopUpButton*) {}, 2},
      {"index outside", [](NSView*, NSPopUpButton*) {}, 3},
      {"disabled pop-up", [](NSView*, NSPopUpButton* p) { p->setEnabled(false); }, 0},
      {"hidden pop-up", [](NSView*, NSPopUpButton* p) { p->setHidden(true); }, 0},
      {"hidden parent", [](NSView* w, NSPopUpButton*) { w->setHidden(true); }, 0},
  };
  for (const Refusal& refusal : refusals) {
    // Undoing the previous row's obstacle first leaves a refusal with just one possible cause.
    popUp->setEnabled(true);
    popUp->setHidden(false);
    window->setHidden(false);
    refusal.arrange(window, popUp);
    EXPECT_FALSE(popUp->clickItemAtIndex(refusal.index)) << refusal.what;
    EXPECT_EQ(popUp->indexOfSelectedItem(), 1) << refusal.what;
  }
  // Still the single call from the accepted click: no refused click reached the target.
  EXPECT_EQ(owner->calls.size(), 1u);
}

TEST(NSPopUpButton, DescribesItemsChoicesAndSelection) {
  auto popUp = PopUpWith({"Off", "On"});
  popUp->setIdentifier(CFSTR("Jog"));
  popUp->itemAtIndex(1)->setRepresentedObject(CFSTR("True"));
  popUp->setAutoenablesItems(false);
  popUp->itemAtIndex(0)->setEnabled(false);
  popUp->selectItemAtIndex(1);

  Owned<CFDictionaryRef> description = popUp->describe();
  EXPECT_TRUE(CFEqual(CFDictionaryGetValue(description, CFSTR("type")), CFSTR("popup")));
  EXPECT_TRUE(CFEqual(CFDictionaryGetValue(description, CFSTR("identifier")), CFSTR("Jog")));
  // Neither an index nor -1, so a read that stores nothing cannot pass for a selection.
  int64_t selected = -5;
  CFNumberGetValue(static_cast<CFNumberRef>(CFDictionaryGetValue(description, CFSTR("selected"))),
                   kCFNumberSInt64Type, &selected);
  EXPECT_EQ(selected, 1);

  // The array and the dictionaries taken from it are borrowed from the description, which has to
  // outlive them.
  auto items = static_cast<CFArrayRef>(CFDictionaryGetValue(description, CFSTR("items")));
  ASSERT_EQ(CFArrayGetCount(items), 2);
  auto first = static_cast<CFDictionaryRef>(CFArrayGetValueAtIndex(items, 0));
  auto second = static_cast<CFDictionaryRef>(CFArrayGetValueAtIndex(items, 1));
  EXPECT_TRUE(CFEqual(CFDictionaryGetValue(first, CFSTR("title")), CFSTR("Off")));
  // The key is left out for an item without a represented object, rather than present with an
  // empty value.
  EXPECT_FALSE(CFDictionaryContainsKey(first, CFSTR("choice")));
  EXPECT_EQ(CFDictionaryGetValue(first, CFSTR("enabled")), kCFBooleanFalse);
  EXPECT_TRUE(CFEqual(CFDictionaryGetValue(second, CFSTR("choice")), CFSTR("True")));
  EXPECT_EQ(CFDictionaryGetValue(second, CFSTR("enabled")), kCFBooleanTrue);
}

}  // namespace

// The nil instances: NS<T> maps null and objects of another class to them,
// and they take every operation without effect.
#include "host/appkit/NSInstance.h"

#include <gtest/gtest.h>

#include "host/appkit/AppKit.h"

namespace {

// The nil instance is one shared object per class, so comparing pointers is enough to recognise
// it. The cast looks at the class the object really has, and a mismatch gives the nil instance of
// the requested class, not null.
TEST(NilWidgets, NSMapsNullAndOtherClassesToTheInertInstance) {
  auto label = NSCreate<NSTextField>();
  EXPECT_EQ(NS<NSPopUpButton>(nullptr), NSPopUpButton::nil());
  EXPECT_EQ(NS<NSPopUpButton>(label.get()), NSPopUpButton::nil());
  EXPECT_EQ(NS<NSPopUpButton>(CFSTR("Jog")), NSPopUpButton::nil());
  EXPECT_EQ(NS<NSTextField>(label.get()), label.get());
  EXPECT_EQ(NS<NSControl>(label.get()), label.get()) << "a subclass is taken as its base";
  // The same through an untyped pointer, as the control tables hold widgets.
  const NSObject* object = label.get();
  // The static type says only NSObject here, so the answer must come from the object itself.
  EXPECT_EQ(NS<NSTextField>(object), label.get());
  EXPECT_EQ(NS<NSControl>(object), label.get());
  EXPECT_EQ(NS<NSView>(object), label.get());
  EXPECT_EQ(NS<NSPopUpButton>(object), NSPopUpButton::nil());
  EXPECT_EQ(NS<NSView>(nullptr), NSView::nil());
  // The same instance is handed out again and again, so no caller's release may end its life.
  EXPECT_TRUE(NSView::nil()->isImmortal());
}

// The setters run before the getters, so the zero answers show that nothing was stored. That
// matters because the instance is shared: a stored value would turn up wherever else a pop-up is
// absent.
TEST(NilWidgets, PopUpAndMenuTakeEverythingAndAnswerZero) {
  NSPopUpButton* popUp = NS<NSPopUpButton>(nullptr);
  popUp->addItemWithTitle(CFSTR("A"));
  popUp->selectItemAtIndex(0);
  popUp->setAutoenablesItems(false);
  popUp->setEnabled(true);
  EXPECT_EQ(popUp->numberOfItems(), 0);
  EXPECT_EQ(popUp->itemAtIndex(0), nullptr);
  EXPECT_EQ(popUp->indexOfSelectedItem(), 0) << "nil answers 0 where an empty pop-up gives -1";
  EXPECT_EQ(popUp->indexOfItemWithRepresentedObject(CFSTR("A")), 0);
  EXPECT_EQ(popUp->titleOfSelectedItem(), nullptr);
  EXPECT_EQ(popUp->menu(), nullptr);
  EXPECT_FALSE(popUp->isEnabled());
  EXPECT_FALSE(popUp->autoenablesItems());
  EXPECT_FALSE(popUp->clickItemAtIndex(0));

  // The nil pop-up answers null for its menu, not the nil menu. Each step of a chain therefore
  // needs its own NS<T> before the next call.
  NSMenu* menu = NS<NSMenu>(popUp->menu());
  EXPECT_EQ(menu->addItemWithTitle(CFSTR("A")), nullptr);
  EXPECT_EQ(menu->numberOfItems(), 0);
  EXPECT_EQ(menu->indexOfItemWithRepresentedObject(CFSTR("A")), 0);

  // The same holds for items: itemAtIndex gives null, and only the cast makes it an object that
  // takes calls.
  NSMenuItem* item = NS<NSMenuItem>(popUp->itemAtIndex(0));
  item->setEnabled(true);
  item->setTitle(CFSTR("A"));
  item->setRepresentedObject(CFSTR("A"));
  EXPECT_FALSE(item->isEnabled());
  EXPECT_EQ(item->title(), nullptr);
  EXPECT_EQ(item->representedObject(), nullptr);
}

TEST(NilWidgets, ViewsAndControlsTakeEverythingAndAnswerZero) {
  // A real view, to show that the nil view has no effect on the arguments it is given either.
  auto child = NSCreate<NSView>();
  NSView* nilView = NSView::nil();
  nilView->setFrame(NSMakeRect(1, 2, 3, 4));
  nilView->setFrameSize(NSMakeSize(5, 6));
  nilView->setHidden(true);
  nilView->display();
  nilView->addSubview(child);
  nilView->setIdentifier(CFSTR("x"));
  EXPECT_TRUE(NSEqualRects(nilView->frame(), NSRect{}));
  EXPECT_TRUE(NSEqualRects(nilView->bounds(), NSRect{}));
  EXPECT_FALSE(nilView->isHidden());
  EXPECT_FALSE(nilView->isEnabled());
  EXPECT_EQ(nilView->displayCount(), 0);
  EXPECT_TRUE(nilView->subviews().empty());
  // The child must not point to the nil view as its parent, since it was never added there.
  EXPECT_EQ(child->superview(), nullptr);
  EXPECT_EQ(nilView->identifier(), nullptr);
  EXPECT_EQ(nilView->viewWithIdentifier(CFSTR("x")), nullptr);
  EXPECT_EQ(nilView->describe().get(), nullptr);
  // Answers no even for a setter it has just taken without complaint, so taking a call and
  // responding to a selector are different things.
  EXPECT_FALSE(nilView->respondsToSelector("setHidden:"));

  NSButton* box = NS<NSButton>(nullptr);
  box->setState(NSOnState);
  box->setTitle(CFSTR("Booklet"));
  EXPECT_EQ(box->state(), 0);
  EXPECT_EQ(box->intValue(), 0);
  // Null here, while a real button without a title gives an empty string.
  EXPECT_EQ(box->title(), nullptr);
  EXPECT_FALSE(box->click());

  NSTextField* field = NS<NSTextField>(nullptr);
  field->setStringValue(CFSTR("Jog:"));
  field->setTextColor(NSColor::grayColor());
  field->setIntValue(3);
  EXPECT_EQ(field->stringValue(), nullptr);
  EXPECT_EQ(field->textColor(), nullptr);
  EXPECT_EQ(field->intValue(), 0);

  NSMatrix* matrix = NS<NSMatrix>(nullptr);
  matrix->selectCellAtRow(0, 0);
  EXPECT_EQ(matrix->numberOfRows(), 0);
  EXPECT_EQ(matrix->numberOfColumns(), 0);
  // A real matrix without a selection gives -1. Zero from the nil matrix is therefore no sign of a
  // selected cell; the number of rows, also 0, tells the two apart.
  EXPECT_EQ(matrix->selectedRow(), 0);
  EXPECT_EQ(matrix->selectedColumn(), 0);
  EXPECT_EQ(matrix->cellAtRow(0, 0), nullptr);
  NSCell* cell = NS<NSCell>(matrix->cellAtRow(0, 0));
  cell->setEnabled(true);
  EXPECT_FALSE(cell->isEnabled());

  NSControl* control = NS<NSControl>(nullptr);
  control->setAction("TestAction:");
  control->setIntValue(4);
  EXPECT_EQ(control->intValue(), 0);
  EXPECT_FALSE(control->sendAction());

  NSImageView* imageView = NS<NSImageView>(nullptr);
  // Even an image that is itself a nil instance is not kept: the getter gives null.
  imageView->setImage(NSImage::nil());
  EXPECT_EQ(imageView->image(), nullptr);
  // The size is wrapped in a rectangle at the origin so that NSEqualRects can compare it with
  // zero.
  EXPECT_TRUE(NSEqualRects(NSRect{{0, 0}, NSImage::nil()->size()}, NSRect{}));
}

}  // namespace

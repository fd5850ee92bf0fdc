/*
 * Checks what views have in common: geometry, redisplay counting, the ownership tree, lookup by
 * identifier, the selectors a class answers and the description as a dictionary. A parent holds
 * one reference to each subview, and the subview can name its parent in return. Adding, moving and
 * removing a view must therefore keep the subview lists, the parent pointers and the retain counts
 * in step, which is what the ownership test follows.
 */
#include "host/appkit/NSView.h"

#include <gtest/gtest.h>

#include "host/appkit/AppKit.h"
#include "host/cf/CFArray.h"
#include "host/cf/CFNumber.h"

namespace {

TEST(NSView, FrameBoundsAndSize) {
  auto view = NSCreate<NSView>(NSMakeRect(0, 0, 500, 300));
  // Changing the size leaves the origin alone, and setFrameOrigin below leaves the size alone.
  view->setFrameSize(NSMakeSize(500, 268));
  EXPECT_TRUE(NSEqualRects(view->frame(), NSMakeRect(0, 0, 500, 268)));
  auto popUp = NSCreate<NSPopUpButton>(NSMakeRect(120, 224, 200, 26));
  popUp->setFrameOrigin(NSMakePoint(120, 192));
  EXPECT_TRUE(NSEqualRects(popUp->frame(), NSMakeRect(120, 192, 200, 26)));
  // The bounds have the frame's size, but their origin is zero wherever the view sits in its
  // parent.
  EXPECT_TRUE(NSEqualRects(popUp->bounds(), NSMakeRect(0, 0, 200, 26)));
  popUp->setFrame(NSMakeRect(1.5, 2.25, 3, 4));
  EXPECT_TRUE(NSEqualRects(popUp->frame(), NSMakeRect(1.5, 2.25, 3, 4)));
}

TEST(NSView, CountsRedisplayRequests) {
  auto view = NSCreate<NSView>();
  EXPECT_EQ(view->displayCount(), 0);
  view->display();
  view->display();
  EXPECT_EQ(view->displayCount(), 2);
}

TEST(NSView, OwnsItsSubviewsAndMovesThemBetweenParents) {
  auto first = NSCreate<NSView>();
  auto second = NSCreate<NSView>();
  // A plain pointer that outlives the inner block, so the label can be examined when only its
  // parent keeps it alive.
  NSTextField* label;
  {
    auto made = NSCreate<NSTextField>();
    label = made;
    first->addSubview(made);
    // One reference belongs to the local owner and one to the parent.
    EXPECT_EQ(CFGetRetainCount(label), 2);
  }
  EXPECT_EQ(CFGetRetainCount(label), 1) << "the parent keeps the one reference";
  EXPECT_EQ(label->superview(), first.get());

  // Moving takes the label out of the first parent's list by itself. The parent's reference is the
  // only one, so it must not fall to zero on the way; the count is 1 again afterwards.
  second->addSubview(label);
  EXPECT_TRUE(first->subviews().empty());
  ASSERT_EQ(second->subviews().size(), 1u);
  EXPECT_EQ(label->superview(), second.get());
  EXPECT_EQ(CFGetRetainCount(label), 1);

  // A view cannot become its own descendant.
  auto inner = NSCreate<NSView>();
  first->addSubview(inner);
  // The view first already contains inner, so this call would close a loop in the tree and the
  // next would make a view its own parent. Both are ignored and leave the tree as it was.
  inner->addSubview(first);
  inner->addSubview(inner);
  EXPECT_EQ(first->superview(), nullptr);
  EXPECT_TRUE(inner->subviews().empty());

  // Removal drops the parent's reference, the last one. Without this extra one the label would be
  // gone before its parent pointer is read below.
  auto keep = Owned<NSTextField*>::retain(label);
  label->removeFromSuperview();
  EXPECT_TRUE(second->subviews().empty());
  EXPECT_EQ(label->superview(), nullptr);
}

TEST(NSView, FindsViewsByIdentifierDepthFirst) {
  auto root = NSCreate<NSView>();
  auto box = NSCreate<NSView>();
  auto jog = NSCreate<NSPopUpButton>();
  auto laterJog = NSCreate<NSPopUpButton>();
  jog->setIdentifier(CFSTR("Jog"));
  laterJog->setIdentifier(CFSTR("Jog"));
  box->addSubview(jog);
  root->addSubview(box);
  root->addSubview(laterJog);
  // Two views carry this identifier. The one inside box wins although the other sits higher in the
  // tree, because box was added first and is searched to its end before its sibling. The key is a
  // separate string, so identifiers match by text.
  EXPECT_EQ(root->viewWithIdentifier(CFStringCreateWithUTF8("Jog")), jog.get());
  EXPECT_EQ(root->viewWithIdentifier(CFSTR("jog")), nullptr);
  EXPECT_EQ(root->viewWithIdentifier(nullptr), nullptr);
  box->setIdentifier(CFSTR("box"));
  // The search includes the view it is called on, not just its subviews.
  EXPECT_EQ(box->viewWithIdentifier(CFSTR("box")), box.get());
}

TEST(NSView, AnswersExactlyTheSelectorsOfItsClass) {
  auto view = NSCreate<NSView>();
  auto popUp = NSCreate<NSPopUpButton>();
  auto box = NSCreate<NSButton>();
  auto label = NSCreate<NSTextField>();
  auto matrix = NSCreate<NSMatrix>(NSRect{}, 1, 2);
  auto imageView = NSCreate<NSImageView>();
  // One row per view class, with the expected answer for each of four selectors. The pointers are
  // borrowed from the owners above.
  struct Expectation {
    NSView* view;
    bool setHidden, setStringValue, setImage, addItemWithTitle;
  } expectations[] = {
      {view, true, false, false, false},   {popUp, true, false, false, true},
      {box, true, false, true, false},     {label, true, true, false, false},
      {matrix, true, false, false, false}, {imageView, true, false, true, false},
  };
  for (const Expectation& e : expectations) {
    SCOPED_TRACE(e.view->className());
    EXPECT_EQ(e.view->respondsToSelector("setHidden:"), e.setHidden);
    EXPECT_EQ(e.view->respondsToSelector("setStringValue:"), e.setStringValue);
    EXPECT_EQ(e.view->respondsToSelector("setImage:"), e.setImage);
    EXPECT_EQ(e.view->respondsToSelector("addItemWithTitle:"), e.addItemWithTitle);
    // The colon is part of a selector's name, so the name without it is unknown.
    EXPECT_FALSE(e.view->respondsToSelector("setHidden"));
  }
}

TEST(NSView, DescribesItselfAndItsSubviews) {
  auto root = NSCreate<NSView>(NSMakeRect(0, 0, 400, 300));
  root->setOutlet(CFSTR("pdeView"));
  auto label = NSCreate<NSTextField>(NSMakeRect(10, 230, 100, 17));
  label->setStringValue(CFSTR("Jog:"));
  label->setTextColor(NSColor::grayColor());
  // Hiding the label leaves its enabled flag set; the description reports the two separately.
  label->setHidden(true);
  root->addSubview(label);

  Owned<CFDictionaryRef> description = root->describe();
  EXPECT_TRUE(CFEqual(CFDictionaryGetValue(description, CFSTR("type")), CFSTR("view")));
  EXPECT_TRUE(CFEqual(CFDictionaryGetValue(description, CFSTR("outlet")), CFSTR("pdeView")));
  // An identifier that was never set is left out of the description.
  EXPECT_FALSE(CFDictionaryContainsKey(description, CFSTR("identifier")));
  auto frame = static_cast<CFDictionaryRef>(CFDictionaryGetValue(description, CFSTR("frame")));
  double height = 0;
  CFNumberGetValue(static_cast<CFNumberRef>(CFDictionaryGetValue(frame, CFSTR("height"))),
                   kCFNumberFloat64Type, &height);
  EXPECT_EQ(height, 300);

  auto subviews = static_cast<CFArrayRef>(CFDictionaryGetValue(description, CFSTR("subviews")));
  ASSERT_EQ(CFArrayGetCount(subviews), 1);
  auto labelDescription = static_cast<CFDictionaryRef>(CFArrayGetValueAtIndex(subviews, 0));
  // The type reported is that of a label, as this field was made without being editable.
  EXPECT_TRUE(CFEqual(CFDictionaryGetValue(labelDescription, CFSTR("type")), CFSTR("label")));
  EXPECT_TRUE(CFEqual(CFDictionaryGetValue(labelDescription, CFSTR("text")), CFSTR("Jog:")));
  EXPECT_TRUE(CFEqual(CFDictionaryGetValue(labelDescription, CFSTR("color")), CFSTR("gray")));
  EXPECT_EQ(CFDictionaryGetValue(labelDescription, CFSTR("hidden")), kCFBooleanTrue);
  EXPECT_EQ(CFDictionaryGetValue(labelDescription, CFSTR("enabled")), kCFBooleanTrue);
}

}  // namespace

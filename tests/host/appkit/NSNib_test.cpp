/*
 * Checks how a view resource, a property list, becomes a tree of views and how that tree is tied
 * to an owner. An ActionRecorder plays the owner: it accepts only the outlet and action names it
 * was made with, keeps connected objects in fields, counts outlet changes in outletSets and logs
 * actions in calls. After a successful load the owner has a reference to the top-level view, which
 * the test gives back by hand. After a failed load the owner must hold nothing.
 */
#include "host/appkit/NSNib.h"

#include <gtest/gtest.h>

#include "host/appkit/AppKit.h"
#include "host/foundation/NSBundle.h"
#include "tests/common/TempDirectory.h"
#include "tests/host/appkit/support/ActionRecorder.h"

namespace {

// A literal, so that CFSTR takes it.
#define TEST_PANEL_RESOURCE PDE_FIXTURE_DIR "/views/TestPanel.view.plist"

const std::set<std::string, std::less<>> kOutlets = {"pdeView", "jogStaticText", "jogPopUp",
                                                     "bookletCheckBox"};

// The default owner takes all the outlets of the test panel. A test that passes a smaller set gets
// an owner that refuses the others. The action is the same in both cases.
Owned<ActionRecorder*> MakeOwner(std::set<std::string, std::less<>> outlets = kOutlets) {
  return NSCreate<ActionRecorder>(std::set<std::string, std::less<>>{"TestAction:"},
                                  std::move(outlets));
}

// A view resource whose root dictionary holds `entries`.
std::string ViewResource(const std::string& entries) {
  // The text goes in as it is, without escaping, so entries must already be well-formed plist XML
  // with a value after each key.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries +
         "</dict></plist>\n";
}

// The entries of a top-level view connected to "pdeView", with `subviews`.
std::string TopLevel(const std::string& subviews) {
  // The outlet is there because a load refuses a top-level view that names none. An empty string
  // for subviews gives an empty array, which is valid.
  return "<key>class</key><string>NSView</string><key>outlet</key><string>pdeView</string>"
         "<key>subviews</key><array>" +
         subviews + "</array>";
}

TEST(NSNib, ConnectsOutletsAndActionsToTheOwner) {
  auto owner = MakeOwner();
  Owned<CFStringRef> error;
  ASSERT_TRUE(NSNibLoadFile(CFSTR(TEST_PANEL_RESOURCE), owner, &error)) << CFStringGetUTF8(error);

  // The cast covers two mistakes at once: an outlet that was never set and one that holds another
  // class both end as the nil instance, which the assertions below reject.
  NSView* view = NS<NSView>(owner->fields["pdeView"]);
  NSPopUpButton* popUp = NS<NSPopUpButton>(owner->fields["jogPopUp"]);
  NSTextField* label = NS<NSTextField>(owner->fields["jogStaticText"]);
  NSButton* box = NS<NSButton>(owner->fields["bookletCheckBox"]);
  ASSERT_NE(view, NSView::nil());
  ASSERT_NE(popUp, NSPopUpButton::nil());
  ASSERT_NE(label, NSTextField::nil());
  ASSERT_NE(box, NSButton::nil());
  EXPECT_EQ(CFGetRetainCount(view), 1) << "the owner holds the one reference";

  EXPECT_TRUE(NSEqualRects(view->frame(), NSMakeRect(0, 0, 400, 300)));
  // The height of 26.5 shows that fractions in a frame survive the load.
  EXPECT_TRUE(NSEqualRects(popUp->frame(), NSMakeRect(150, 256, 200, 26.5)));
  EXPECT_EQ(popUp->superview(), view);
  EXPECT_EQ(view->viewWithIdentifier(CFSTR("Jog")), popUp);
  EXPECT_EQ(popUp->numberOfItems(), 2);
  EXPECT_EQ(CFStringGetUTF8(popUp->itemAtIndex(1)->title()), "On");
  EXPECT_EQ(CFStringGetUTF8(label->stringValue()), "Offset:");
  EXPECT_FALSE(label->isEditable());
  EXPECT_EQ(CFStringGetUTF8(box->title()), "Booklet");
  EXPECT_EQ(box->state(), NSOnState);
  EXPECT_EQ(popUp->target(), owner.get());
  EXPECT_EQ(label->target(), nullptr) << "only controls with an action get a target";

  // Found through the top-level view although the view around it is hidden, so the search by
  // identifier does not skip hidden parts.
  auto* copies = NS<NSTextField>(view->viewWithIdentifier(CFSTR("Copies")));
  EXPECT_TRUE(copies->isEditable());
  EXPECT_FALSE(copies->isEnabled());
  EXPECT_TRUE(copies->superview()->isHidden());
  auto* side = NS<NSMatrix>(view->viewWithIdentifier(CFSTR("Side")));
  EXPECT_EQ(side->numberOfColumns(), 2);
  EXPECT_EQ(CFStringGetUTF8(side->cellAtRow(0, 1)->title()), "Back");

  // Goes the whole way from a click through the connected target to the recorder, which shows that
  // the action was tied to the owner and not merely stored.
  ASSERT_TRUE(popUp->clickItemAtIndex(1));
  ASSERT_TRUE(box->click());
  ASSERT_EQ(owner->calls.size(), 2u);
  EXPECT_EQ(owner->calls[0].sender, popUp);
  EXPECT_EQ(owner->calls[1].sender, box);

  // Gives back the one reference the load left with the owner. The view must not be used after
  // this.
  view->release();
}

TEST(NSNib, CreatesATreeWithoutConnectingIt) {
  Owned<NSView*> view = NSNibCreateViewFromFile(CFSTR(TEST_PANEL_RESOURCE), nullptr);
  ASSERT_TRUE(view);
  auto* popUp = NS<NSPopUpButton>(view->viewWithIdentifier(CFSTR("Jog")));
  // The names of action and outlet stay on the view as read from the resource. Without an owner
  // there is nothing to point them at, so the target stays null.
  EXPECT_EQ(popUp->action(), "TestAction:");
  EXPECT_EQ(popUp->target(), nullptr);
  EXPECT_TRUE(CFEqual(popUp->outlet(), CFSTR("jogPopUp")));
}

// Each load builds a tree of its own, also from a resource read before; a
// resource that changes on disk is read again.
TEST(NSNib, BuildsANewTreeEachTimeAndSeesAChangedFile) {
  Owned<NSView*> first = NSNibCreateViewFromFile(CFSTR(TEST_PANEL_RESOURCE), nullptr);
  Owned<NSView*> second = NSNibCreateViewFromFile(CFSTR(TEST_PANEL_RESOURCE), nullptr);
  ASSERT_TRUE(first && second);
  NSView* firstPopUp = first->viewWithIdentifier(CFSTR("Jog"));
  NSView* secondPopUp = second->viewWithIdentifier(CFSTR("Jog"));
  ASSERT_TRUE(firstPopUp && secondPopUp);
  EXPECT_NE(firstPopUp, secondPopUp);
  // Changing one tree must not show in the other, which would happen if both loads shared their
  // views.
  firstPopUp->setHidden(true);
  EXPECT_FALSE(secondPopUp->isHidden());

  TempDirectory folder;
  const std::string path = folder.write("Changing.view.plist", ViewResource(TopLevel("")));
  Owned<CFStringRef> pathString = CFStringCreateWithUTF8(path);
  Owned<NSView*> before = NSNibCreateViewFromFile(pathString, nullptr);
  ASSERT_TRUE(before);
  EXPECT_TRUE(before->subviews().empty());
  // Same path, new content: the number of subviews goes from 0 to 1 only if the file is really
  // read again. The new text is also longer, so this does not cover a change that keeps the
  // length.
  folder.write("Changing.view.plist",
               ViewResource(TopLevel("<dict><key>class</key><string>NSView</string></dict>")));
  Owned<NSView*> after = NSNibCreateViewFromFile(pathString, nullptr);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->subviews().size(), 1u);
}

TEST(NSNib, FailsWithNothingConnected) {
  // A correct view placed beside a faulty one, so that the owner has something it could take. The
  // load must still leave it unconnected.
  const std::string popUp =
      "<dict><key>class</key><string>NSPopUpButton</string><key>outlet</key>"
      "<string>jogPopUp</string><key>action</key><string>TestAction:</string></dict>";
  // Each case pairs a resource with a piece of the message it must produce. In the large matrix,
  // 4611686018427387904 is 2^62, and times 4 columns that is 2^64, which wraps to 0 in 64 bits. A
  // limit checked on the wrapped product would let it through.
  struct Case {
    const char* what;
    std::string resource;
    const char* reason;
  } cases[] = {
      {"not a property list", "<plist><dict>", "not a property list"},
      {"root is no dictionary", "<?xml version=\"1.0\"?><plist><array/></plist>", "dictionary"},
      {"unknown class",
       ViewResource(TopLevel("<dict><key>class</key><string>NSSlider</string>"
                             "</dict>")),
       "unknown class \"NSSlider\""},
      {"view without class", ViewResource(TopLevel("<dict/>")), "without \"class\""},
      {"owner lacks the outlet",
       ViewResource(TopLevel(popUp +
                             "<dict><key>class</key><string>NSView</string><key>outlet</key>"
                             "<string>noSuchField</string></dict>")),
       "no outlet noSuchField"},
      {"owner lacks the action",
       ViewResource(TopLevel(popUp +
                             "<dict><key>class</key><string>NSButton</string><key>action</key>"
                             "<string>NoSuchAction:</string></dict>")),
       "does not respond to NoSuchAction:"},
      {"action on a plain view",
       ViewResource(TopLevel("<dict><key>class</key><string>NSView</string><key>action</key>"
                             "<string>TestAction:</string></dict>")),
       "takes no \"action\""},
      {"short frame",
       ViewResource(TopLevel("<dict><key>class</key><string>NSView</string><key>frame</key>"
                             "<array><integer>1</integer><integer>2</integer></array></dict>")),
       "four numbers"},
      {"items not an array",
       ViewResource(TopLevel("<dict><key>class</key><string>NSPopUpButton</string><key>items"
                             "</key><string>Off</string></dict>")),
       "\"items\" is not an array"},
      {"matrix too large",
       ViewResource(TopLevel("<dict><key>class</key><string>NSMatrix</string><key>rows</key>"
                             "<integer>4611686018427387904</integer><key>columns</key>"
                             "<integer>4</integer></dict>")),
       "cells"},
      {"unknown button type",
       ViewResource(TopLevel("<dict><key>class</key><string>NSButton</string><key>buttonType"
                             "</key><string>radio</string></dict>")),
       "buttonType"},
      {"image outside the folder",
       ViewResource(TopLevel("<dict><key>class</key><string>NSImageView</string><key>image"
                             "</key><string>../icon.png</string></dict>")),
       "inside the resource folder"},
      {"missing image",
       ViewResource(TopLevel("<dict><key>class</key><string>NSImageView</string><key>image"
                             "</key><string>icon.png</string></dict>")),
       "no readable image"},
      {"top-level view without outlet", ViewResource("<key>class</key><string>NSView</string>"),
       "names no outlet"},
  };
  TempDirectory folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto owner = MakeOwner();
    Owned<CFStringRef> error;
    // Every case overwrites the same file, so the loop also relies on a changed resource being
    // read again.
    const std::string path = folder.write("Case.view.plist", c.resource);
    EXPECT_FALSE(NSNibLoadFile(CFStringCreateWithUTF8(path), owner, &error));
    // Only a fragment is looked for, so the rest of the message may change freely. It also makes
    // sure that the load failed for the intended reason and not for an earlier one.
    EXPECT_NE(CFStringGetUTF8(error).find(c.reason), std::string::npos) << CFStringGetUTF8(error);
    EXPECT_TRUE(owner->fields.empty());
  }

  // A missing file, a null path and a null owner are refused too, and the null error pointer shows
  // that a caller may leave the message out.
  auto owner = MakeOwner();
  EXPECT_FALSE(NSNibLoadFile(CFSTR("/nonexistent/Missing.view.plist"), owner, nullptr));
  EXPECT_FALSE(NSNibLoadFile(nullptr, owner, nullptr));
  EXPECT_FALSE(NSNibLoadFile(CFSTR(TEST_PANEL_RESOURCE), nullptr, nullptr));
  // The counter is stricter than empty fields: it would also show an outlet that was set and then
  // cleared.
  EXPECT_EQ(owner->outletSets, 0);
}

TEST(NSNib, ClearsOutletsAlreadyConnectedWhenALaterOneIsRefused) {
  // Outlets are connected from the last view back to the first: the check
  // box is taken, then the pop-up is refused.
  auto owner = MakeOwner({"pdeView", "bookletCheckBox"});
  EXPECT_FALSE(NSNibLoadFile(CFSTR(TEST_PANEL_RESOURCE), owner, nullptr));
  // The refused pop-up does not add to the count: the check box is set, which makes 1, and cleared
  // again, which makes 2.
  EXPECT_EQ(owner->outletSets, 2) << "one connection and its clearing";
  EXPECT_TRUE(owner->fields.empty());
}

TEST(NSNib, ImagesComeFromTheResourceFolder) {
  TempDirectory folder;
  // The 24 bytes are the 8-byte signature, the chunk's length and name with 4 bytes each, then
  // width and height with 4 each. The length is passed explicitly because the text contains zero
  // bytes, at which a plain C string would end.
  folder.write("art/icon.png",
               std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10", 24));
  const std::string path = folder.write(
      "Panel.view.plist",
      ViewResource(TopLevel("<dict><key>class</key><string>NSImageView</string><key>identifier"
                            "</key><string>icon</string><key>image</key><string>art/icon.png"
                            "</string></dict>")));
  Owned<NSView*> view = NSNibCreateViewFromFile(CFStringCreateWithUTF8(path), nullptr);
  ASSERT_TRUE(view);
  // If the view were missing, the cast would give the nil image view, whose image is null, so the
  // assertion below catches that case as well.
  NSImage* image = NS<NSImageView>(view->viewWithIdentifier(CFSTR("icon")))->image();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->size().width, 16);
}

// Builds a small bundle on disk, with Info.plist in Contents and the panel in Contents/Resources.
// The caller passes only "TestPanel"; the lookup adds the folder and the ending ".view.plist".
TEST(NSNib, BundleLoadsTheNamedResourceFromItsResources) {
  TempDirectory folder;
  const std::string bundle = folder.path() + "/Test.plugin";
  folder.write("Test.plugin/Contents/Info.plist",
               "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>CFBundleIdentifier</key>"
               "<string>com.example.appkit-test</string></dict></plist>");
  std::ifstream fixture(TEST_PANEL_RESOURCE);
  folder.write("Test.plugin/Contents/Resources/TestPanel.view.plist",
               std::string(std::istreambuf_iterator<char>(fixture), {}));
  NSBundle* testBundle = NSBundle::bundleWithPath(CFStringCreateWithUTF8(bundle));
  ASSERT_NE(testBundle, nullptr);

  auto owner = MakeOwner();
  // A name without a resource fails and leaves the owner empty, so the same owner can be used for
  // the next load.
  EXPECT_FALSE(testBundle->loadNibNamed(CFSTR("Missing"), owner));
  EXPECT_TRUE(owner->fields.empty());
  ASSERT_TRUE(testBundle->loadNibNamed(CFSTR("TestPanel"), owner));
  // All four outlets of the panel must be connected, no more and no fewer.
  ASSERT_EQ(owner->fields.size(), kOutlets.size());
  // As with a load from a file, the reference to the top-level view is the owner's to give back.
  owner->fields["pdeView"]->release();
}

}  // namespace

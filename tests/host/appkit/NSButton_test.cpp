/*
 * Checks the button's three states, its title, and how a click reaches a target. State and integer
 * value are one number, so either setter changes both. A click first changes the state and then
 * sends the action to an ActionRecorder, which logs the calls it receives.
 */
#include "host/appkit/NSButton.h"

#include <gtest/gtest.h>

#include "tests/host/appkit/support/ActionRecorder.h"

namespace {

TEST(NSButton, StateIsOffOnOrMixedAndIsTheIntegerValue) {
  auto box = NSCreate<NSButton>();
  EXPECT_EQ(box->buttonType(), NSSwitchButton);
  EXPECT_EQ(box->state(), NSOffState);
  struct {
    int given, state;
  } cases[] = {{1, 1}, {0, 0}, {-1, -1}, {5, 1}, {-7, -1}};
  // Only the sign of the given number counts: 5 becomes 1 and -7 becomes -1.
  for (const auto& c : cases) {
    box->setState(c.given);
    EXPECT_EQ(box->state(), c.state) << c.given;
    EXPECT_EQ(box->intValue(), c.state) << c.given;
    // Back to zero first, so that a state left by setState cannot pass for the work of
    // setIntValue.
    box->setIntValue(0);
    box->setIntValue(c.given);
    EXPECT_EQ(box->state(), c.state) << c.given;
  }
}

TEST(NSButton, TitleIsRetainedAndNeverNull) {
  auto box = NSCreate<NSButton>();
  EXPECT_EQ(CFStringGetUTF8(box->title()), "");
  Owned<CFStringRef> title = CFStringCreateWithUTF8("Booklet");
  box->setTitle(title);
  EXPECT_EQ(box->title(), title.get());
  // One reference is held by the local title, the other by the button.
  EXPECT_EQ(CFGetRetainCount(title), 2);
  box->setTitle(nullptr);
  EXPECT_EQ(CFStringGetUTF8(box->title()), "");
}

TEST(NSButton, ClickTogglesAndSendsTheActionWithTheButtonAsSender) {
  auto owner = NSCreate<ActionRecorder>(std::set<std::string, std::less<>>{"ImageLayoutAction:"});
  auto box = NSCreate<NSButton>();
  box->setTarget(owner);
  box->setAction("ImageLayoutAction:");

  EXPECT_TRUE(box->click());
  EXPECT_EQ(box->state(), NSOnState);
  EXPECT_TRUE(box->click());
  EXPECT_EQ(box->state(), NSOffState);
  // Mixed goes to on, as off does; only on goes to off.
  box->setState(NSMixedState);
  EXPECT_TRUE(box->click());
  EXPECT_EQ(box->state(), NSOnState);
  ASSERT_EQ(owner->calls.size(), 3u);
  EXPECT_EQ(owner->calls[2].sender, box.get());

  // A disabled button refuses the click before anything changes, so neither the state nor the
  // number of calls moves.
  box->setEnabled(false);
  EXPECT_FALSE(box->click());
  EXPECT_EQ(box->state(), NSOnState);
  EXPECT_EQ(owner->calls.size(), 3u);
}

TEST(NSButton, SendActionFailsWithoutATargetThatTakesIt) {
  auto owner = NSCreate<ActionRecorder>(std::set<std::string, std::less<>>{"Known:"});
  auto box = NSCreate<NSButton>();
  EXPECT_FALSE(box->sendAction()) << "no target";
  box->setTarget(owner);
  EXPECT_FALSE(box->sendAction()) << "no action";
  // The recorder takes only "Known:", so a target alone is not enough.
  box->setAction("Unknown:");
  EXPECT_FALSE(box->sendAction());
  box->setAction("Known:");
  EXPECT_TRUE(box->sendAction());
  EXPECT_TRUE(box->click()) << "a click happens even when the action goes nowhere";
}

}  // namespace

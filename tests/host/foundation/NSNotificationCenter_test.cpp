/*
 * Posts notifications to recording observers and checks who is called, with what, and how changes
 * to the registrations take effect. An Observer notes each delivery and then runs its hook, which
 * lets a test change the centre from inside a delivery. The fixture builds a new centre and two
 * senders for each test, so no registration carries over.
 */
#include "host/foundation/NSNotificationCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records what it receives through its one selector, then runs `onReceive`.
class Observer : public NSObject {
 public:
  bool respondsToSelector(std::string_view selector) const override {
    return selector == "received:";
  }
  bool performSelector(std::string_view selector, NSObject* argument) override {
    if (selector != "received:") return false;
    // The argument arrives as a plain NSObject; null or another type fails the cast, and nothing
    // is recorded.
    auto* notification = dynamic_cast<NSNotification*>(argument);
    if (!notification) return false;
    received.push_back(CFStringGetUTF8(notification->name()));
    senders.push_back(notification->object());
    userInfos.push_back(notification->userInfo());
    // The hook runs last, so the delivery is already on record when it changes the registrations.
    if (onReceive) onReceive();
    return true;
  }

  // The three vectors grow together: the same index in each belongs to one delivery.
  std::vector<std::string> received;
  // Bare pointers without a reference, good for comparing only while the test still owns the
  // objects.
  std::vector<NSObject*> senders;
  std::vector<CFDictionaryRef> userInfos;
  std::function<void()> onReceive;
};

class NotificationTest : public testing::Test {
 protected:
  Owned<NSNotificationCenter*> center_ =
      Owned<NSNotificationCenter*>::adopt(new NSNotificationCenter());
  Owned<NSObject*> sender_ = Owned<NSObject*>::adopt(new NSObject());
  Owned<NSObject*> otherSender_ = Owned<NSObject*>::adopt(new NSObject());
};

TEST_F(NotificationTest, DeliveredSynchronouslyByNameAndSender) {
  Observer any, one, all;
  // A null sender matches any sender and a null name any name. Of the three posts below, this
  // observer gets two, the second gets one and the third gets all three.
  center_->addObserver(&any, "received:", CFSTR("NSPrintInfoDidChange"), nullptr);
  center_->addObserver(&one, "received:", CFSTR("NSPrintInfoDidChange"), sender_);
  center_->addObserver(&all, "received:", nullptr, nullptr);
  EXPECT_EQ(3u, center_->observerCount());

  Owned<CFDictionaryRef> info = CFDictionaryCreate(nullptr, nullptr, 0);
  center_->postNotificationName(CFSTR("NSPrintInfoDidChange"), sender_, info);
  center_->postNotificationName(CFSTR("NSPrintInfoDidChange"), otherSender_);
  center_->postNotificationName(CFSTR("PMPrintDestinationPaperDidChangeNotification"), nullptr);

  EXPECT_EQ((std::vector<std::string>{"NSPrintInfoDidChange", "NSPrintInfoDidChange"}),
            any.received);
  EXPECT_EQ((std::vector<NSObject*>{sender_, otherSender_}), any.senders);
  // The second post passes no user info, which the observer sees as null.
  EXPECT_EQ((std::vector<CFDictionaryRef>{info, nullptr}), any.userInfos);
  EXPECT_EQ(std::vector<std::string>{"NSPrintInfoDidChange"}, one.received);
  EXPECT_EQ(3u, all.received.size());
}

TEST_F(NotificationTest, RemovedByNameOrAltogether) {
  Observer panel;
  center_->addObserver(&panel, "received:", CFSTR("PMPrintDestinationPaperDidChangeNotification"),
                       nullptr);
  center_->addObserver(&panel, "received:", CFSTR("NSPrintInfoDidChange"), nullptr);

  // Drops the registration under this name only. The observer's other one stays, so just the
  // second of the next two posts arrives.
  center_->removeObserver(&panel, CFSTR("PMPrintDestinationPaperDidChangeNotification"), nullptr);
  center_->postNotificationName(CFSTR("PMPrintDestinationPaperDidChangeNotification"), sender_);
  center_->postNotificationName(CFSTR("NSPrintInfoDidChange"), sender_);
  EXPECT_EQ(std::vector<std::string>{"NSPrintInfoDidChange"}, panel.received);

  // Without a name, whatever is left for this observer goes: the count falls to 0, and the last
  // post leaves one entry on record.
  center_->removeObserver(&panel);
  EXPECT_EQ(0u, center_->observerCount());
  center_->postNotificationName(CFSTR("NSPrintInfoDidChange"), sender_);
  EXPECT_EQ(1u, panel.received.size());
}

TEST_F(NotificationTest, HandlersMayChangeObserversDuringDelivery) {
  auto first = std::make_unique<Observer>();
  auto second = std::make_unique<Observer>();
  auto late = std::make_unique<Observer>();
  const CFStringRef name = CFSTR("NSPrintInfoDidChange");
  center_->addObserver(first.get(), "received:", name, nullptr);
  center_->addObserver(second.get(), "received:", name, nullptr);

  // The first observer removes itself and the second, frees both, and adds a
  // third: the second is not called, the third waits for the next post.
  first->onReceive = [&] {
    center_->removeObserver(first.get());
    // Must come before the reset below, since the centre was given a bare pointer to an object
    // about to be destroyed.
    center_->removeObserver(second.get());
    second.reset();
    center_->addObserver(late.get(), "received:", name, nullptr);
  };
  center_->postNotificationName(name, sender_);
  EXPECT_EQ(1u, first->received.size());
  EXPECT_TRUE(late->received.empty());

  // Now only the late observer is registered, so it gets its first entry while the first observer
  // stays at one.
  center_->postNotificationName(name, sender_);
  EXPECT_EQ(1u, first->received.size());
  EXPECT_EQ(1u, late->received.size());
}

TEST(DefaultNotificationCenter, IsOneCentre) {
  EXPECT_NE(nullptr, NSNotificationCenter::defaultCenter());
  EXPECT_EQ(NSNotificationCenter::defaultCenter(), NSNotificationCenter::defaultCenter());
}

}  // namespace

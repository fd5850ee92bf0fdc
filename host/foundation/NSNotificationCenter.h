// The notification centre: observers register for a name, from any sender or
// one sender, with a selector; posting delivers synchronously, on the
// caller's thread, by sending the selector to each observer with the
// notification as its argument. The centre does not retain observers: an
// observer removes itself before it goes away. A handler may add and remove
// observers (itself included) while a notification is being delivered; one
// removed then is not called, one added then waits for the next post.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "host/cf/CoreFoundation.h"

class NSNotification : public NSObject {
 public:
  NSNotification(Owned<CFStringRef> name, NSObject* object, Owned<CFDictionaryRef> userInfo);
  const char* className() const override { return "NSNotification"; }
  CFStringRef name() const { return name_; }
  NSObject* object() const { return object_; }
  CFDictionaryRef userInfo() const { return userInfo_; }

 private:
  Owned<CFStringRef> name_;
  NSObject* object_;
  Owned<CFDictionaryRef> userInfo_;
};

class NSNotificationCenter : public NSObject {
 public:
  static NSNotificationCenter* defaultCenter();
  const char* className() const override { return "NSNotificationCenter"; }

  // A null name observes every notification; a null object every sender.
  void addObserver(NSObject* observer, std::string_view selector, CFStringRef name,
                   NSObject* object);
  // Removes the observer's registrations for the name (null: all names) and
  // sender (null: any sender).
  void removeObserver(NSObject* observer, CFStringRef name, NSObject* object);
  void removeObserver(NSObject* observer) { removeObserver(observer, nullptr, nullptr); }
  void postNotificationName(CFStringRef name, NSObject* object, CFDictionaryRef userInfo = nullptr);
  size_t observerCount() const { return observers_.size(); }

 private:
  struct Registration;
  std::vector<std::shared_ptr<Registration>> observers_;
};

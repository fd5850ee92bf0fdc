/*
 * Keeps a list of registrations and, on each post, calls the observers whose name and sender match
 * before the post returns. Registrations are shared pointers because a delivery works from its own
 * list: one removed meanwhile stays alive there, and its `removed` flag makes the delivery pass
 * over it.
 */
#include "host/foundation/NSNotificationCenter.h"

#include <string>

NSNotification::NSNotification(Owned<CFStringRef> name, NSObject* object,
                               Owned<CFDictionaryRef> userInfo)
    : name_(std::move(name)), object_(object), userInfo_(std::move(userInfo)) {}

struct NSNotificationCenter::Registration {
  NSObject* observer;
  std::string selector;
  Owned<CFStringRef> name;  // null: every name
  NSObject* object;         // null: every sender
  bool removed = false;

  bool matches(CFStringRef postedName, NSObject* sender) const {
    // Names are compared by value, senders by identity. A registration for one sender does not
    // match a post with a null sender.
    return (!name || CFEqual(name, postedName)) && (!object || object == sender);
  }
};

NSNotificationCenter* NSNotificationCenter::defaultCenter() {
  static NSNotificationCenter* center = new NSNotificationCenter();
  return center;
}

void NSNotificationCenter::addObserver(NSObject* observer, std::string_view selector,
                                       CFStringRef name, NSObject* object) {
  if (!observer || selector.empty()) return;
  // Duplicates are kept: an observer registered twice is called twice, and one matching removal
  // drops both.
  observers_.push_back(std::make_shared<Registration>(
      Registration{observer, std::string(selector), Owned<CFStringRef>::retain(name), object}));
}

void NSNotificationCenter::removeObserver(NSObject* observer, CFStringRef name, NSObject* object) {
  if (!observer) return;
  std::erase_if(observers_, [&](const std::shared_ptr<Registration>& registration) {
    // Null arguments here are wildcards. Removing for one sender leaves a registration made for
    // every sender in place.
    bool matches = registration->observer == observer &&
                   (!name || CFEqual(registration->name, name)) &&
                   (!object || registration->object == object);
    // A delivery in progress may still hold the registration: tell it.
    if (matches) registration->removed = true;
    return matches;
  });
}

void NSNotificationCenter::postNotificationName(CFStringRef name, NSObject* object,
                                                CFDictionaryRef userInfo) {
  if (!name) return;
  // Deliver to the observers registered when the post began. A handler may
  // add or remove observers, itself included; a removed one is not called.
  std::vector<std::shared_ptr<Registration>> recipients;
  // Collected first, since a handler that adds or removes observers changes observers_ and would
  // upset a loop over it.
  for (const auto& registration : observers_)
    if (registration->matches(name, object)) recipients.push_back(registration);
  if (recipients.empty()) return;

  // All recipients of a post get this same notification object.
  Owned<NSNotification*> notification = Owned<NSNotification*>::adopt(new NSNotification(
      Owned<CFStringRef>::retain(name), object, Owned<CFDictionaryRef>::retain(userInfo)));
  for (const auto& registration : recipients)
    if (!registration->removed)
      registration->observer->performSelector(registration->selector, notification);
}

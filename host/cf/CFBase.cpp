/*
 * Implements the reference count that frees an object on its last release, null-tolerant wrappers
 * around it, and default answers that refuse every message.
 */
#include "host/cf/CFBase.h"

#include <functional>

void NSObject::retain() const {
  if (!immortal_) ++refs_;
}

void NSObject::release() const {
  if (immortal_) return;
  if (--refs_ == 0) delete this;
}

CFHashCode NSObject::hash() const {
  // Hashes the address, matching the default isEqual; a class that compares by content must
  // override both.
  return std::hash<const void*>{}(this);
}

bool NSObject::respondsToSelector(std::string_view) const {
  return false;
}

bool NSObject::performSelector(std::string_view, NSObject*) {
  return false;
}

bool NSObject::setValueForKey(std::string_view, NSObject*) {
  return false;
}

CFTypeRef CFRetain(CFTypeRef value) {
  if (value) value->retain();
  return value;
}

void CFRelease(CFTypeRef value) {
  if (value) value->release();
}

CFIndex CFGetRetainCount(CFTypeRef value) {
  return value ? value->retainCount() : 0;
}

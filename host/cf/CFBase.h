// The root of the platform's object model.
//
// Every object the platform hands around -- property values, print objects,
// widgets, bundles, plug-in classes -- derives from NSObject and carries an
// intrusive reference count, as CoreFoundation and Foundation objects do.
// Property values answer CFGetTypeID with one of the identifiers below; every
// other object answers kNSObjectTypeID.
//
// Ownership rules:
//   - A function whose name contains Create or Copy hands out an owning
//     reference, typed Owned<Ref>. The reference is released when the Owned
//     goes away; release() hands the +1 on to a C-style owner instead.
//   - Getters and lookups lend: they return a plain Ref (a raw pointer) that
//     stays valid while its owner keeps it. Keep it longer with
//     Owned<Ref>::retain(p).
//   - Containers retain what is stored into them and hand out the stored
//     object itself, so a mutable dictionary stored once and fetched again is
//     the same object.
//
// Nil: a null Ref accepts every operation of the platform. Mutators do
// nothing; queries give 0, false or null.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

using CFIndex = long;
using CFTypeID = unsigned long;
using CFOptionFlags = unsigned long;
using CFHashCode = unsigned long;
using Boolean = unsigned char;
using UInt8 = uint8_t;
using SInt16 = int16_t;
using SInt32 = int32_t;
using UInt32 = uint32_t;
using SInt64 = int64_t;
using OSStatus = int32_t;
using OSErr = int16_t;
using OSType = uint32_t;

enum : OSStatus {
  noErr = 0,
  paramErr = -50,
  fnfErr = -43,
};

// Type identifiers of the property values. Stable and distinct.
enum : CFTypeID {
  kNSObjectTypeID = 1,
  kCFStringTypeID = 7,
  kCFDictionaryTypeID = 18,
  kCFArrayTypeID = 19,
  kCFDataTypeID = 20,
  kCFBooleanTypeID = 21,
  kCFNumberTypeID = 22,
  kCFURLTypeID = 29,
  kCFDateTypeID = 42,
};

// The root object. Not copyable: objects have identity.
class NSObject {
 public:
  constexpr NSObject() = default;
  NSObject(const NSObject&) = delete;
  NSObject& operator=(const NSObject&) = delete;

  void retain() const;
  void release() const;
  CFIndex retainCount() const { return refs_; }

  // Fixed by the class and kept in the object rather than asked of a
  // virtual function: type checks come with every lookup and comparison.
  CFTypeID typeID() const { return typeID_; }
  // The class name as the runtime registers it (see foundation/NSRuntime.h).
  virtual const char* className() const { return "NSObject"; }
  virtual bool isEqual(const NSObject* other) const { return this == other; }
  virtual CFHashCode hash() const;

  // Message dispatch by selector name, as actions, notifications and view
  // resources use it. A class that answers a selector overrides both.
  virtual bool respondsToSelector(std::string_view selector) const;
  // Sends `selector` with one argument; false when the selector is unknown.
  virtual bool performSelector(std::string_view selector, NSObject* argument);
  // Connects an outlet: stores `value` in the field named `key`. False when
  // the object has no such field (or the value is of the wrong class).
  virtual bool setValueForKey(std::string_view key, NSObject* value);

  // Objects that live for the whole process (constant strings, booleans)
  // ignore retain and release.
  bool isImmortal() const { return immortal_; }

 protected:
  // For the property value classes, each with its own type ID.
  explicit constexpr NSObject(CFTypeID typeID) : typeID_(uint32_t(typeID)) {}
  virtual ~NSObject() = default;
  constexpr void makeImmortal() { immortal_ = true; }

 private:
  // Two 32-bit words and the flag last: a subclass's first small fields
  // then fill the rest of the object's last word (the ABI lays them out in
  // its tail padding), which keeps small objects such as strings to fewer
  // bytes of heap.
  mutable uint32_t refs_ = 1;
  uint32_t typeID_ = kNSObjectTypeID;  // the IDs above fit 32 bits
  bool immortal_ = false;
};

using CFTypeRef = const NSObject*;
using CFPropertyListRef = CFTypeRef;
using id = NSObject*;

// Owning reference to a platform object. `Ref` is the borrowed pointer type
// (CFStringRef, CFMutableDictionaryRef, PMPrintSettings, NSView*, ...).
template <class Ref>
class Owned {
  static_assert(std::is_pointer_v<Ref>, "Owned takes a pointer type");

 public:
  Owned() = default;
  Owned(std::nullptr_t) {}
  Owned(const Owned& other) : p_(other.p_) { retainIf(p_); }
  Owned(Owned&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  template <class Other, class = std::enable_if_t<std::is_convertible_v<Other, Ref>>>
  Owned(Owned<Other>&& other) noexcept : p_(other.release()) {}
  template <class Other, class = std::enable_if_t<std::is_convertible_v<Other, Ref>>>
  Owned(const Owned<Other>& other) : p_(other.get()) {
    retainIf(p_);
  }
  ~Owned() { releaseIf(p_); }

  Owned& operator=(Owned other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }

  // Takes over a reference the caller already owns (+1).
  static Owned adopt(Ref p) {
    Owned o;
    o.p_ = p;
    return o;
  }
  // Takes a new reference to a borrowed object.
  static Owned retain(Ref p) {
    retainIf(p);
    return adopt(p);
  }

  Ref get() const { return p_; }
  Ref operator->() const { return p_; }
  operator Ref() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  // Hands the reference to the caller, who must release it.
  [[nodiscard]] Ref release() { return std::exchange(p_, nullptr); }
  void reset() { releaseIf(std::exchange(p_, nullptr)); }

 private:
  static void retainIf(Ref p) {
    if (p) p->retain();
  }
  static void releaseIf(Ref p) {
    if (p) p->release();
  }
  Ref p_ = nullptr;
};

// CoreFoundation's generic operations, null-safe. The three queries are
// inline: dictionary lookups and type checks make them by the dozen on
// every view update.
CFTypeRef CFRetain(CFTypeRef value);
void CFRelease(CFTypeRef value);
CFIndex CFGetRetainCount(CFTypeRef value);
inline CFTypeID CFGetTypeID(CFTypeRef value) {  // 0 for null
  return value ? value->typeID() : 0;
}
inline Boolean CFEqual(CFTypeRef a, CFTypeRef b) {  // false when either is null
  if (!a || !b) return false;
  return a == b || a->isEqual(b);
}
inline CFHashCode CFHash(CFTypeRef value) {
  return value ? value->hash() : 0;
}

// Nil-safe messaging for widgets and other classes: NS<T>(object) is the
// object as a T when it is one, else T's inert nil instance, on which every
// operation does nothing and every query gives 0, false or null. Classes that
// take part define `static T* nil()`.
template <class T>
T* NS(const NSObject* object) {
  auto* given = const_cast<NSObject*>(object);
  // Most objects asked for as a class are of exactly that class: one compare
  // of type identities spares dynamic_cast its walk of the hierarchy.
  if (given != nullptr && &typeid(*given) == &typeid(T)) return static_cast<T*>(given);
  if (auto* typed = dynamic_cast<T*>(given)) return typed;
  return T::nil();
}
// An object already typed as a T (or a subclass) needs no run-time check.
template <class T>
T* NS(T* object) {
  return object ? object : T::nil();
}

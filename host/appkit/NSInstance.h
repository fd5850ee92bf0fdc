// Making toolkit objects: new owned instances, and the inert nil instance.
//
// Every toolkit class offers `static T* nil()`, a process-wide instance that
// stands for "no object": NS<T>(object) hands it out for a null object or one
// of another class. Every mutator on a nil instance does nothing and every
// query gives 0, false or null -- also where a real but empty object gives -1
// (the selected index of an empty pop-up, for instance). A nil instance is
// immortal and answers no selector.
#pragma once

#include <utility>

#include "host/cf/CFBase.h"

// Passed to the constructor that makes a class's nil instance.
struct NSNilTag {};

// A new toolkit object (+1), as alloc/init would make it:
//   Owned<NSPopUpButton*> popUp = NSCreate<NSPopUpButton>(NSMakeRect(20, 40, 200, 26));
template <class T, class... Args>
Owned<T*> NSCreate(Args&&... args) {
  return Owned<T*>::adopt(new T(std::forward<Args>(args)...));
}

// The class registry: plug-ins register their classes by name when they load,
// and the host creates objects of a bundle's principal class by that name.
#pragma once

#include "host/cf/CFBase.h"
#include "host/cf/CFString.h"

// Creates a new instance (+1), as alloc/init would.
using NSClassFactory = Owned<NSObject*> (*)();

// Registers a class; a later registration under the same name replaces the
// earlier one (the newest loaded bundle wins, as the dynamic loader would).
void NSRegisterClass(const char* className, NSClassFactory factory);
void NSUnregisterClass(const char* className);
// The factory registered under the name, or null.
NSClassFactory NSClassFromString(CFStringRef className);

// Registers a class from a plug-in's static initialiser:
//   NS_REGISTER_CLASS(FinishingPDEPlugIn_3F7C..., [] { return Owned<NSObject*>(...); });
#define NS_REGISTER_CLASS(name, factory)                                  \
  namespace {                                                             \
  const bool registered_##name = (NSRegisterClass(#name, factory), true); \
  }

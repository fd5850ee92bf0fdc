/*
 * Keeps one process-wide map from class name to factory, filled by registration, pruned by name
 * and read when a class is looked up.
 */
#include "host/foundation/NSRuntime.h"

#include <map>
#include <string>

#include "host/cf/CFString.h"

namespace {

// Function-local, so that plug-ins registering from their static
// initialisers never find it unconstructed.
std::map<std::string, NSClassFactory, std::less<>>& ClassRegistry() {
  static std::map<std::string, NSClassFactory, std::less<>> registry;
  return registry;
}

}  // namespace

void NSRegisterClass(const char* className, NSClassFactory factory) {
  if (!className || !factory) return;
  // The map stores its own copy of the name, so the caller's string need not outlive the call.
  ClassRegistry().insert_or_assign(className, factory);
}

void NSUnregisterClass(const char* className) {
  if (className) ClassRegistry().erase(className);
}

NSClassFactory NSClassFromString(CFStringRef className) {
  if (!className) return nullptr;
  auto found = ClassRegistry().find(className->utf8());
  return found == ClassRegistry().end() ? nullptr : found->second;
}

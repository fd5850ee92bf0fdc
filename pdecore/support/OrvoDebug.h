// The trace channel: scopes and messages at fixed trace points.
//
// The channel is switched off. Every operation returns at once and writes
// nothing, and no scope object is ever made; the calls stay in place so the
// trace points keep their titles and messages.
#pragma once

#include "host/cf/CoreFoundation.h"

// A trace scope. The class name carries the plug-ins' class-name suffix.
class OrvoDebug_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254 : public NSObject {
 public:
  const char* className() const override {
    return "OrvoDebug_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254";
  }

  // Opens a scope for the function named `title`; with the channel off, null.
  static OrvoDebug_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254* Start(void* identifier, CFStringRef title);

  void* getID() const { return mID; }
  CFStringRef getTitle() const { return title; }
  void setTitle(void* identifier, CFStringRef newTitle);

 private:
  Owned<CFStringRef> title;
  void* mID = nullptr;
};

using OrvoDebug = OrvoDebug_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254;

// A trace message in the platform's string format ("%d", "%s", "%@").
void _DebugLog(OrvoDebug* scope, const char* format, ...);
// A parameter error.
void _ErrorLog(OrvoDebug* scope, const char* message);
// Closes a scope.
void _LogEnd(OrvoDebug* scope);

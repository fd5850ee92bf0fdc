/*
 * Start creates no scope and the log functions drop their arguments; only setTitle changes state,
 * retaining the title.
 */
#include "pdecore/support/OrvoDebug.h"

OrvoDebug* OrvoDebug::Start(void*, CFStringRef) {
  return nullptr;
}

void OrvoDebug::setTitle(void* identifier, CFStringRef newTitle) {
  mID = identifier;
  title = Owned<CFStringRef>::retain(newTitle);
}

void _DebugLog(OrvoDebug*, const char*, ...) {}

void _ErrorLog(OrvoDebug*, const char*) {}

void _LogEnd(OrvoDebug*) {}

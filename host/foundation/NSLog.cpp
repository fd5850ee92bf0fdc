#include "host/foundation/NSLog.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {
SystemLogCapture* innermostCapture = nullptr;
}

SystemLogCapture::SystemLogCapture() : outer_(innermostCapture) {
  innermostCapture = this;
}

SystemLogCapture::~SystemLogCapture() {
  innermostCapture = outer_;
}

void NSLog(const char* format, ...) {
  va_list args;
  va_start(args, format);
  NSLogv(format, args);
  va_end(args);
}

void NSLogv(const char* format, va_list args) {
  Owned<CFStringRef> formatString = CFStringCreateWithUTF8(format ? format : "");
  std::string message = CFStringGetUTF8(CFStringCreateWithFormatAndArguments(formatString, args));
  // One message, one line: a trailing newline in the format is not doubled.
  if (!message.empty() && message.back() == '\n') message.pop_back();

  if (innermostCapture) {
    innermostCapture->lines_.push_back(std::move(message));
    return;
  }
  // The whole line goes out in one write, so that messages from several
  // processes sharing the stream do not interleave.
  std::string line = std::string(program_invocation_short_name) + "[" + std::to_string(getpid()) +
                     "] " + message + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

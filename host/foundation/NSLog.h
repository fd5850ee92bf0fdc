// The system log: one line per message on the standard error stream.
//
// The format is printf-style, as CFStringCreateWithFormat reads it. NSLog's
// format is checked by the compiler as printf's, so "%@" for a platform
// object goes through NSLogv only. A line on the stream reads
// "<program>[<pid>] <message>"; a trailing newline in the message is not
// doubled. Tests capture the messages, in order, with SystemLogCapture.
#pragma once

#include <string>
#include <vector>

#include "host/cf/CFString.h"

void NSLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void NSLogv(const char* format, va_list args);

// While a capture is alive, the system log writes its lines into it instead
// of the standard error stream. Captures nest; the innermost one wins.
class SystemLogCapture {
 public:
  SystemLogCapture();
  ~SystemLogCapture();
  SystemLogCapture(const SystemLogCapture&) = delete;
  SystemLogCapture& operator=(const SystemLogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

 private:
  friend void NSLogv(const char*, va_list);
  std::vector<std::string> lines_;
  SystemLogCapture* outer_;
};

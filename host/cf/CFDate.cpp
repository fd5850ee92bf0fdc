/*
 * Creates and compares dates held as seconds from 2001, and converts them to and from text. Both
 * conversions go through Unix time, shifted by the same constant.
 */
#include "host/cf/CFDate.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>

bool CFDate::isEqual(const NSObject* other) const {
  auto* date = dynamic_cast<const CFDate*>(other);
  return date && date->time_ == time_;
}

CFHashCode CFDate::hash() const {
  return std::hash<double>{}(time_);
}

CFTypeID CFDateGetTypeID() {
  return kCFDateTypeID;
}

Owned<CFDateRef> CFDateCreate(CFAbsoluteTime time) {
  // Keeping NaN out means a date made here equals itself.
  if (!std::isfinite(time)) return nullptr;
  return Owned<CFDateRef>::adopt(new CFDate(time));
}

CFAbsoluteTime CFDateGetAbsoluteTime(CFDateRef date) {
  return date ? date->time() : 0;
}

std::string CFDateCopyISO8601(CFDateRef date) {
  if (!date) return "";
  // Floor, not truncation: half a second before 1970 is -0.5, which must become -1 (23:59:59 in
  // 1969), not 0.
  double seconds = std::floor(date->time() + kCFAbsoluteTimeIntervalSince1970);
  // Years 0001 to 9999 are what the form can say.
  if (seconds < -62135596800.0 || seconds > 253402300799.0) return "";
  time_t unixTime = static_cast<time_t>(seconds);
  struct tm parts {};
  if (!gmtime_r(&unixTime, &parts)) return "";
  // By hand: strftime writes the year without its leading zeros.
  char text[32];
  int length =
      std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", parts.tm_year + 1900,
                    parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
  return length == 20 ? std::string(text, length) : std::string();
}

Owned<CFDateRef> CFDateCreateFromISO8601(const std::string& text) {
  struct tm parts {};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts);
  // A non-null end that is not at the terminator means trailing text, which is refused.
  if (!end || *end) return nullptr;
  // timegm reads the fields as UTC; mktime would apply the local zone.
  time_t unixTime = timegm(&parts);
  return CFDateCreate(static_cast<double>(unixTime) - kCFAbsoluteTimeIntervalSince1970);
}

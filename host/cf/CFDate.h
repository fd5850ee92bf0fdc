// Points in time, as property lists carry them: seconds since the first
// instant of 2001 (UTC), which may be negative.
#pragma once

#include <string>

#include "host/cf/CFBase.h"

using CFAbsoluteTime = double;

// Seconds from the Unix epoch (1970) to the reference date (2001).
constexpr CFAbsoluteTime kCFAbsoluteTimeIntervalSince1970 = 978307200.0;

class CFDate : public NSObject {
 public:
  explicit CFDate(CFAbsoluteTime time) : NSObject(kCFDateTypeID), time_(time) {}
  const char* className() const override { return "NSDate"; }
  bool isEqual(const NSObject* other) const override;
  CFHashCode hash() const override;
  CFAbsoluteTime time() const { return time_; }

 private:
  CFAbsoluteTime time_;
};

using CFDateRef = const CFDate*;

CFTypeID CFDateGetTypeID();
Owned<CFDateRef> CFDateCreate(CFAbsoluteTime time);
CFAbsoluteTime CFDateGetAbsoluteTime(CFDateRef date);

// The date in a property list's ISO 8601 form, "1900-01-01T00:00:00Z"
// (whole seconds, UTC); empty outside the years 0001 to 9999.
std::string CFDateCopyISO8601(CFDateRef date);
// The date that such a text names; null when it names none.
Owned<CFDateRef> CFDateCreateFromISO8601(const std::string& text);

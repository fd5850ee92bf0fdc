#include "host/appkit/NSDisabledReasons.h"

#include <algorithm>

namespace {

bool recordingOn = true;

void CopyKeyword(char (&to)[41], const char* from) {
  if (from == nullptr) from = "";
  const size_t length = strnlen(from, sizeof to - 1);
  std::memcpy(to, from, length);
  to[length] = '\0';
}

}  // namespace

NSDisabledReason NSDisabledReason::Constraint(const char* option, const char* choice,
                                              bool installable) {
  NSDisabledReason reason;
  reason.installable = installable;
  CopyKeyword(reason.option, option);
  CopyKeyword(reason.choice, choice);
  return reason;
}

NSDisabledReason NSDisabledReason::OfKind(Kind kind) {
  NSDisabledReason reason;
  reason.kind = kind;
  return reason;
}

bool NSDisabledReason::operator==(const NSDisabledReason& other) const {
  return kind == other.kind && installable == other.installable &&
         std::strcmp(option, other.option) == 0 && std::strcmp(choice, other.choice) == 0;
}

void NSDisabledReasons::addReason(const NSDisabledReason& reason) {
  if (std::find(reasons_.begin(), reasons_.end(), reason) == reasons_.end())
    reasons_.push_back(reason);
}

void NSDisabledReasons::addReasonsOf(const NSDisabledReasons& other) {
  for (const NSDisabledReason& reason : other.reasons_) addReason(reason);
}

bool NSDisabledReasons::recorded() {
  return recordingOn;
}

void NSDisabledReasons::setRecordedForComparison(bool recorded) {
  recordingOn = recorded;
}

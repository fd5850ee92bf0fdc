#include "host/appkit/NSDisabledReasons.h"

bool NSDisabledReasons::recorded_ = true;
const std::vector<NSDisabledReason> NSDisabledReasons::kNone;

namespace {

// Copies up to 40 bytes of `from` and pads with NULs, in one pass: this
// runs for every row that disables something.
void CopyKeyword(char (&to)[41], const char* from) {
  size_t i = 0;
  for (; from != nullptr && i < sizeof to - 1 && from[i] != '\0'; ++i) to[i] = from[i];
  for (; i < sizeof to; ++i) to[i] = '\0';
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

void NSDisabledReasons::addReasonsOf(const NSDisabledReasons& other) {
  const std::vector<NSDisabledReason>& added = other.reasons();
  if (added.empty()) return;
  std::vector<NSDisabledReason>& mine = list();
  mine.insert(mine.end(), added.begin(), added.end());
}

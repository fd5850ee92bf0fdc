/*
 * Keeps one fixed table of the two-sided modes and searches it in order by whichever vocabulary
 * the caller has. Lookups return pointers into a function-local static, which stay valid while the
 * program runs.
 */
#include "dialog/opening/TwoSided.h"

#include "dialog/job/PrintJob.h"

const std::vector<TwoSided>& TwoSidedModes() {
  static const std::vector<TwoSided> modes = {
      {"none", kPMDuplexNone, "None", "one-sided"},
      {"long-edge", kPMDuplexNoTumble, "DuplexNoTumble", "two-sided-long-edge"},
      {"short-edge", kPMDuplexTumble, "DuplexTumble", "two-sided-short-edge"},
  };
  return modes;
}

const TwoSided* TwoSidedForWord(std::string_view word) {
  for (const TwoSided& mode : TwoSidedModes())
    if (word == mode.word) return &mode;
  return nullptr;
}

const TwoSided* TwoSidedForDuplexMode(SInt32 duplexMode) {
  for (const TwoSided& mode : TwoSidedModes())
    if (duplexMode == mode.duplexMode) return &mode;
  return nullptr;
}

// Both columns are tried because a saved value may use either: "two-sided-long-edge" and
// "DuplexNoTumble" lead to the same entry.
const TwoSided* TwoSidedForSavedValue(const std::string& value) {
  for (const TwoSided& mode : TwoSidedModes())
    if (SameCupsName(value, mode.sides) || SameCupsName(value, mode.ppdChoice)) return &mode;
  return nullptr;
}

std::vector<std::string> TwoSidedWords() {
  std::vector<std::string> words;
  for (const TwoSided& mode : TwoSidedModes()) words.emplace_back(mode.word);
  return words;
}

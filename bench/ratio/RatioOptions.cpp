/*
 * Reads the arguments from left to right into RatioOptions and stops with false at the first one
 * it cannot accept, leaving the options partly filled. --quick is only noted in the loop and
 * applied after it, so its place on the command line does not matter.
 */
#include "bench/ratio/RatioOptions.h"

#include <algorithm>
#include <cstdlib>

const char kRatioUsage[] =
    "usage: pde_ratio PPD [--level panel|dialog|window]... [--mark KEY=CHOICE]... [--click KEY]\n"
    "                 [--cold] [--cold-runs N] [--quick] [--repetitions N] [--figure NAME]\n";

namespace {

// --quick: enough rounds for a sweep over many PPDs, not for a close look.
constexpr int kQuickRepetitions = 7;
// A quarter of the default sample time.
constexpr double kQuickSampleSeconds = 0.0005;
constexpr int kQuickColdRuns = 5;

// Accepts a whole decimal number from 1 to 100000; "12x", "0" and an empty string fail and leave
// `count` alone. The upper bound also rejects overflow, which strtol returns as LONG_MAX, and
// keeps the cast to int exact.
bool PositiveCount(const std::string& value, int* count) {
  char* end = nullptr;
  const long parsed = std::strtol(value.c_str(), &end, 10);
  if (end == value.c_str() || *end != '\0' || parsed <= 0 || parsed > 100000) return false;
  *count = int(parsed);
  return true;
}

}  // namespace

bool RatioOptions::runsLevel(const std::string& level) const {
  return levels.empty() || std::find(levels.begin(), levels.end(), level) != levels.end();
}

bool ParseRatioOptions(int argc, char** argv, RatioOptions* options) {
  bool quick = false;
  bool repetitionsGiven = false;
  bool coldRunsGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--cold") {
      options->cold = true;
      continue;
    }
    if (arg == "--quick") {
      quick = true;
      continue;
    }
    const bool valued = arg == "--mark" || arg == "--click" || arg == "--repetitions" ||
                        arg == "--figure" || arg == "--level" || arg == "--cold-runs";
    if (!valued) {
      // A second path or an unknown option is a usage error.
      if (!options->ppdPath.empty() || arg.rfind("--", 0) == 0) return false;
      options->ppdPath = arg;
      continue;
    }
    if (i + 1 >= argc) return false;
    // Taken whatever it looks like: "--figure --quick" names a figure "--quick".
    const std::string value = argv[++i];
    if (arg == "--click") {
      options->clickKeyword = value;
    } else if (arg == "--figure") {
      options->figure = value;
    } else if (arg == "--level") {
      if (value != "panel" && value != "dialog" && value != "window") return false;
      options->levels.push_back(value);
    } else if (arg == "--repetitions") {
      if (!PositiveCount(value, &options->repetitions)) return false;
      repetitionsGiven = true;
    } else if (arg == "--cold-runs") {
      if (!PositiveCount(value, &options->coldRuns)) return false;
      coldRunsGiven = true;
    } else {
      // Splits at the first equals sign: "A=B=C" marks A with "B=C", "A=" gives an empty choice,
      // and "=B" is refused.
      const size_t equals = value.find('=');
      if (equals == std::string::npos || equals == 0) return false;
      options->marks.emplace_back(value.substr(0, equals), value.substr(equals + 1));
    }
  }
  // Counts given explicitly win: "--quick --repetitions 50" keeps 50 rounds but takes the short
  // samples and 5 cold runs.
  if (quick) {
    options->sampleSeconds = kQuickSampleSeconds;
    if (!repetitionsGiven) options->repetitions = kQuickRepetitions;
    if (!coldRunsGiven) options->coldRuns = kQuickColdRuns;
  }
  return !options->ppdPath.empty();
}

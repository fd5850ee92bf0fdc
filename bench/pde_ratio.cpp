// How the dialog's work on a PPD compares with what libcups (or bare Qt)
// spends on the same PPD, at the levels where a person waits for it:
//
//   pde_ratio PPD [--level panel|dialog|window]... [--mark KEY=CHOICE]...
//             [--click KEY] [--cold] [--cold-runs N] [--quick]
//             [--repetitions N] [--figure NAME]
//
// Each level (all three unless --level names some) times its figures in one
// process, interleaved and repeated with the order rotated, and prints the
// median of each (bench/ratio/*Level.cpp say what they time). The click is
// on a Finishing pop-up (KEY, default the first enabled one) alternating
// its first two usable items. --cold adds the first creation of both panels
// and the first ppdOpenFile, each in fresh processes (--cold-runs of each,
// default 15); the peak heap of an opened dialog and of libcups' own
// opening is measured in fresh processes too. The ratios come last, one a
// line, `NAME R`. --quick takes fewer and shorter samples, for sweeps over
// many PPDs. For a profiler, --repetitions sets how many rounds are timed
// (31) and --figure times only the figure named NAME (as printed, e.g.
// "click") and prints no ratios.
//
// Exit status: 0, 2 for a usage error, 3 when the PPD cannot be measured
// (it does not open, or has no Finishing pop-up with two usable items), 1
// for any other failure.
#include <cstdio>
#include <cstdlib>

#include "bench/ratio/ChildProcess.h"
#include "bench/ratio/Levels.h"
#include "bench/ratio/MarkedPPD.h"
#include "host/foundation/NSBundle.h"

namespace {

constexpr int kCannotRunStatus = 3;

}  // namespace

int main(int argc, char** argv) {
  RatioOptions options;
  if (!ParseRatioOptions(argc, argv, &options)) {
    std::fputs(kRatioUsage, stderr);
    return 2;
  }
  // The same figures whoever runs it: English texts, Qt without a display.
  setenv("LC_ALL", "C.UTF-8", 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  NSBundle::setCurrentLanguage(CFSTR("en"));
  if (*RatioChildKind()) return RunRatioChild(options);

  if (!MarkedPPD(options)) {
    std::fprintf(stderr, "pde_ratio: libcups does not open %s\n", options.ppdPath.c_str());
    return kCannotRunStatus;
  }
  std::printf("PPD: %s\n", options.ppdPath.c_str());
  std::vector<Ratio> ratios;
  using Level = LevelStatus (*)(const RatioOptions&, std::vector<Ratio>*);
  const std::pair<const char*, Level> levels[] = {
      {"panel", RunPanelLevel}, {"window", RunWindowLevel}, {"dialog", RunDialogLevel}};
  for (const auto& [name, run] : levels) {
    if (!options.runsLevel(name)) continue;
    const LevelStatus status = run(options, &ratios);
    if (status != LevelStatus::kRan)
      return status == LevelStatus::kCannotRun ? kCannotRunStatus : 1;
  }
  if (!options.figure.empty()) return 0;
  if (options.cold && RunColdLevel(options, &ratios) != LevelStatus::kRan) return 1;
  if (RunHeapLevel(options, &ratios) != LevelStatus::kRan) return 1;
  for (const Ratio& ratio : ratios) std::printf("%s %.2f\n", ratio.name.c_str(), ratio.value);
  return 0;
}

// The first time in a process: creating both panels (in the panel tests'
// host, its PPD opened and both bundles loaded first) against opening the
// PPD with ppdOpenFile, each in children of their own, --cold-runs of each,
// the two kinds taking turns which goes first. The figures are medians.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "bench/ratio/ChildKinds.h"
#include "bench/ratio/ChildProcess.h"
#include "bench/ratio/Figures.h"
#include "bench/ratio/Levels.h"
#include "bench/ratio/MarkedPPD.h"
#include "tests/panels/support/PanelHarness.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

bool TimeFirstCreation(const RatioOptions& options) {
  DialogHost host(options.ppdPath);
  if (host.ppd() == nullptr) return false;
  MarkAll(host.ppd(), options);
  Clock::time_point start = Clock::now();
  Owned<PDEPlugIn*> finishingFactory = LoadPanelFactory("FinishingPDE");
  Owned<PDEPlugIn*> imageLayoutFactory = LoadPanelFactory("ImageLayoutPDE");
  const double load = SecondsSince(start);
  if (!finishingFactory || !imageLayoutFactory) return false;
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  start = Clock::now();
  Owned<PDEPanel*> finishing = host.makePanel(finishingFactory);
  Owned<PDEPanel*> imageLayout = host.makePanel(imageLayoutFactory);
  const double create = SecondsSince(start);
  getrusage(RUSAGE_SELF, &after);
  if (!finishing || !imageLayout) return false;
  PrintChildFigure("load", load);
  PrintChildFigure("create", create);
  // Each first touch of a page costs about a microsecond in a fresh process.
  PrintChildFigure("faults", static_cast<double>(after.ru_minflt - before.ru_minflt));
  return true;
}

bool TimeFirstPPDOpen(const RatioOptions& options) {
  const Clock::time_point start = Clock::now();
  ppd_file_t* ppd = ppdOpenFile(options.ppdPath.c_str());
  const double open = SecondsSince(start);
  if (ppd == nullptr) return false;
  ppdClose(ppd);
  PrintChildFigure("open", open);
  return true;
}

LevelStatus RunColdLevel(const RatioOptions& options, std::vector<Ratio>* ratios) {
  std::vector<double> loads, creations, faults, opens;
  for (int run = 0; run < options.coldRuns; ++run) {
    ChildFigures figures;
    const bool createFirst = run % 2 == 0;
    for (const char* kind : {createFirst ? kColdCreateChild : kColdOpenChild,
                             createFirst ? kColdOpenChild : kColdCreateChild})
      if (!RunChild(kind, options, &figures)) return LevelStatus::kFailed;
    loads.push_back(figures["load"]);
    creations.push_back(figures["create"]);
    faults.push_back(figures["faults"]);
    opens.push_back(figures["open"]);
  }
  const double open = Median(opens);
  std::printf("cold: loading both bundles: %.2f us\n", Median(loads) * 1e6);
  std::printf("cold: create both panels: %.2f us (%.0f page faults)\n", Median(creations) * 1e6,
              Median(faults));
  std::printf("cold: ppdOpenFile: %.2f us\n", open * 1e6);
  ratios->push_back({"cold-create/ppdOpen", Median(creations) / open});
  return LevelStatus::kRan;
}

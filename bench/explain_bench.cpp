// What saying why costs beside the view update it explains: each panel's own
// update (willShow) with and without the engine recording its reasons, and
// the dialog's formatting of them, on the sample PPD or on the PPD named by
// PDE_BENCH_PPD, through the dialog library with the real plug-ins.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "dialog/explain/Explanations.h"
#include "host/foundation/NSBundle.h"

namespace {

std::string BenchPPD() {
  const char* path = std::getenv("PDE_BENCH_PPD");
  return path && *path ? path : std::string(PDE_SOURCE_DIR) + "/examples/QLSeries.ppd";
}

std::unique_ptr<PrintDialog> OpenBenchDialog(benchmark::State& state) {
  NSBundle::setCurrentLanguage(CFSTR("en"));
  PPDHandle ppd;
  if (!OpenDialogPPD(BenchPPD(), "", &ppd).ok()) {
    state.SkipWithError("the PPD does not open");
    return nullptr;
  }
  auto dialog =
      std::make_unique<PrintDialog>(std::move(ppd), PMHostCreatePrintSettings(), "QLSeries");
  if (!dialog->LoadPanels(PDE_PLUGIN_DIR).ok() || dialog->panels().size() < 2) {
    state.SkipWithError("the panels do not load");
    return nullptr;
  }
  return dialog;
}

// Arguments: the panel (0 Finishing, 1 Image Layout), and whether the
// engine records its reasons (1) or not (0).
void BM_ViewUpdate(benchmark::State& state) {
  auto dialog = OpenBenchDialog(state);
  if (!dialog) return;
  DialogPanel& panel = dialog->panels()[state.range(0)];
  NSDisabledReasons::setRecordedForComparison(state.range(1) != 0);
  for (auto _ : state) panel.panel->willShow();
  NSDisabledReasons::setRecordedForComparison(true);
}

void BM_Explain(benchmark::State& state) {
  auto dialog = OpenBenchDialog(state);
  if (!dialog) return;
  const DialogExplainer explainer(dialog->ppd());
  DialogPanel& panel = dialog->panels()[state.range(0)];
  panel.panel->willShow();
  for (auto _ : state) benchmark::DoNotOptimize(explainer.Explain(*dialog, panel));
}

// With repetitions, the fastest run is the one least disturbed by the rest
// of the machine: the fair figure for comparing the two.
double Fastest(const std::vector<double>& runs) {
  return runs.empty() ? 0.0 : *std::min_element(runs.begin(), runs.end());
}

BENCHMARK(BM_ViewUpdate)->ArgsProduct({{0, 1}, {1, 0}})->ComputeStatistics("min", Fastest);
BENCHMARK(BM_Explain)->Arg(0)->Arg(1);

}  // namespace

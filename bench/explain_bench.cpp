// What saying why costs beside the view update it explains: each panel's own
// update (willShow) and the dialog's explanation of it, on the sample PPD or
// on the PPD named by PDE_BENCH_PPD, through the dialog library with the
// real plug-ins. The explainer's index, built once per dialog, is measured
// apart. The counter "rows" is the number of constraint rows one
// explanation reads.
#include <benchmark/benchmark.h>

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

void BM_ViewUpdate(benchmark::State& state) {
  auto dialog = OpenBenchDialog(state);
  if (!dialog) return;
  DialogPanel& panel = dialog->panels()[state.range(0)];
  for (auto _ : state) panel.panel->willShow();
}

void BM_Explain(benchmark::State& state) {
  auto dialog = OpenBenchDialog(state);
  if (!dialog) return;
  const DialogExplainer explainer(dialog->ppd());
  DialogPanel& panel = dialog->panels()[state.range(0)];
  panel.panel->willShow();
  for (auto _ : state) benchmark::DoNotOptimize(explainer.Explain(*dialog, panel));
  state.counters["rows"] = double(explainer.rowsExamined());
}

void BM_ExplainerIndex(benchmark::State& state) {
  auto dialog = OpenBenchDialog(state);
  if (!dialog) return;
  for (auto _ : state) benchmark::DoNotOptimize(DialogExplainer(dialog->ppd()));
}

// Argument: the panel, 0 Finishing, 1 Image Layout.
BENCHMARK(BM_ViewUpdate)->Arg(0)->Arg(1);
BENCHMARK(BM_Explain)->Arg(0)->Arg(1);
BENCHMARK(BM_ExplainerIndex);

}  // namespace

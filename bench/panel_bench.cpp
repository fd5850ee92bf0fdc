// Both real plug-ins, loaded from the build's PlugIns folder and driven as
// the print dialog drives them over the series' sample PPD: making a panel,
// showing it, a user's click on a pop-up, the summary and the print-time
// copy.
#include <benchmark/benchmark.h>

#include "tests/panels/support/PanelHarness.h"

namespace {

// A print dialog over the sample PPD with a current printer and print
// settings, and the plug-in's factory: the panel tests' host.
class Dialog {
 public:
  explicit Dialog(const char* bundleName)
      : host_(SamplePPD()), factory_(LoadPanelFactory(bundleName)) {
    NSBundle::setCurrentLanguage(CFSTR("en"));
  }

  bool ready() const { return factory_ && host_.ppd() != nullptr; }
  Owned<PDEPanel*> makePanel() const { return host_.makePanel(factory_); }

 private:
  DialogHost host_;
  Owned<PDEPlugIn*> factory_;
};

// Each panel's bundle and the pop-up a user clicks in it: two items of an
// option that no constraint of the sample PPD restricts by default.
struct PanelCase {
  const char* bundle;
  const char* popUpKeyword;
};
const PanelCase kFinishing = {"FinishingPDE", "Jog"};
const PanelCase kImageLayout = {"ImageLayoutPDE", "Resolution"};

// Runs `body(panel)` per iteration on one panel of the case's plug-in.
template <class Body>
void OnPanel(benchmark::State& state, const PanelCase& panelCase, Body body) {
  Dialog dialog(panelCase.bundle);
  Owned<PDEPanel*> panel = dialog.ready() ? dialog.makePanel() : nullptr;
  if (!panel) {
    state.SkipWithError("the plug-in did not make a panel");
    return;
  }
  for (auto _ : state) body(panel.get());
}

void BM_Create(benchmark::State& state, const PanelCase& panelCase) {
  Dialog dialog(panelCase.bundle);
  if (!dialog.ready()) {
    state.SkipWithError("the plug-in did not load");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(dialog.makePanel());
}

void BM_WillShow(benchmark::State& state, const PanelCase& panelCase) {
  OnPanel(state, panelCase, [](PDEPanel* panel) { panel->willShow(); });
}

// Alternates two items, so every click changes the ticket.
void BM_Click(benchmark::State& state, const PanelCase& panelCase) {
  CFIndex item = 0;
  OnPanel(state, panelCase, [&](PDEPanel* panel) {
    item ^= 1;
    if (!PopUpFor(panel, panelCase.popUpKeyword)->clickItemAtIndex(item))
      state.SkipWithError("the click was refused");
  });
}

void BM_SummaryInfo(benchmark::State& state, const PanelCase& panelCase) {
  OnPanel(state, panelCase,
          [](PDEPanel* panel) { benchmark::DoNotOptimize(panel->summaryInfo()); });
}

void BM_ShouldPrint(benchmark::State& state, const PanelCase& panelCase) {
  OnPanel(state, panelCase,
          [](PDEPanel* panel) { benchmark::DoNotOptimize(panel->shouldPrint()); });
}

BENCHMARK_CAPTURE(BM_Create, Finishing, kFinishing);
BENCHMARK_CAPTURE(BM_Create, ImageLayout, kImageLayout);
BENCHMARK_CAPTURE(BM_WillShow, Finishing, kFinishing);
BENCHMARK_CAPTURE(BM_WillShow, ImageLayout, kImageLayout);
BENCHMARK_CAPTURE(BM_Click, Finishing, kFinishing);
BENCHMARK_CAPTURE(BM_Click, ImageLayout, kImageLayout);
BENCHMARK_CAPTURE(BM_SummaryInfo, Finishing, kFinishing);
BENCHMARK_CAPTURE(BM_SummaryInfo, ImageLayout, kImageLayout);
BENCHMARK_CAPTURE(BM_ShouldPrint, Finishing, kFinishing);
BENCHMARK_CAPTURE(BM_ShouldPrint, ImageLayout, kImageLayout);

}  // namespace

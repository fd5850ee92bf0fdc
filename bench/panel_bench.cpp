// Both real plug-ins, loaded from the build's PlugIns folder and driven as
// the print dialog drives them over the series' sample PPD: making a panel,
// showing it, a user's click on a pop-up, the summary and the print-time
// copy.
#include <benchmark/benchmark.h>

#include <string>

#include "host/appkit/AppKit.h"
#include "host/foundation/NSBundle.h"
#include "host/plugin/PDEHostCallback.h"
#include "host/print/PrintHost.h"
#include "host/print/cups_ppd.h"

namespace {

// The plug-in's factory, created from the bundle's principal class and
// handed its bundle; null when the bundle does not load.
Owned<PDEPlugIn*> LoadFactory(const char* bundleName) {
  const std::string path = std::string(PDE_PLUGIN_DIR) + "/" + bundleName + ".plugin";
  NSBundle* bundle = NSBundle::bundleWithPath(CFStringCreateWithUTF8(path));
  if (bundle == nullptr || !bundle->load()) return nullptr;
  Owned<NSObject*> principal = bundle->createPrincipalObject();
  auto* factory = dynamic_cast<PDEPlugIn*>(principal.get());
  if (factory == nullptr) return nullptr;
  factory->initWithBundle(bundle);
  return Owned<PDEPlugIn*>::retain(factory);
}

// A print dialog over the sample PPD with a current printer, its print
// settings and the plug-in's factory.
class Dialog {
 public:
  explicit Dialog(const char* bundleName)
      : session_(PMHostCreateSession()),
        settings_(PMHostCreatePrintSettings()),
        callback_(PDEHostCallback::create()),
        factory_(LoadFactory(bundleName)) {
    NSBundle::setCurrentLanguage(CFSTR("en"));
    const std::string path = std::string(PDE_SOURCE_DIR) + "/examples/QLSeries.ppd";
    ppd_ = ppdOpenFile(path.c_str());
    PMHostSessionSetCurrentPrinter(session_, PMHostCreatePrinter(CFSTR("QL7200")));
    PMHostSessionSetPPD(session_, ppd_);
    callback_->setPrintSession(session_);
    callback_->setPrintSettings(settings_);
    callback_->setPPDFile(ppd_);
  }
  ~Dialog() {
    if (ppd_ != nullptr) ppdClose(ppd_);
  }
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  bool ready() const { return factory_ && ppd_ != nullptr; }

  Owned<PDEPanel*> makePanel() const {
    Owned<CFArrayRef> panels = factory_->PDEPanelsForType(kGeneralPrintDialogTypeIDStr, callback_);
    if (CFArrayGetCount(panels) != 1) return nullptr;
    auto* panel = dynamic_cast<PDEPanel*>(const_cast<NSObject*>(CFArrayGetValueAtIndex(panels, 0)));
    return Owned<PDEPanel*>::retain(panel);
  }

 private:
  ppd_file_t* ppd_ = nullptr;
  Owned<PMPrintSession> session_;
  Owned<PMPrintSettings> settings_;
  Owned<PDEHostCallback*> callback_;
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

NSPopUpButton* PopUpFor(PDEPanel* panel, const char* keyword) {
  Owned<CFStringRef> identifier = CFStringCreateWithUTF8(keyword);
  return dynamic_cast<NSPopUpButton*>(panel->panelView()->viewWithIdentifier(identifier));
}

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

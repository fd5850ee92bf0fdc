// The window's speed on Qt's offscreen platform: opening the dialog to a
// shown window, and a user's pick in a pop-up to the repainted tab (the
// toolkit click, the panel's view update with its constraints, the window
// bringing every tab in line, and the paint).
//
// PDE_BENCH_PPD names the PPD (default: the sample), so that the same runs
// measure a large vendor PPD with thousands of constraints.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QStandardItemModel>
#include <QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "pdedialog/DialogSession.h"
#include "pdedialog/PrintWindow.h"

namespace {

std::string BenchPPD() {
  const char* ppd = std::getenv("PDE_BENCH_PPD");
  return ppd && *ppd ? ppd : std::string(PDE_SOURCE_DIR) + "/examples/QLSeries.ppd";
}

bool OpenSession(DialogSession* session) {
  WindowOptions options;
  options.ppdPath = BenchPPD();
  options.pluginDir = PDE_PLUGIN_DIR;
  options.printerID = "Bench";
  options.settingsPath = "/nonexistent/bench-settings.plist";  // empty settings
  return OpenDialogSession(options, session).ok();
}

void BM_OpenToShownWindow(benchmark::State& state) {
  for (auto _ : state) {
    DialogSession session;
    if (!OpenSession(&session)) {
      state.SkipWithError("the dialog did not open");
      return;
    }
    PrintWindow window(session);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("the window was not shown");
    window.repaint();
  }
}
BENCHMARK(BM_OpenToShownWindow)->Unit(benchmark::kMillisecond);

// The first combo of a panel tab that a user can pick two items in.
QComboBox* ClickableCombo(PanelTab* tab, std::vector<int>* rows) {
  for (const MirroredView& entry : tab->mirror().views) {
    auto* combo = qobject_cast<QComboBox*>(entry.widget);
    if (!combo || !combo->isVisibleTo(tab) || !combo->isEnabled()) continue;
    auto* model = static_cast<QStandardItemModel*>(combo->model());
    rows->clear();
    for (int row = 0; row < model->rowCount() && rows->size() < 2; ++row)
      if (model->item(row)->isEnabled()) rows->push_back(row);
    if (rows->size() == 2) return combo;
  }
  return nullptr;
}

// Alternates two items, so every pick changes the ticket.
void BM_PickToRepaintedTab(benchmark::State& state) {
  DialogSession session;
  if (!OpenSession(&session)) {
    state.SkipWithError("the dialog did not open");
    return;
  }
  PrintWindow window(session);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    state.SkipWithError("the window was not shown");
    return;
  }
  std::vector<int> rows;
  for (PanelTab* tab : window.panelTabs()) {
    window.tabs()->setCurrentIndex(window.indexOfPage(tab));
    QComboBox* combo = ClickableCombo(tab, &rows);
    if (!combo) continue;
    size_t next = 0;
    for (auto _ : state) {
      next ^= 1;
      emit combo->activated(rows[next]);
      tab->repaint();
    }
    state.SetLabel(tab->fileName().toStdString() + " " + combo->objectName().toStdString());
    return;
  }
  state.SkipWithError("no panel has a pop-up with two usable items");
}
BENCHMARK(BM_PickToRepaintedTab)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle("Fusion");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// The preview pane's speed on Qt's offscreen platform with a 100-page PDF
// (made here with QPdfWriter) on the sample PPD, two-sided: a user's pick
// in a panel pop-up to the repainted pane (the window's whole refresh, the
// job's options read again, the sheets laid out, the sheet painted from
// rendered pages), the layout alone, and a page rendered the first time.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "dialog/preview/PreviewOptions.h"
#include "pdedialog/DialogSession.h"
#include "pdedialog/PreviewDocument.h"
#include "pdedialog/PrintWindow.h"

namespace {

constexpr int kPages = 100;

// A Letter document of text and shapes, one page after another.
QString WriteDocument(const QTemporaryDir& dir) {
  QString path = dir.filePath("bench.pdf");
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::Letter));
  writer.setResolution(72);
  QPainter painter(&writer);
  for (int page = 1; page <= kPages; ++page) {
    if (page > 1) writer.newPage();
    painter.setFont(QFont("Sans", 28));
    painter.drawText(QRectF(72, 72, 468, 60), Qt::AlignLeft, QString("Page %1").arg(page));
    painter.setFont(QFont("Sans", 10));
    for (int line = 0; line < 40; ++line)
      painter.drawText(QPointF(72, 160 + 14 * line),
                       QString("Line %1 of page %2: the quick brown fox jumps over the lazy dog")
                           .arg(line + 1)
                           .arg(page));
    painter.fillRect(QRectF(72, 720, 468, 20), QColor::fromHsv(page * 3 % 360, 200, 200));
  }
  return path;
}

struct BenchWindow {
  QTemporaryDir dir;
  DialogSession session;
  std::unique_ptr<PrintWindow> window;

  bool Open() {
    WindowOptions options;
    options.ppdPath = std::string(PDE_SOURCE_DIR) + "/examples/QLSeries.ppd";
    options.pluginDir = PDE_PLUGIN_DIR;
    options.printerID = "Bench";
    options.settingsPath = "/nonexistent/bench-settings.plist";  // empty settings
    options.document = WriteDocument(dir).toStdString();
    options.actions.duplex = "long-edge";
    if (!OpenDialogSession(options, &session).ok()) return false;
    window = std::make_unique<PrintWindow>(session);
    window->show();
    return QTest::qWaitForWindowExposed(window.get());
  }
};

QComboBox* StapleCombo(PrintWindow& window) {
  for (PanelTab* tab : window.panelTabs())
    for (const MirroredView& entry : tab->mirror().views)
      if (auto* combo = qobject_cast<QComboBox*>(entry.widget); combo && combo->count() > 2 &&
                                                                tab->fileName() == "Finishing" &&
                                                                combo->itemText(1) == "Top Left") {
        window.tabs()->setCurrentWidget(tab);
        return combo;
      }
  return nullptr;
}

// Alternates Top Left and Top Right staples, so every pick moves a mark.
void BM_PreviewPickToRepaintedPane(benchmark::State& state) {
  BenchWindow bench;
  if (!bench.Open()) return state.SkipWithError("the window did not open");
  QComboBox* staple = StapleCombo(*bench.window);
  if (!staple) return state.SkipWithError("no staple pop-up");
  QWidget* view = bench.window->previewPane()->sheetView();
  int next = 1;
  for (auto _ : state) {
    next = next == 1 ? 2 : 1;
    emit staple->activated(next);
    view->repaint();
  }
}
BENCHMARK(BM_PreviewPickToRepaintedPane)->Unit(benchmark::kMillisecond);

// Moving to the next sheet: two pages rendered the first time round, then
// kept.
void BM_PreviewNextSheet(benchmark::State& state) {
  BenchWindow bench;
  if (!bench.Open()) return state.SkipWithError("the window did not open");
  PreviewPane* pane = bench.window->previewPane();
  int sheets = static_cast<int>(pane->layout().sheets.size());
  int sheet = 0;
  for (auto _ : state) {
    sheet = (sheet + 1) % sheets;
    pane->showSheet(sheet);
    pane->sheetView()->repaint();
  }
}
BENCHMARK(BM_PreviewNextSheet)->Unit(benchmark::kMillisecond);

// The job's options read and the sheets laid out, as the pane does when
// the options changed.
void BM_PreviewLayoutOnly(benchmark::State& state) {
  BenchWindow bench;
  if (!bench.Open()) return state.SkipWithError("the window did not open");
  PrintDialog& dialog = *bench.session.dialog;
  for (auto _ : state) {
    JobOptions options = PreviewJobOptions(dialog, bench.session.destination);
    benchmark::DoNotOptimize(LayOutPreview(ReadPreviewSettings(dialog, options), kPages));
  }
}
BENCHMARK(BM_PreviewLayoutOnly)->Unit(benchmark::kMicrosecond);

// A page the cache does not have: each round of pages at a new size.
void BM_PreviewFirstPageRender(benchmark::State& state) {
  QTemporaryDir dir;
  PreviewDocument document;
  document.Open(WriteDocument(dir).toStdString());
  if (!document.loaded()) return state.SkipWithError("the document did not open");
  int round = 0;
  for (auto _ : state) {
    int page = round % kPages + 1;
    benchmark::DoNotOptimize(document.Page(page, QSize(180, 233 + round / kPages)));
    ++round;
  }
}
BENCHMARK(BM_PreviewFirstPageRender)->Unit(benchmark::kMillisecond);

}  // namespace

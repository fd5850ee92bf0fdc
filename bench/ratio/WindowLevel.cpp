// The window level: the real print window (pdedialog's PrintWindow over
// the dialog opened with empty print settings) on Qt's offscreen platform,
// its Finishing tab in front. A click is a user's pick in the combo box of
// the clicked pop-up, alternating its two usable items: the combo box takes
// the item and says it was activated, as when a user picks it, then the
// posted events are handled and the whole window is repainted, so that the
// paint is counted. The floor does the same in a FloorWindow copied from
// the real one, where nothing answers the pick.
#include <QApplication>
#include <QWindow>
#include <cstdio>

#include "bench/ratio/BenchDialog.h"
#include "bench/ratio/ClickTarget.h"
#include "bench/ratio/Figures.h"
#include "bench/ratio/FloorWindow.h"
#include "bench/ratio/Levels.h"
#include "bench/ratio/TemporaryHome.h"
#include "pdedialog/DialogSession.h"
#include "pdedialog/PrintWindow.h"
#include "pdedialog/QtPlatform.h"

namespace {

// Shows the window and waits until the offscreen platform exposed it.
bool ShowExposed(QWidget* window) {
  window->show();
  for (int round = 0; round < 1000; ++round) {
    QCoreApplication::processEvents();
    if (window->windowHandle() && window->windowHandle()->isExposed()) return true;
  }
  return false;
}

void Pick(QComboBox* combo, QWidget* window, int row) {
  combo->setCurrentIndex(row);
  emit combo->activated(row);
  QCoreApplication::processEvents();
  window->repaint();
}

// The Finishing tab and the combo box that mirrors the clicked pop-up.
struct WindowTarget {
  PanelTab* tab = nullptr;
  QComboBox* combo = nullptr;
  ClickTarget click;
};

WindowTarget FindWindowTarget(PrintWindow& window, const std::string& keyword) {
  WindowTarget target;
  for (PanelTab* tab : window.panelTabs()) {
    if (tab->fileName() != "Finishing") continue;
    target.tab = tab;
    target.click = FindClickTarget(tab->panel().view, keyword);
    for (const MirroredView& entry : tab->mirror().views)
      if (entry.view == target.click.popUp) target.combo = qobject_cast<QComboBox*>(entry.widget);
  }
  return target;
}

}  // namespace

LevelStatus RunWindowLevel(const RatioOptions& options, std::vector<Ratio>* ratios) {
  TemporaryHome home;
  setenv("XDG_RUNTIME_DIR", home.path().c_str(), 1);  // Qt's, private to the user like the home
  int argc = 1;
  char name[] = "pde_ratio";
  char* argv[] = {name, nullptr};
  InstallQtMessageFilter();  // the offscreen platform's noise, as pdedialog filters it
  QApplication application(argc, argv);
  QApplication::setStyle("Fusion");  // as pdedialog does

  WindowOptions windowOptions;
  windowOptions.ppdPath = options.ppdPath;
  windowOptions.pluginDir = PDE_PLUGIN_DIR;
  windowOptions.printerID = kBenchPrinterID;
  windowOptions.settingsPath = home.path() + "/PrintSettings.plist";  // none: empty settings
  windowOptions.actions = BenchActions(options);
  DialogSession session;
  const DialogStatus opened = OpenDialogSession(windowOptions, &session);
  if (!opened.ok()) {
    std::fprintf(stderr, "pde_ratio: the window's dialog did not open: %s\n",
                 opened.message.c_str());
    return LevelStatus::kFailed;
  }
  PrintWindow window(session);
  if (!ShowExposed(&window)) {
    std::fprintf(stderr, "pde_ratio: the window was not shown\n");
    return LevelStatus::kFailed;
  }
  const WindowTarget target = FindWindowTarget(window, options.clickKeyword);
  if (target.combo == nullptr) {
    ReportNoClickTarget(options.clickKeyword);
    return LevelStatus::kCannotRun;
  }
  window.tabs()->setCurrentIndex(window.indexOfPage(target.tab));
  QCoreApplication::processEvents();
  FloorWindow floor(window, target.combo);
  if (!ShowExposed(&floor) || floor.twin() == nullptr) {
    std::fprintf(stderr, "pde_ratio: the floor window was not shown\n");
    return LevelStatus::kFailed;
  }

  const int rows[2] = {int(target.click.items[0]), int(target.click.items[1])};
  int picks = 0;
  int floorPicks = 0;
  std::vector<Figure> figures = {
      {"window click", [&] { Pick(target.combo, &window, rows[++picks & 1]); }},
      {"floor click", [&] { Pick(floor.twin(), &floor, rows[++floorPicks & 1]); }},
  };
  TimeInterleaved(figures, options);
  if (target.click.popUp->indexOfSelectedItem() != rows[picks & 1]) {
    std::fprintf(stderr, "pde_ratio: the window did not keep the pick on %s\n",
                 target.click.keyword.c_str());
    return LevelStatus::kFailed;
  }
  if (options.figure.empty())
    ratios->push_back({"window/floor", figures[0].median() / figures[1].median()});
  return LevelStatus::kRan;
}

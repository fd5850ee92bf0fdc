// The window on a small screen at twice the scale (a 1280 x 800 screen with
// QT_SCALE_FACTOR=2, set by CTest before Qt starts): it opens no larger than
// the screen's room, every text of the printer line, the tab titles, the
// pages and the buttons is shown whole in English and in German, a page
// taller than the window scrolls, and the preset box shows its title.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "host/foundation/NSBundle.h"
#include "pdedialog/PresetDialog.h"
#include "support/WindowHarness.h"

namespace {

// Whether the widget shows its whole text: as wide as its text asks for
// and, for a panel's label, not cut with an ellipsis (the cut text would
// then be its tool tip).
bool ShowsWholeText(QWidget* widget, std::string* what) {
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    *what = label->text().toStdString();
    if (label->wordWrap() || label->text().isEmpty()) return true;
    return label->toolTip().isEmpty() || label->toolTip() == label->text()
               ? label->width() >= label->minimumSizeHint().width() ||
                     label->width() >= label->fontMetrics().horizontalAdvance(label->text())
               : false;
  }
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    *what = button->text().toStdString();
    return button->text().isEmpty() || button->width() >= button->sizeHint().width();
  }
  return true;
}

class WindowSmallScreen : public WindowTest, public testing::WithParamInterface<const char*> {
 protected:
  PrintWindow* OpenIn(const std::vector<std::string>& args) {
    NSBundle::setCurrentLanguage(CFStringCreateWithUTF8(GetParam()));
    PrintWindow* window = Open(args);
    NSBundle::setCurrentLanguage(CFSTR("en"));
    return window;
  }
};

TEST_P(WindowSmallScreen, TheWindowFitsAndShowsEveryTextWhole) {
  ASSERT_EQ(qgetenv("QT_SCALE_FACTOR"), "2") << "run through CTest";
  const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
  ASSERT_EQ(room, QSize(640, 400));
  // A long path names the PPD file: the pop-up shows only its name.
  std::string longFolder = config_.path() + "/" + std::string(80, 'p');
  std::filesystem::create_directories(longFolder);
  std::filesystem::copy_file(SamplePPD(), longFolder + "/QLSeries.ppd");
  PrintWindow* window =
      OpenIn({longFolder + "/QLSeries.ppd", "--duplex", "long-edge", "--set", "ZRBooklet=True"});
  ASSERT_NE(window, nullptr);
  EXPECT_LE(window->frameGeometry().width(), room.width());
  EXPECT_LE(window->frameGeometry().height(), room.height());
  EXPECT_TRUE(window->isSizeGripEnabled());

  QTabBar* bar = window->tabs()->tabBar();
  for (int index = 0; index < window->tabs()->count(); ++index) {
    window->tabs()->setCurrentIndex(index);
    QTest::qWait(0);
    const QString title = bar->tabText(index);
    EXPECT_GE(bar->tabRect(index).width(),
              bar->fontMetrics().horizontalAdvance(title.split('&').join(QString())))
        << title.toStdString();
    // Cut nowhere: the controls of the page are all there, the page
    // scrolls instead.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      if (!widget->isVisible()) continue;
      std::string what;
      EXPECT_TRUE(ShowsWholeText(widget, &what)) << "tab " << index << ": " << what;
    }
  }
  // The tallest panel is taller than the window's room for it: it scrolls.
  PanelTab* layout = TabNamed(window, "ImageLayout");
  window->tabs()->setCurrentIndex(window->indexOfPage(layout));
  auto* area = qobject_cast<QScrollArea*>(window->tabs()->currentWidget());
  ASSERT_NE(area, nullptr);
  if (layout->sizeHint().height() > area->viewport()->height()) {
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
  }
}

TEST_P(WindowSmallScreen, ThePresetBoxShowsItsWholeTitle) {
  NSBundle::setCurrentLanguage(CFStringCreateWithUTF8(GetParam()));
  PresetDialog box;
  NSBundle::setCurrentLanguage(CFSTR("en"));
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  // Room for the title beside the window manager's buttons.
  EXPECT_GE(box.width(), box.fontMetrics().horizontalAdvance(box.windowTitle()) +
                             4 * box.fontMetrics().height());
  EXPECT_LE(box.frameGeometry().width(), 640);
  std::string what;
  for (QWidget* widget : box.findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    EXPECT_TRUE(ShowsWholeText(widget, &what)) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowSmallScreen, testing::Values("en", "de"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

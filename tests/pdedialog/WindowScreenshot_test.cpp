// pdedialog --screenshot renders every tab to a PNG file without a display.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStyle>
#include <QTest>
#include <set>

#include "support/WindowHarness.h"

namespace {

using WindowScreenshot = WindowTest;

// Distinct colours, up to a few: a blank image has one.
size_t ColorCount(const QImage& image) {
  std::set<QRgb> colors;
  for (int y = 0; y < image.height() && colors.size() < 16; y += 3)
    for (int x = 0; x < image.width() && colors.size() < 16; x += 3)
      colors.insert(image.pixel(x, y));
  return colors.size();
}

TEST_F(WindowScreenshot, EveryTabBecomesAPNGOfTheWindowsSize) {
  const std::vector<std::string> args = {"--duplex", "long-edge", "--set", "ZRBooklet=True"};
  QStringList arguments = {"--plugins", PDE_PLUGIN_DIR, "--screenshot",
                           QString::fromStdString(config_.path() + "/shots")};
  for (const std::string& arg : args) arguments << QString::fromStdString(arg);

  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // No display at all: the screenshot needs none. Nor a runtime folder,
  // which Qt only warns about, and the window keeps that off its stderr.
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.remove("QT_QPA_PLATFORM");
  environment.remove("XDG_RUNTIME_DIR");
  process.setProcessEnvironment(environment);
  process.start(PDEDIALOG_BINARY, arguments);
  ASSERT_TRUE(process.waitForFinished(60000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  EXPECT_EQ(process.readAllStandardError().toStdString(), "");

  // The same window in this process gives the expected size: its natural
  // one, whatever the screen of the platform that drew it.
  PrintWindow* window = Open(args);
  ASSERT_NE(window, nullptr);
  for (const char* tab : {"General", "Finishing", "ImageLayout", "Summary"}) {
    SCOPED_TRACE(tab);
    QImage image(QString::fromStdString(config_.path() + "/shots/" + tab + ".png"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), window->sizeHint());
    EXPECT_GT(ColorCount(image), 8u);
  }
  QImage finishing(QString::fromStdString(config_.path() + "/shots/Finishing.png"));
  QImage layout(QString::fromStdString(config_.path() + "/shots/ImageLayout.png"));
  EXPECT_NE(finishing, layout);

  // The side pane fits at the natural size: no scroll bar is drawn along
  // its bottom, only the window's background.
  window->resize(window->sizeHint());
  QTest::qWait(0);
  const int extent = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (QWidget* pane : window->sidePanes()) {
    const QRect area(pane->mapTo(window, QPoint(0, 0)), pane->size());
    EXPECT_EQ(ColorCount(finishing.copy(area.adjusted(0, area.height() - extent, 0, 0))), 1u);
  }
}

TEST_F(WindowScreenshot, AFolderThatCannotBeMadeFails) {
  std::string file = config_.write("file", "");
  QProcess process;
  process.start(PDEDIALOG_BINARY, {"--plugins", PDE_PLUGIN_DIR, "--screenshot",
                                   QString::fromStdString(file + "/shots")});
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitCode(), 1);
  EXPECT_TRUE(process.readAllStandardError().contains("cannot make folder"));
}

}  // namespace

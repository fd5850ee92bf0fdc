// The real window on a real X server (Xvfb, Qt's xcb platform): it maps,
// takes a click in a pop-up's menu, and a screenshot of the screen's
// window is written to the build tree.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "support/WindowHarness.h"

namespace {

using WindowOnX = WindowTest;

TEST_F(WindowOnX, MapsTakesAClickAndIsCaptured) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  PrintWindow* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->windowHandle()->isExposed());

  PanelTab* finishing = TabNamed(window, "Finishing");
  ClickTab(window, finishing);
  ClickComboRow(ComboFor(finishing, "ZRStapleLocation"),
                RowOfChoice(finishing, "ZRStapleLocation", "TopLeft"));
  EXPECT_EQ(TicketChoice(opened_->session, "ZRStapleLocation"), "TopLeft");
  ExpectMirrorAgrees(finishing);

  // The server draws the repainted tab when it comes to it: the screen's
  // window is read until it shows what the window painted.
  const QImage painted = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QPixmap shot;
  EXPECT_TRUE(QTest::qWaitFor([&] {
    shot = window->screen()->grabWindow(window->winId());
    return shot.toImage().convertToFormat(QImage::Format_RGB32) == painted;
  })) << "the screen never showed the painted window";
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.size(), window->size() * window->devicePixelRatio());
  const QString path = QString(PDE_TEST_OUTPUT_DIR) + "/xvfb-window.png";
  EXPECT_TRUE(shot.save(path, "PNG")) << path.toStdString();
}

}  // namespace

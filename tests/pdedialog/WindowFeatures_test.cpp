// The window on a printer whose options go beyond the panels': a panel tab
// without any of its options says so, and the Summary shows only panels
// that have something to report.
#include <gtest/gtest.h>

#include <QLabel>

#include "support/WindowHarness.h"

namespace {

using WindowFeatures = WindowTest;

TEST_F(WindowFeatures, APanelWithoutItsOptionsSaysSoInOneLine) {
  PrintWindow* window = Open({FixturePPD("finishing-none.ppd")});
  PanelTab* finishing = TabNamed(window, "Finishing");
  ClickTab(window, finishing);
  auto* none = finishing->findChild<QLabel*>("noOptions");
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->isVisible());
  EXPECT_EQ(none->text(), "This printer has none of the Finishing options.");
  EXPECT_FALSE(finishing->mirror().root.widget->isVisible());
  // A panel with options shows them and no such line.
  PanelTab* layout = TabNamed(window, "ImageLayout");
  ClickTab(window, layout);
  EXPECT_EQ(layout->findChild<QLabel*>("noOptions"), nullptr);
  EXPECT_TRUE(layout->mirror().root.widget->isVisible());
}

TEST_F(WindowFeatures, TheSummaryLeavesOutPanelsWithNothingToReport) {
  PrintWindow* window = Open({FixturePPD("finishing-none.ppd")});
  ClickTab(window, window->summaryTab());
  SummaryTab* summary = window->summaryTab();
  QStringList headings;
  for (int i = 0; i < summary->topLevelItemCount(); ++i) {
    headings << summary->topLevelItem(i)->text(0);
    EXPECT_GT(summary->topLevelItem(i)->childCount(), 0) << headings.last().toStdString();
  }
  EXPECT_FALSE(headings.contains("Finishing"));
  EXPECT_TRUE(headings.contains("Image Layout"));
}

}  // namespace

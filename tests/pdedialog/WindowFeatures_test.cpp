// The window on a printer whose options go beyond the panels': the Printer
// Features tab shows them by the PPD's groups, greyed as General's options
// are and in step with the panels both ways; a panel tab without any of its
// options says so, and the Summary shows only panels that have something to
// report.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QStandardItemModel>
#include <QTest>

#include "pdedialog/KeyboardAccess.h"
#include "support/WindowHarness.h"

namespace {

using WindowFeatures = WindowTest;

QStringList TabTitles(PrintWindow* window) {
  QStringList titles;
  for (int i = 0; i < window->tabs()->count(); ++i)
    titles << WithoutMnemonic(window->tabs()->tabText(i));
  return titles;
}

QStandardItem* ItemOf(QComboBox* combo, const char* choice) {
  auto* model = qobject_cast<QStandardItemModel*>(combo->model());
  int row = combo->findData(choice);
  return model && row >= 0 ? model->item(row) : nullptr;
}

TEST_F(WindowFeatures, TheTabHasASectionPerGroupWhenThePrinterHasMoreOptions) {
  PrintWindow* window = Open({FixturePPD("features.ppd")});
  EXPECT_EQ(TabTitles(window),
            (QStringList{"General", "Finishing", "Image Layout", "Printer Features", "Summary"}));
  FeaturesTab* features = window->featuresTab();
  ASSERT_NE(features, nullptr);
  ClickTab(window, features);
  QStringList sections;
  for (QGroupBox* box : features->widget()->findChildren<QGroupBox*>()) sections << box->title();
  EXPECT_EQ(sections,
            (QStringList{"Installable Options", "Finishing", "Print Quality", "Insert Sheets"}));
  // The administrator's options show their setting, nothing to choose.
  ASSERT_NE(features->settingOf("ZRInserter"), nullptr);
  EXPECT_EQ(features->settingOf("ZRInserter")->text(), "Not Installed");
  EXPECT_EQ(features->settingOf("ZRFinisher")->text(), "Installed");
  EXPECT_EQ(features->comboFor("ZRFinisher"), nullptr);
  auto* note = features->widget()->findChild<QLabel*>("administratorNote");
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isVisible());
  // Pop-ups of the fixed choices, a check box for a Boolean option.
  QComboBox* density = features->comboFor("ZRDensity");
  ASSERT_NE(density, nullptr);
  EXPECT_EQ(density->count(), 3);
  EXPECT_EQ(density->currentData(), "Normal");
  EXPECT_EQ(density->findData("Custom"), -1);
  ASSERT_NE(features->checkBoxFor("ZRGlossy"), nullptr);
  EXPECT_EQ(WithoutMnemonic(features->checkBoxFor("ZRGlossy")->text()), "Glossy Finish");
  EXPECT_NE(features->comboFor("ZRInserts"), nullptr);
  // Nothing that a panel or General shows.
  EXPECT_EQ(features->comboFor("ZRFoldType"), nullptr);
  EXPECT_EQ(features->comboFor("InputSlot"), nullptr);
}

TEST_F(WindowFeatures, TheTabIsThereOnlyForOptionsBeyondThePanelsAndGeneral) {
  // The sample's only other options are the installable ones.
  PrintWindow* sample = Open();
  ASSERT_NE(sample->featuresTab(), nullptr);
  QStringList sections;
  for (QGroupBox* box : sample->featuresTab()->widget()->findChildren<QGroupBox*>())
    sections << box->title();
  EXPECT_EQ(sections, QStringList{"Installable Options"});
  PrintWindow* bare = Open({FixturePPD("finishing-none.ppd")});
  EXPECT_EQ(bare->featuresTab(), nullptr);
  EXPECT_FALSE(TabTitles(bare).contains("Printer Features"));
}

TEST_F(WindowFeatures, FeaturesAndPanelsGreyEachOtherWithReasons) {
  PrintWindow* window = Open({FixturePPD("features.ppd")});
  FeaturesTab* features = window->featuresTab();
  PanelTab* finishing = TabNamed(window, "Finishing");
  ClickTab(window, features);
  QComboBox* stapleType = features->comboFor("ZRStapleType");
  ASSERT_NE(stapleType, nullptr);
  EXPECT_FALSE(ItemOf(stapleType, "Flat")->isEnabled());
  EXPECT_EQ(ItemOf(stapleType, "Flat")->toolTip(), "not with Staple: Off");
  EXPECT_EQ(ItemOf(features->comboFor("ZRInserts"), "Back")->toolTip(),
            "not with Inserter Unit: Not Installed");

  // A panel's choice frees a feature item...
  ClickTab(window, finishing);
  ClickComboRow(ComboFor(finishing, "ZRStapleLocation"),
                RowOfChoice(finishing, "ZRStapleLocation", "TopLeft"));
  ClickTab(window, features);
  EXPECT_TRUE(ItemOf(stapleType, "Flat")->isEnabled());
  EXPECT_EQ(ItemOf(stapleType, "Flat")->toolTip(), "");
  ClickComboRow(stapleType, stapleType->findData("Flat"));
  EXPECT_EQ(stapleType->currentData(), "Flat");

  // ... a feature's choice greys a panel's item, whose panel then has one
  // usable fold left ...
  QCheckBox* glossy = features->checkBoxFor("ZRGlossy");
  QTest::mouseClick(glossy, Qt::LeftButton);
  EXPECT_TRUE(glossy->isChecked());
  ClickTab(window, finishing);
  EXPECT_FALSE(ComboFor(finishing, "ZRFoldType")->isEnabled());
  ExpectMirrorAgrees(finishing);

  // ... and a panel's choice greys the feature, the reason as its tip.
  ClickTab(window, features);
  QTest::mouseClick(glossy, Qt::LeftButton);
  EXPECT_FALSE(glossy->isChecked());
  ClickTab(window, finishing);
  ClickComboRow(ComboFor(finishing, "ZRFoldType"),
                RowOfChoice(finishing, "ZRFoldType", "HalfFold"));
  ClickTab(window, features);
  EXPECT_FALSE(glossy->isEnabled());
  EXPECT_EQ(glossy->toolTip(), "not with Fold: Half Fold");
}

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

// A feature's choice that conflicts from the start (a settings file made
// elsewhere) keeps Print disabled, as any conflict does, until the user
// chooses otherwise in the Printer Features tab.
TEST_F(WindowFeatures, PrintWaitsUntilAFeatureConflictIsResolved) {
  std::string document = config_.write("doc.ps", "%!PS\nshowpage\n");
  std::string settings =
      config_.write("s.plist",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                    "\t<key>ZRInserts</key>\n\t<string>Back</string>\n</dict>\n</plist>\n");
  PrintWindow* window = Open({FixturePPD("features.ppd"), document, "--settings", settings});
  const QString conflict =
      "Conflicting options: Inserter Unit: Not Installed conflicts with Insert Sheets: Back Cover";
  EXPECT_FALSE(window->printButton()->isEnabled());
  EXPECT_EQ(window->printButton()->toolTip(), conflict);
  FeaturesTab* features = window->featuresTab();
  ClickTab(window, features);
  QComboBox* inserts = features->comboFor("ZRInserts");
  EXPECT_EQ(inserts->currentData(), "Back");
  ClickComboRow(inserts, inserts->findData("Front"));
  EXPECT_EQ(inserts->currentData(), "Front");
  EXPECT_TRUE(window->printButton()->isEnabled());
  EXPECT_FALSE(window->messageLine()->text().contains("Conflicting"))
      << window->messageLine()->text().toStdString();
}

}  // namespace

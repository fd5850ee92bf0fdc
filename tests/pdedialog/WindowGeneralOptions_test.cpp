// The General tab's options under the PPD's constraints, as a user meets
// them: items greyed with their reasons as tool tips, and no Print while the
// choices conflict.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include "support/WindowHarness.h"

namespace {

using WindowGeneralOptions = WindowTest;

QStandardItem* Row(QComboBox* combo, const QString& data) {
  auto* model = qobject_cast<QStandardItemModel*>(combo->model());
  int row = combo->findData(data);
  EXPECT_GE(row, 0) << data.toStdString();
  return model && row >= 0 ? model->item(row) : nullptr;
}

TEST_F(WindowGeneralOptions, ShowsTheOptionsWithThePPDsTexts) {
  PrintWindow* window = Open({FixturePPD("host-options.ppd")});
  GeneralTab* general = window->generalTab();
  for (const char* option :
       {"copies", "Collate", "page-ranges", "orientation-requested", "number-up",
        "number-up-layout", "PageSize", "InputSlot", "MediaType", "Duplex"})
    EXPECT_NE(general->widgetFor(option), nullptr) << option;
  // The PPD's Collate stands in for the CUPS one.
  EXPECT_EQ(general->widgetFor("collate"), nullptr);
  QComboBox* media = general->comboFor("MediaType");
  ASSERT_NE(media, nullptr);
  EXPECT_EQ(media->itemText(media->findData("Thick")), "Thick Paper");
  EXPECT_EQ(general->comboFor("orientation-requested")->count(), 4);
  EXPECT_EQ(general->comboFor("number-up")->count(), 6);
}

// A choice anywhere greys what conflicts with it in General, the reasons as
// tool tips, and lifts it again.
TEST_F(WindowGeneralOptions, GreysConflictingItemsWithTheirReasons) {
  PrintWindow* window = Open({FixturePPD("host-options.ppd")});
  GeneralTab* general = window->generalTab();
  QComboBox* paper = general->paperBox();
  QComboBox* duplex = general->duplexBox();
  ClickComboRow(paper, paper->findData("A5"));
  EXPECT_FALSE(Row(duplex, "long-edge")->isEnabled());
  EXPECT_EQ(Row(duplex, "long-edge")->toolTip(), "not with Page Size: A5");
  EXPECT_TRUE(Row(duplex, "none")->isEnabled());
  // A click on the greyed row changes nothing.
  ClickComboRow(duplex, duplex->findData("long-edge"));
  EXPECT_EQ(duplex->currentData(), "none");

  // A panel's choice greys a host item, as General shows once it is in front.
  PanelTab* finishing = TabNamed(window, "Finishing");
  ClickTab(window, finishing);
  ClickComboRow(ComboFor(finishing, "ZRStapleLocation"),
                RowOfChoice(finishing, "ZRStapleLocation", "TopLeft"));
  ClickTab(window, general);
  QComboBox* media = general->comboFor("MediaType");
  EXPECT_FALSE(Row(media, "Thick")->isEnabled());
  EXPECT_EQ(Row(media, "Thick")->toolTip(), "not with Staple: Top Left");
  ClickTab(window, finishing);
  ClickComboRow(ComboFor(finishing, "ZRStapleLocation"),
                RowOfChoice(finishing, "ZRStapleLocation", "None"));
  ClickTab(window, general);
  EXPECT_TRUE(Row(media, "Thick")->isEnabled());
  EXPECT_EQ(Row(media, "Thick")->toolTip(), "");

  // And a host item greys a panel's: the panels hear of the host's choice.
  ClickComboRow(media, media->findData("Thick"));
  QComboBox* staple = ComboFor(finishing, "ZRStapleLocation");
  auto* model = qobject_cast<QStandardItemModel*>(staple->model());
  EXPECT_FALSE(model->item(RowOfChoice(finishing, "ZRStapleLocation", "TopLeft"))->isEnabled());
}

// Choices that conflict from the start (a file, another program's options)
// keep Print disabled, the conflict on the message line and as its tip,
// until the user resolves it.
TEST_F(WindowGeneralOptions, PrintWaitsUntilTheConflictIsResolved) {
  std::string document = config_.write("letter.ps", "%!PS\nshowpage\n");
  PrintWindow* window =
      Open({FixturePPD("host-options.ppd"), document, "--paper", "A5", "--duplex", "long-edge"});
  const QString conflict =
      "Conflicting options: Page Size: A5 conflicts with Two-Sided Printing: Long-Edge Binding";
  EXPECT_FALSE(window->printButton()->isEnabled());
  EXPECT_EQ(window->printButton()->toolTip(), conflict);
  EXPECT_TRUE(window->messageLine()->text().contains(conflict))
      << window->messageLine()->text().toStdString();

  QComboBox* duplex = window->generalTab()->duplexBox();
  ClickComboRow(duplex, duplex->findData("none"));
  EXPECT_TRUE(window->printButton()->isEnabled());
  EXPECT_EQ(window->printButton()->toolTip(), "");
  EXPECT_FALSE(window->messageLine()->text().contains("Conflicting"))
      << window->messageLine()->text().toStdString();
}

TEST_F(WindowGeneralOptions, ARefusedPageRangeIsSaid) {
  PrintWindow* window = Open();
  auto* pages = qobject_cast<QLineEdit*>(window->generalTab()->widgetFor("page-ranges"));
  ASSERT_NE(pages, nullptr);
  QTest::keyClicks(pages, "3-1");
  QTest::keyClick(pages, Qt::Key_Return);
  EXPECT_TRUE(window->messageLine()->text().contains("3-1 refused"))
      << window->messageLine()->text().toStdString();
  EXPECT_EQ(pages->text(), "");
}

}  // namespace

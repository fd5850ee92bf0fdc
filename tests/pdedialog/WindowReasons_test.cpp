// Why the window greys what it greys: the reasons as tool tips of the greyed
// controls and items, and a choice the panels moved named on the message
// line until the next change.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QStandardItemModel>

#include "support/WindowHarness.h"

namespace {

QString ItemTip(PanelTab* tab, const char* key, const char* choice) {
  auto* model = static_cast<QStandardItemModel*>(ComboFor(tab, key)->model());
  return model->item(RowOfChoice(tab, key, choice))->toolTip();
}

void Choose(PanelTab* tab, const char* key, const char* choice) {
  ClickComboRow(ComboFor(tab, key), RowOfChoice(tab, key, choice));
}

using WindowReasons = WindowTest;

TEST_F(WindowReasons, GreyedItemsAndControlsCarryTheirReasons) {
  // Two-sided, which a booklet needs.
  PrintWindow* window = Open({FixturePPD("explain.ppd"), "--duplex", "long-edge"});
  ASSERT_NE(window, nullptr);
  PanelTab* finishing = TabNamed(window, "Finishing");
  ClickTab(window, finishing);
  Choose(finishing, "Jog", "EndOfJob");
  Choose(finishing, "ZRStapleLocation", "TopLeft");
  EXPECT_EQ(ItemTip(finishing, "ZRFoldType", "HalfFold"),
            "not with Offset Output: After Each Job, Staple: Top Left");
  EXPECT_EQ(ItemTip(finishing, "ZRFoldType", "TriFold"), "");
  EXPECT_EQ(ComboFor(finishing, "ZRFoldType")->toolTip(), "");

  // A whole-option row greys the control; the tip goes once it no longer holds.
  Choose(finishing, "ZRStapleLocation", "None");
  Choose(finishing, "Jog", "EndOfSet");
  EXPECT_FALSE(ComboFor(finishing, "ZRStapleLocation")->isEnabled());
  EXPECT_EQ(ComboFor(finishing, "ZRStapleLocation")->toolTip(),
            "not with Offset Output: After Each Set");
  Choose(finishing, "Jog", "None");
  EXPECT_EQ(ComboFor(finishing, "ZRStapleLocation")->toolTip(), "");

  PanelTab* imageLayout = TabNamed(window, "ImageLayout");
  ClickTab(window, imageLayout);
  Choose(imageLayout, "ZRBooklet", "True");
  EXPECT_EQ(CheckBoxFor(imageLayout, "ZRImageShift")->toolTip(), "not with Booklet: On");
}

// A pop-up left with one usable item names the causes of the others
// (two-sided, so that printing one-sided does not grey the booklet too).
TEST_F(WindowReasons, APopUpLeftWithOneItemNamesTheCausesOfTheOthers) {
  PrintWindow* window = Open({SamplePPD(), "--duplex", "long-edge"});
  ASSERT_NE(window, nullptr);
  PanelTab* finishing = TabNamed(window, "Finishing");
  ClickTab(window, finishing);
  Choose(finishing, "ZRStapleLocation", "TopLeft");
  PanelTab* imageLayout = TabNamed(window, "ImageLayout");
  ClickTab(window, imageLayout);
  EXPECT_FALSE(ComboFor(imageLayout, "ZRBooklet")->isEnabled());
  EXPECT_EQ(ComboFor(imageLayout, "ZRBooklet")->toolTip(),
            "On is not available with Staple: Top Left");
  EXPECT_EQ(ItemTip(imageLayout, "ZRBooklet", "True"), "not with Staple: Top Left");
}

TEST_F(WindowReasons, MessageLineNamesAMoveUntilTheNextChange) {
  PrintWindow* window = Open({FixturePPD("explain.ppd")});
  ASSERT_NE(window, nullptr);
  PanelTab* finishing = TabNamed(window, "Finishing");
  ClickTab(window, finishing);
  Choose(finishing, "ZRFoldType", "HalfFold");
  EXPECT_TRUE(window->messageLine()->text().isEmpty());

  Choose(finishing, "Jog", "EndOfJob");
  EXPECT_EQ(TicketChoice(opened_->session, "ZRFoldType"), "None");
  EXPECT_EQ(window->messageLine()->text(),
            "Fold: Half Fold -> Off (Half Fold is not available with Offset Output: After Each "
            "Job)");

  // Looking at another tab is no change: the message stays.
  ClickTab(window, TabNamed(window, "ImageLayout"));
  EXPECT_FALSE(window->messageLine()->text().isEmpty());
  ClickTab(window, finishing);
  Choose(finishing, "ZRStapleLocation", "TopRight");
  EXPECT_TRUE(window->messageLine()->text().isEmpty());
}

// What the starting choices moved is named as the window opens.
TEST_F(WindowReasons, MessageLineNamesWhatTheStartingChoicesMoved) {
  PrintWindow* window =
      Open({FixturePPD("explain.ppd"), "--set", "ZRFoldType=HalfFold", "--set", "Jog=EndOfJob"});
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->messageLine()->text(),
            "Fold: Half Fold -> Off (Half Fold is not available with Offset Output: After Each "
            "Job)");
}

// Shown after the booklet was chosen, Finishing greys 4 Holes by the Punch
// choice it read, Top, and then moves Punch off Top in the same update.
TEST_F(WindowReasons, TipNamesAChoiceTheUpdateThenMoved) {
  PrintWindow* window = Open(
      {SamplePPD(), "--duplex", "long-edge", "--set", "ZRPunchSet=Top", "--set", "ZRBooklet=True"});
  ASSERT_NE(window, nullptr);
  PanelTab* finishing = TabNamed(window, "Finishing");
  ClickTab(window, finishing);
  EXPECT_EQ(ItemTip(finishing, "ZRPunchHoles", "4Holes"),
            "not with Punch: Top Edge, which was then changed");
  EXPECT_EQ(window->messageLine()->text(),
            "Punch: Top Edge -> Off (Top Edge is not available with Booklet: On)");
}

// Items greyed by the same rows share their sentence, items greyed by
// other rows (as many of them) say their own, and each tip and the pop-up's
// description follow every change, back and forth.
TEST_F(WindowReasons, EachGreyedItemOfAPopUpSaysItsOwnReasons) {
  PrintWindow* window = Open({FixturePPD("shared-reasons.ppd")});
  ASSERT_NE(window, nullptr);
  PanelTab* finishing = TabNamed(window, "Finishing");
  ClickTab(window, finishing);
  QComboBox* fold = ComboFor(finishing, "ZRFoldType");
  const QString afterEachJob = "not with Offset Output: After Each Job";
  const QString topLeft = "not with Staple: Top Left";
  const QString both = "not with Offset Output: After Each Job, Staple: Top Left";
  struct Step {
    const char* option;
    const char* choice;
    QString halfFold, triFold, zFold, gateFold;
  };
  const Step steps[] = {
      {"Jog", "EndOfJob", afterEachJob, "", afterEachJob, afterEachJob},
      {"ZRStapleLocation", "TopLeft", both, topLeft, afterEachJob, afterEachJob},
      {"Jog", "None", topLeft, topLeft, "", ""},
      {"ZRStapleLocation", "None", "", "", "", ""},
      {"Jog", "EndOfJob", afterEachJob, "", afterEachJob, afterEachJob},
      {"ZRStapleLocation", "TopLeft", both, topLeft, afterEachJob, afterEachJob},
  };
  for (const Step& step : steps) {
    Choose(finishing, step.option, step.choice);
    const std::string what = std::string(step.option) + "=" + step.choice;
    const std::pair<const char*, QString> items[] = {{"HalfFold", step.halfFold},
                                                     {"TriFold", step.triFold},
                                                     {"ZFold", step.zFold},
                                                     {"GateFold", step.gateFold}};
    QStringList described;
    for (const auto& [choice, tip] : items) {
      EXPECT_EQ(ItemTip(finishing, "ZRFoldType", choice), tip) << what << " " << choice;
      if (!tip.isEmpty())
        described << fold->itemText(RowOfChoice(finishing, "ZRFoldType", choice)) + ": " + tip;
    }
    EXPECT_EQ(ItemTip(finishing, "ZRFoldType", "None"), "") << what;
    EXPECT_EQ(fold->accessibleDescription(), described.join('\n')) << what;
  }
}

// The focused pop-up's reasons come and go on the message line: the line
// keeps the room it has needed, up to three lines, so that the tabs stay
// where they are while messages within that room come and go.
TEST_F(WindowReasons, TheMessageLineKeepsItsRoomUpToThreeLines) {
  PrintWindow* window = Open({FixturePPD("shared-reasons.ppd"), "--set", "Jog=EndOfJob", "--set",
                              "ZRStapleLocation=TopLeft"});
  ASSERT_NE(window, nullptr);
  PanelTab* finishing = TabNamed(window, "Finishing");
  ClickTab(window, finishing);
  QComboBox* fold = ComboFor(finishing, "ZRFoldType");
  auto focus = [](QWidget* widget) {
    widget->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
  };
  focus(window->cancelButton());
  ASSERT_TRUE(window->messageLine()->text().isEmpty());
  const int lineSpacing = window->messageLine()->fontMetrics().lineSpacing();
  const int roomy = window->tabs()->height();

  // Four greyed items: four lines, one more than the line keeps.
  focus(fold);
  ASSERT_EQ(window->messageLine()->text().count('\n'), 3)
      << window->messageLine()->text().toStdString();
  const int squeezed = window->tabs()->height();
  EXPECT_LT(squeezed, roomy - 2 * lineSpacing);

  focus(window->cancelButton());
  const int kept = window->tabs()->height();
  EXPECT_GT(kept, squeezed);
  EXPECT_LT(kept, roomy - lineSpacing);
  for (int round = 0; round < 2; ++round) {
    // One line and none: within the room, the tabs do not move.
    focus(ComboFor(finishing, "ZRStapleLocation"));
    focus(window->cancelButton());
    EXPECT_EQ(window->tabs()->height(), kept);
    Choose(finishing, "Jog", "None");
    Choose(finishing, "Jog", "EndOfJob");
    EXPECT_EQ(window->tabs()->height(), kept);
  }
  // The four lines again have at least the room kept.
  focus(fold);
  EXPECT_LE(window->tabs()->height(), kept);
  EXPECT_GE(window->messageLine()->height(), 3 * lineSpacing);
}

}  // namespace

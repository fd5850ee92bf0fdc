// The Summary tab after clicks that move choices, whether it was seen before
// them or not: under each panel that shows a control, one row per visible
// control of its tab and no other, named as the control's option and
// valued as the control shows it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTreeWidgetItem>
#include <utility>

#include "support/WindowHarness.h"

namespace {

using Row = std::pair<QString, QString>;

struct SummaryCase {
  const char* name;
  const char* ppd;  // a fixture PPD; null: the sample PPD
  std::vector<WindowAction> actions;
};

void PrintTo(const SummaryCase& param, std::ostream* out) {
  *out << param.name;
}

const SummaryCase kCases[] = {
    {"Untouched", nullptr, {}},
    {"OneSidedDropsTheBooklet",
     nullptr,
     {{"General", "duplex", "long-edge"},
      {"ImageLayout", "ZRBooklet", "True"},
      {"Finishing", "ZRStapleLocation", "DualTop"},
      {"General", "duplex", "none"},
      {"ImageLayout", "ZRImageShift", "True"}}},
    {"OffsetOutputMovesTheFold",
     "explain.ppd",
     {{"Finishing", "ZRFoldType", "HalfFold"}, {"Finishing", "Jog", "EndOfJob"}}},
    {"AMissingFinishingOptionHasNoRow",
     "finishing-no-punchholes.ppd",
     {{"Finishing", "ZRPunchSet", "Left"}, {"Finishing", "Jog", "EndOfSet"}}},
    {"AMissingImageLayoutOptionHasNoRow",
     "imagelayout-no-booklet.ppd",
     {{"ImageLayout", "ZRImageShift", "True"}, {"ImageLayout", "Resolution", "1200dpi"}}},
};

// The rows the tab's visible controls stand for: the option's text and the
// shown item's title, or On and Off for a check box.
std::vector<Row> ControlRows(PrintDialog& dialog, PanelTab* tab) {
  std::vector<Row> rows;
  for (const std::string& key : VisibleValueKeys(tab)) {
    ppd_option_t* option = ppdFindOption(dialog.ppd(), key.c_str());
    if (!option) {
      ADD_FAILURE() << "a visible control for " << key << ", which the PPD lacks";
      continue;
    }
    QWidget* widget = WidgetFor(tab, key.c_str());
    auto* checkBox = qobject_cast<QCheckBox*>(widget);
    auto* combo = qobject_cast<QComboBox*>(widget);
    QString value = checkBox ? (checkBox->isChecked() ? "On" : "Off")
                    : combo  ? combo->currentText()
                             : QString();
    rows.emplace_back(QString::fromUtf8(option->text), value);
  }
  return rows;
}

class WindowSummary : public WindowTest, public testing::WithParamInterface<SummaryCase> {
 protected:
  PrintWindow* OpenCase() {
    std::vector<std::string> args;
    if (GetParam().ppd) args.push_back(FixturePPD(GetParam().ppd));
    return Open(args);
  }

  // The Summary tab, brought to the front: the dialog's own settings come
  // first, then one group per panel tab that shows a control; a panel
  // without any has nothing to report.
  void ExpectRowsAsTheTabsShow(PrintWindow* window) {
    ClickTab(window, window->summaryTab());
    SummaryTab* summary = window->summaryTab();
    std::vector<PanelTab*> tabs;
    for (PanelTab* tab : window->panelTabs())
      if (!VisibleValueKeys(tab).empty()) tabs.push_back(tab);
    ASSERT_EQ(summary->topLevelItemCount(), static_cast<int>(tabs.size()) + 1);
    EXPECT_EQ(summary->topLevelItem(0)->text(0), "General");
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
      QTreeWidgetItem* group = summary->topLevelItem(i + 1);
      SCOPED_TRACE(group->text(0).toStdString());
      EXPECT_EQ(group->text(0), tabs[i]->title());
      EXPECT_TRUE(group->isExpanded());
      std::vector<Row> rows;
      for (int j = 0; j < group->childCount(); ++j)
        rows.emplace_back(group->child(j)->text(0), group->child(j)->text(1));
      EXPECT_EQ(rows, ControlRows(*opened_->session.dialog, tabs[i]));
    }
  }
};

TEST_P(WindowSummary, EveryRowIsAVisibleControlAsItShows) {
  PrintWindow* window = OpenCase();
  ASSERT_NE(window, nullptr);
  for (const WindowAction& action : GetParam().actions) Perform(window, action);
  ExpectRowsAsTheTabsShow(window);
}

// Seen once before the clicks, the tab shows their result when it comes to
// the front again: its rows are brought up to date where they stand.
TEST_P(WindowSummary, RowsShownBeforeTheClicksFollowThem) {
  PrintWindow* window = OpenCase();
  ASSERT_NE(window, nullptr);
  ExpectRowsAsTheTabsShow(window);
  for (const WindowAction& action : GetParam().actions) {
    Perform(window, action);
    ExpectRowsAsTheTabsShow(window);
  }
}

INSTANTIATE_TEST_SUITE_P(Actions, WindowSummary, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

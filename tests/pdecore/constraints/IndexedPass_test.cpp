// A panel's update of a large block goes through the block's row index from
// one row that can act to the next. It must act exactly as the row-by-row
// pass over the same rows: after every change of a seeded walk, two panels
// on their own copies of the PPD, one updated each way, show the same
// controls, items, reasons, label colours and check box state, hold the
// same ticket and mark the same choices. The small fixtures are padded with
// rows that never act, before and after their own, to be indexed too.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "host/appkit/NSButton.h"
#include "host/appkit/NSMenu.h"
#include "host/appkit/NSPopUpButton.h"
#include "host/appkit/NSTextField.h"
#include "pdecore/constraints/UIConstraintsUpdate.h"
#include "pdecore/constraints/support/PanelKeyTables.h"
#include "pdecore/constraints/support/TestPanel.h"
#include "pdecore/controls/PDEControlOps.h"

namespace {

std::string ReasonsSaid(const NSDisabledReasons& recorded) {
  std::string said;
  for (const NSDisabledReason& reason : recorded.reasons())
    said += " [" + std::to_string(int(reason.kind)) + " " + reason.option + " " + reason.choice +
            (reason.installable ? " installable" : "") + "]";
  return said;
}

// Everything the update leaves behind that a reader could see.
std::string Said(TestPanel& panel) {
  std::string said;
  PDEControlDataTbl* table = panel.table();
  for (SInt16 i = 0; i < PDEControlDataTblGetCount(table); ++i) {
    PDEControlData* entry = PDEControlDataGetByIndex(table, i);
    NSObject* control = PDEControlDataControl(entry);
    said += "\n" + std::to_string(i) + (PDEControlDataIsEnabled(entry) ? " on" : " off");
    if (auto* popUp = dynamic_cast<NSPopUpButton*>(control)) {
      said += " selected " + std::to_string(popUp->indexOfSelectedItem()) +
              ReasonsSaid(popUp->disabledReasons());
      for (CFIndex item = 0; item < popUp->numberOfItems(); ++item)
        said += "\n  " + std::to_string(item) +
                (popUp->itemAtIndex(item)->isEnabled() ? " on" : " off") +
                ReasonsSaid(popUp->itemAtIndex(item)->disabledReasons());
    } else if (auto* box = dynamic_cast<NSButton*>(control)) {
      said += " state " + std::to_string(box->state()) + ReasonsSaid(box->disabledReasons());
    } else if (auto* label = dynamic_cast<NSTextField*>(control)) {
      said += label->textColor() == NSColor::grayColor() ? " grey" : " black";
    }
  }
  ppd_file_t* ppd = panel.ppd();
  for (ppd_option_t* option = ppdFirstOption(ppd); option; option = ppdNextOption(ppd)) {
    const ppd_choice_t* marked = ppdFindMarkedChoice(ppd, option->keyword);
    said += std::string("\n") + option->keyword + " ticket " + panel.Stored(option->keyword) +
            " marked " + (marked ? marked->choice : "-");
  }
  return said;
}

struct Walk {
  const char* ppd;
  PanelKind kind;
  bool padded;
};

// The fixture with rows added whose option1 is the panel's first keyword
// with a choice1 no option has, half of them before the fixture's own rows
// and half after, enough for the panel's block to be indexed.
PPDFile Open(const Walk& walk) {
  if (!walk.padded) return OpenFixturePPD(walk.ppd);
  std::ifstream in(std::string(PDE_FIXTURE_DIR) + "/ppd/" + walk.ppd);
  std::stringstream text;
  text << in.rdbuf();
  std::string ppd = text.str();
  const char* keyword = walk.kind == PanelKind::Finishing ? kFinishingKeyTable[0].keyword
                                                          : kImageLayoutKeyTable[0].keyword;
  const auto padding = [&](int first) {
    std::string rows;
    for (int n = first; n < first + kUIConstraintsIndexedRows / 2 + 1; ++n)
      rows += "*UIConstraints: *" + std::string(keyword) + " Pad" + std::to_string(n) + " *" +
              keyword + "\n";
    return rows;
  };
  const size_t own = ppd.find("\n*UIConstraints");
  EXPECT_NE(own, std::string::npos) << walk.ppd;
  ppd.insert(own + 1, padding(0));
  ppd += "\n" + padding(kUIConstraintsIndexedRows);
  const std::string path = testing::TempDir() + "/padded-" + walk.ppd;
  std::ofstream(path) << ppd;
  return PPDFile(ppdOpenFile(path.c_str()));
}

class IndexedPass : public testing::TestWithParam<Walk> {};

TEST_P(IndexedPass, ActsAsTheRowByRowPassAfterEveryChange) {
  TestPanel indexed(Open(GetParam()), GetParam().kind);
  TestPanel rowByRow(Open(GetParam()), GetParam().kind);
  ASSERT_NE(indexed.rows(), nullptr);
  ASSERT_GE(indexed.rowCount(), kUIConstraintsIndexedRows);
  std::vector<ppd_option_t*> options;
  for (ppd_option_t* option = ppdFirstOption(indexed.ppd()); option;
       option = ppdNextOption(indexed.ppd()))
    if (option->num_choices > 0) options.push_back(option);
  ASSERT_FALSE(options.empty());

  std::mt19937 random(20270104);
  const auto pick = [&](size_t count) { return size_t(random() % count); };
  for (int step = 0; step < 120; ++step) {
    if (step % 10 == 9) {
      const int mode = int(pick(4));  // none, then the three duplex modes
      indexed.SetDuplexMode(mode);
      rowByRow.SetDuplexMode(mode);
    } else {
      const ppd_option_t* option = options[pick(options.size())];
      const char* choice = option->choices[pick(size_t(option->num_choices))].choice;
      indexed.Store(option->keyword, choice);
      rowByRow.Store(option->keyword, choice);
    }
    indexed.Update();
    rowByRow.UpdateRowByRow();
    ASSERT_EQ(Said(indexed), Said(rowByRow)) << "after step " << step;
  }
  // Without print settings every ticket read fails: each row reads again.
  indexed.DropPrintSettings();
  rowByRow.DropPrintSettings();
  indexed.Update();
  rowByRow.UpdateRowByRow();
  EXPECT_EQ(Said(indexed), Said(rowByRow));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, IndexedPass,
    testing::Values(Walk{"many-constraints.ppd", PanelKind::Finishing, false},
                    Walk{"cst-many.ppd", PanelKind::Finishing, false},
                    Walk{"linked-marks.ppd", PanelKind::Finishing, true},
                    Walk{"host-options.ppd", PanelKind::Finishing, true},
                    Walk{"jog-lower-case.ppd", PanelKind::Finishing, true},
                    Walk{"imageshift-true-first.ppd", PanelKind::ImageLayout, true},
                    Walk{"imageshift-off-true.ppd", PanelKind::ImageLayout, true},
                    Walk{"shared-reasons.ppd", PanelKind::Finishing, true},
                    Walk{"installable-case.ppd", PanelKind::Finishing, true},
                    Walk{"cst-selection.ppd", PanelKind::Finishing, true},
                    Walk{"cst-miss.ppd", PanelKind::Finishing, true},
                    Walk{"cst-cache.ppd", PanelKind::Finishing, true}),
    [](const auto& info) {
      std::string name = info.param.ppd;
      name = name.substr(0, name.find('.'));
      std::erase(name, '-');
      return name + (info.param.kind == PanelKind::Finishing ? "Finishing" : "ImageLayout");
    });

}  // namespace

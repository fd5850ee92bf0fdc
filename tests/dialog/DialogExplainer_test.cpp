// The explainer of the dialog library against the real panels: the rows an
// update reads, and a disagreement with a panel's view reported as such.
#include <gtest/gtest.h>

#include "dialog/ChoiceMoves.h"
#include "dialog/Explanations.h"
#include "dialog/UserActions.h"

namespace {

std::string Fixture(const std::string& name) {
  return std::string(PDE_FIXTURE_DIR) + "/ppd/" + name;
}

struct OpenDialog {
  explicit OpenDialog(const std::string& path, const std::string& printerID) {
    PPDHandle ppd;
    EXPECT_TRUE(OpenDialogPPD(path, "", &ppd).ok()) << path;
    dialog = std::make_unique<PrintDialog>(std::move(ppd), PMHostCreatePrintSettings(), printerID);
    EXPECT_TRUE(dialog->LoadPanels(PDE_PLUGIN_DIR).ok());
    EXPECT_EQ(dialog->panels().size(), 2u);
  }
  std::unique_ptr<PrintDialog> dialog;
};

const ControlExplanation* ControlOf(const PanelExplanation& explanation,
                                    const std::string& option) {
  for (const ControlExplanation& control : explanation.controls)
    if (control.option == option) return &control;
  return nullptr;
}

// An update reads the rows whose second option is a shown control, once
// each, and no others.
TEST(DialogExplainer, ReadsOnlyTheRowsNamingTheShownOptions) {
  OpenDialog open(Fixture("explain.ppd"), "explain");
  DialogExplainer explainer(open.dialog->ppd());
  DialogPanel& finishing = open.dialog->panels()[0];
  PanelExplanation explanation = explainer.Explain(*open.dialog, finishing);
  EXPECT_EQ(explanation.controls.size(), 4u);
  // Of the 15 rows, 8 forbid a choice of Jog, ZRStapleLocation, ZRFoldType
  // or OutputBin.
  EXPECT_EQ(explainer.rowsExamined(), 8u);
  EXPECT_TRUE(explanation.mismatches.empty());
}

// Within one update the panel goes on with the stored Output Tray it read
// first, Upper, after it has moved it to Standard: Half Fold stays greyed by
// a row that no longer holds. Read right after the choice, before the next
// update, the host says so rather than naming that row.
TEST(DialogExplainer, ReportsAGreyedItemWithoutReasonAsAMismatch) {
  OpenDialog open(Fixture("cst-cache.ppd"), "cst-cache");
  DialogExplainer explainer(open.dialog->ppd());
  ASSERT_TRUE(ChooseInControl(*open.dialog, {"OutputBin", "Upper"}).ok());
  ChoiceMoves moves;
  moves.WillAct(*open.dialog, "Jog");
  ASSERT_TRUE(ChooseInControl(*open.dialog, {"Jog", "EndOfJob"}).ok());

  DialogPanel& finishing = open.dialog->panels()[0];
  PanelExplanation explanation = explainer.Explain(*open.dialog, finishing);
  ASSERT_EQ(explanation.mismatches.size(), 1u);
  const ReasonMismatch& mismatch = explanation.mismatches[0];
  EXPECT_EQ(mismatch.kind, ReasonMismatch::Kind::kGreyedWithoutReason);
  EXPECT_EQ(mismatch.option, "ZRFoldType");
  EXPECT_EQ(mismatch.choice, "HalfFold");
  ASSERT_NE(ControlOf(explanation, "ZRFoldType"), nullptr);
  EXPECT_TRUE(ControlOf(explanation, "ZRFoldType")->items.at("HalfFold").empty());

  std::vector<ChoiceMove> moved = moves.Moves(*open.dialog, explainer);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].option, "OutputBin");
  EXPECT_EQ(moved[0].from, "Upper");
  EXPECT_EQ(moved[0].to, "Standard");

  // The next update reads the moved choice, and the two agree again.
  finishing.panel->willShow();
  EXPECT_TRUE(explainer.Explain(*open.dialog, finishing).mismatches.empty());
}

}  // namespace

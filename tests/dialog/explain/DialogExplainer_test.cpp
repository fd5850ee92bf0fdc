// The explainer of the dialog library against the real panels: the rows an
// update reads, and a disagreement with a panel's view reported as such.
#include <gtest/gtest.h>

#include "dialog/explain/ChoiceMoves.h"
#include "dialog/explain/ExplanationText.h"
#include "dialog/explain/Explanations.h"
#include "dialog/opening/UserActions.h"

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
// a row that no longer holds. Told the choices from before the update, the
// host names that row as one whose choice was then changed; without them it
// reports the greyed item as a mismatch rather than guess.
TEST(DialogExplainer, NamesTheChoiceAnUpdateReadBeforeItMovedIt) {
  OpenDialog open(Fixture("cst-cache.ppd"), "cst-cache");
  DialogExplainer explainer(open.dialog->ppd());
  ASSERT_TRUE(ChooseInControl(*open.dialog, {"OutputBin", "Upper"}).ok());
  ChoiceMoves moves;
  moves.WillAct(*open.dialog, "Jog");
  ASSERT_TRUE(ChooseInControl(*open.dialog, {"Jog", "EndOfJob"}).ok());

  DialogPanel& finishing = open.dialog->panels()[0];
  PanelExplanation explanation = explainer.Explain(*open.dialog, finishing, moves.choicesBefore());
  EXPECT_TRUE(explanation.mismatches.empty());
  ASSERT_NE(ControlOf(explanation, "ZRFoldType"), nullptr);
  const ChoiceReasons& reasons = ControlOf(explanation, "ZRFoldType")->items.at("HalfFold");
  ASSERT_EQ(reasons.size(), 1u);
  EXPECT_EQ(reasons[0].option, "OutputBin");
  EXPECT_EQ(reasons[0].choice, "Upper");
  EXPECT_TRUE(reasons[0].moved);
  EXPECT_EQ(ReasonsSentence(reasons), "not with OutputBin: Upper, which was then changed");

  PanelExplanation blind = explainer.Explain(*open.dialog, finishing);
  ASSERT_EQ(blind.mismatches.size(), 1u);
  EXPECT_EQ(blind.mismatches[0].kind, ReasonMismatch::Kind::kGreyedWithoutReason);
  EXPECT_EQ(blind.mismatches[0].option, "ZRFoldType");
  EXPECT_EQ(blind.mismatches[0].choice, "HalfFold");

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

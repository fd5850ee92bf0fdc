// The explainer of the dialog library against the real panels: it reads
// the reasons the panels' engine recorded and says them in the dialog's
// language.
#include <gtest/gtest.h>

#include "dialog/explain/ChoiceMoves.h"
#include "dialog/explain/ExplanationText.h"
#include "dialog/explain/Explanations.h"
#include "dialog/opening/CommandLine.h"
#include "dialog/opening/UserActions.h"

namespace {

std::string Fixture(const std::string& name) {
  return std::string(PDE_FIXTURE_DIR) + "/ppd/" + name;
}

std::string Sample() {
  return std::string(PDE_SOURCE_DIR) + "/examples/QLSeries.ppd";
}

struct OpenDialog {
  OpenDialog(const std::string& path, const std::string& printerID) {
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

// Within one update the panel goes on with the stored Output Tray it read
// first, Upper, after it has moved it to Standard: Half Fold stays greyed by
// a row whose choice the ticket no longer holds, and says so.
TEST(DialogExplainer, NamesAChoiceTheUpdateReadBeforeItMovedIt) {
  OpenDialog open(Fixture("cst-cache.ppd"), "cst-cache");
  DialogExplainer explainer(open.dialog->ppd());
  ASSERT_TRUE(ChooseInControl(*open.dialog, {"OutputBin", "Upper"}).ok());
  ChoiceMoves moves;
  moves.WillAct(*open.dialog, "Jog");
  ASSERT_TRUE(ChooseInControl(*open.dialog, {"Jog", "EndOfJob"}).ok());

  DialogPanel& finishing = open.dialog->panels()[0];
  PanelExplanation explanation = explainer.Explain(*open.dialog, finishing);
  ASSERT_NE(ControlOf(explanation, "ZRFoldType"), nullptr);
  const ItemExplanation* halfFold = ControlOf(explanation, "ZRFoldType")->item("HalfFold");
  ASSERT_NE(halfFold, nullptr);
  ASSERT_EQ(halfFold->reasons().size(), 1u);
  EXPECT_EQ(halfFold->reasons()[0].option, "OutputBin");
  EXPECT_EQ(halfFold->reasons()[0].choice, "Upper");
  EXPECT_TRUE(halfFold->reasons()[0].moved);
  EXPECT_EQ(ReasonsSentence(halfFold->reasons()),
            "not with OutputBin: Upper, which was then changed");

  std::vector<ChoiceMove> moved = moves.Moves(*open.dialog, explainer);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].option, "OutputBin");
  EXPECT_EQ(moved[0].from, "Upper");
  EXPECT_EQ(moved[0].to, "Standard");

  // The next update reads the moved choice: Half Fold is usable again.
  finishing.panel->willShow();
  explanation = explainer.Explain(*open.dialog, finishing);
  EXPECT_EQ(ControlOf(explanation, "ZRFoldType")->item("HalfFold"), nullptr);
}

// The panels record a row as often as it applies: each row is said once,
// where it first came, whatever else differs (the installable flag) and
// whatever comes between. Items greyed by the same rows, one after another,
// say the same; an item whose rows differ in any way says its own.
TEST(DialogExplainer, SaysEachRecordedRowOnce) {
  OpenDialog open(Sample(), "once");
  DialogExplainer explainer(open.dialog->ppd());
  DialogPanel& finishing = open.dialog->panels()[0];
  NSPopUpButton* fold = nullptr;
  for (const PanelValueControl& control : finishing.valueControls)
    if (control.popUp && std::string(control.option->keyword) == "ZRFoldType") fold = control.popUp;
  ASSERT_NE(fold, nullptr);
  ASSERT_GE(fold->numberOfItems(), 4);
  const NSDisabledReason upper = NSDisabledReason::Constraint("OutputBin", "Upper", false);
  const NSDisabledReason jog = NSDisabledReason::Constraint("Jog", "EndOfJob", false);
  const NSDisabledReason upperInstallable =
      NSDisabledReason::Constraint("OutputBin", "Upper", true);
  const NSDisabledReason lower = NSDisabledReason::Constraint("OutputBin", "Lower", false);
  const std::vector<std::vector<NSDisabledReason>> recorded = {
      {upper, jog, upperInstallable, lower, jog},
      {upper, jog, upperInstallable, lower, jog},
      {upperInstallable, jog, upperInstallable, lower, jog},
  };
  for (size_t i = 0; i < recorded.size(); ++i) {
    NSMenuItem* item = fold->itemAtIndex(CFIndex(i) + 1);
    item->setEnabled(false);
    for (const NSDisabledReason& reason : recorded[i]) item->addDisabledReason(reason);
  }

  const PanelExplanation explanation = explainer.Explain(*open.dialog, finishing);
  const ControlExplanation* control = ControlOf(explanation, "ZRFoldType");
  ASSERT_NE(control, nullptr);
  std::vector<std::string> said;
  for (const ItemExplanation& item : control->items) {
    std::string line;
    for (const ChoiceReason& reason : item.reasons())
      line += reason.option + " " + reason.choice + (reason.installable ? " installable; " : "; ");
    said.push_back(line);
  }
  EXPECT_EQ(said, (std::vector<std::string>{
                      "OutputBin Upper; Jog EndOfJob; OutputBin Lower; ",
                      "OutputBin Upper; Jog EndOfJob; OutputBin Lower; ",
                      "OutputBin Upper installable; Jog EndOfJob; OutputBin Lower; ",
                  }));
}

// A pop-up disabled for the one item it has left names what greys the
// others, in the dialog's language.
void ExpectBookletSentence(const char* language, const char* sentence) {
  SetDialogLanguage(language);
  OpenDialog open(Sample(), "QLSeries");
  DialogExplainer explainer(open.dialog->ppd());
  ASSERT_TRUE(ChooseInControl(*open.dialog, {"ZRStapleLocation", "TopLeft"}).ok());
  DialogPanel& imageLayout = open.dialog->panels()[1];
  imageLayout.panel->willShow();
  const PanelExplanation explanation = explainer.Explain(*open.dialog, imageLayout);
  const ControlExplanation* booklet = ControlOf(explanation, "ZRBooklet");
  ASSERT_NE(booklet, nullptr);
  EXPECT_TRUE(booklet->disabled);
  ASSERT_EQ(booklet->reasons.size(), 2u);
  EXPECT_EQ(booklet->reasons[0].kind, ChoiceReason::Kind::kSingleChoice);
  EXPECT_EQ(booklet->reasons[1].option, "ZRStapleLocation");
  EXPECT_EQ(booklet->reasons[1].choice, "TopLeft");
  EXPECT_EQ(ControlReasonsSentence(*booklet), sentence);
}

TEST(DialogExplainer, APopUpLeftWithOneItemNamesTheCausesOfTheOthers) {
  ExpectBookletSentence("en", "On is not available with Staple: Top Left");
}

TEST(DialogExplainer, APopUpLeftWithOneItemNamesTheCausesOfTheOthersInGerman) {
  ExpectBookletSentence("de", "Ein ist nicht möglich mit Heftung: Oben links");
  SetDialogLanguage("en");
}

// A move is the ticket's change with the reasons on the old item: the row
// that greys it, or for a move off an option forbidden outright, the row on
// the pop-up, also after later updates.
TEST(DialogExplainer, AMoveCarriesTheReasonsOfItsOldItem) {
  const struct {
    const char* option;
    const char* from;
    const char* to;
    const char* sentence;
  } cases[] = {
      {"ZRFoldType", "HalfFold", "None",
       "Fold: Half Fold -> Off (Half Fold is not available with Offset Output: After Each Job)"},
      {"ZRStapleLocation", "TopLeft", "None",
       "Staple: Top Left -> Off (Top Left is not available with Offset Output: After Each Set)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    OpenDialog open(Fixture("explain.ppd"), "explain");
    DialogExplainer explainer(open.dialog->ppd());
    ASSERT_TRUE(ChooseInControl(*open.dialog, {c.option, c.from}).ok());
    ChoiceMoves moves;
    moves.WillAct(*open.dialog, "Jog");
    const char* jog = std::string(c.option) == "ZRFoldType" ? "EndOfJob" : "EndOfSet";
    ASSERT_TRUE(ChooseInControl(*open.dialog, {"Jog", jog}).ok());
    for (DialogPanel& panel : open.dialog->panels()) panel.panel->willShow();
    std::vector<ChoiceMove> moved = moves.Moves(*open.dialog, explainer);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].from, c.from);
    EXPECT_EQ(moved[0].to, c.to);
    ASSERT_EQ(moved[0].reasons.size(), 1u);
    EXPECT_EQ(moved[0].reasons[0].option, "Jog");
    EXPECT_EQ(MoveSentence(moved[0]), c.sentence);
  }
}

}  // namespace

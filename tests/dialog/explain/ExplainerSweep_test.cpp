// Every pair of actions on the sample PPD and the explanation fixture, under
// each two-sided setting: after the panels are shown, the host finds a
// reason for every greyed item and control, none for a usable one, and a
// reason for every moved choice. Each case is a fresh dialog, driven as
// pdehost drives it.
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

#include "dialog/explain/ChoiceMoves.h"
#include "dialog/explain/ExplanationText.h"
#include "dialog/explain/Explanations.h"
#include "dialog/opening/UserActions.h"
#include "host/appkit/NSButton.h"
#include "host/appkit/NSPopUpButton.h"

namespace {

struct Action {
  bool host;  // a PPD option the host changes, else a user's choice
  KeyChoice choice;
};

std::string Describe(const std::string& duplex, const std::vector<const Action*>& actions) {
  std::string text = "--duplex " + duplex;
  for (const Action* action : actions)
    text += (action->host ? " --host-option " : " --set ") + action->choice.key + "=" +
            action->choice.choice;
  return text;
}

std::unique_ptr<PrintDialog> OpenDialog(const std::string& path) {
  PPDHandle ppd;
  EXPECT_TRUE(OpenDialogPPD(path, "", &ppd).ok()) << path;
  auto dialog = std::make_unique<PrintDialog>(std::move(ppd), PMHostCreatePrintSettings(), "sweep");
  EXPECT_TRUE(dialog->LoadPanels(PDE_PLUGIN_DIR).ok());
  return dialog;
}

// The user's choices: every item of every pop-up and both states of every
// check box the panels have.
void AddUserChoices(NSView* view, std::vector<Action>* actions) {
  for (NSView* child : NS<NSView>(view)->subviews()) {
    if (child->identifier()) {
      const std::string key = CFStringGetUTF8(child->identifier());
      if (auto* popUp = dynamic_cast<NSPopUpButton*>(child)) {
        for (CFIndex i = 0; i < popUp->numberOfItems(); ++i) {
          CFTypeRef choice = popUp->itemAtIndex(i)->representedObject();
          if (CFGetTypeID(choice) == kCFStringTypeID)
            actions->push_back({false, {key, CFStringGetUTF8(static_cast<CFStringRef>(choice))}});
        }
      } else if (dynamic_cast<NSButton*>(child)) {
        actions->push_back({false, {key, "True"}});
        actions->push_back({false, {key, "False"}});
      }
    }
    AddUserChoices(child, actions);
  }
}

// Every action of the sweep: the user's choices, and the host's change of
// every PPD option but the paper to each of its choices.
std::vector<Action> AllActions(const std::string& path) {
  std::vector<Action> actions;
  auto dialog = OpenDialog(path);
  for (DialogPanel& panel : dialog->panels()) AddUserChoices(panel.view, &actions);
  ForEachOption(dialog->ppd(), [&](ppd_option_t* option) {
    if (std::strcmp(option->keyword, "PageSize") == 0 ||
        std::strcmp(option->keyword, "PageRegion") == 0)
      return;
    for (int c = 0; c < option->num_choices; ++c)
      actions.push_back({true, {option->keyword, option->choices[c].choice}});
  });
  return actions;
}

// One case as pdehost runs it; false when an action is refused (a user's
// choice of a greyed item).
bool ExpectExplained(const std::string& path, const std::string& duplex,
                     const std::vector<const Action*>& sequence) {
  auto dialog = OpenDialog(path);
  const DialogExplainer explainer(dialog->ppd());
  ChoiceMoves moves;
  moves.WillAct(*dialog, "");
  DialogActions actions;
  actions.duplex = duplex;
  for (const Action* action : sequence)
    (action->host ? actions.hostOptions : actions.sets).push_back(action->choice);
  if (!ApplyStartingActions(*dialog, {}, actions, &moves).ok()) return false;
  const std::string what = path + " " + Describe(duplex, sequence);
  for (DialogPanel& panel : dialog->panels()) {
    const JobTicket before = ReadChoicesInForce(*dialog);
    panel.panel->willShow();
    for (const ReasonMismatch& mismatch : explainer.Explain(*dialog, panel, before).mismatches)
      ADD_FAILURE() << what << ": " << MismatchSentence(mismatch);
  }
  for (const ChoiceMove& move : moves.Moves(*dialog, explainer))
    EXPECT_FALSE(move.reasons.empty()) << what << ": " << MoveSentence(move);
  return true;
}

// A PPD and a two-sided setting; each its own case, so that they run side
// by side.
using SweepCase = std::tuple<std::string, std::string>;
class ExplainerSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(ExplainerSweep, EveryPairOfActionsIsExplained) {
  const auto& [path, duplex] = GetParam();
  const std::vector<Action> actions = AllActions(path);
  size_t applied = 0;
  for (size_t a = 0; a < actions.size() && !HasFailure(); ++a)
    for (size_t b = a + 1; b < actions.size(); ++b)
      if (ExpectExplained(path, duplex, {&actions[a], &actions[b]})) ++applied;
  EXPECT_GT(applied, actions.size());
}

INSTANTIATE_TEST_SUITE_P(
    Sweep, ExplainerSweep,
    ::testing::Combine(::testing::Values(std::string(PDE_SOURCE_DIR) + "/examples/QLSeries.ppd",
                                         std::string(PDE_FIXTURE_DIR) + "/ppd/explain.ppd"),
                       ::testing::Values("none", "long-edge", "short-edge")),
    [](const auto& info) {
      std::string name =
          std::get<0>(info.param).find("explain") != std::string::npos ? "explain_" : "sample_";
      for (char c : std::get<1>(info.param)) name += c == '-' ? '_' : c;
      return name;
    });

}  // namespace

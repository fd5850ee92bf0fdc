// Recording why the panels grey what they grey changes nothing else: over
// the sample PPD and every fixture that libcups opens, every action
// and every pair of actions, under each two-sided setting, the dialog ends
// with the same job ticket, job options, panels (enabled states, selections,
// grey labels, summaries) and system-log lines whether the panels record
// their reasons or not. Each run is a fresh dialog, driven as pdehost
// drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <tuple>

#include "dialog/explain/JobTicket.h"
#include "dialog/job/PrintJob.h"
#include "dialog/opening/UserActions.h"
#include "dialog/state/PanelState.h"
#include "host/appkit/NSButton.h"
#include "host/appkit/NSDisabledReasons.h"
#include "host/appkit/NSPopUpButton.h"
#include "host/foundation/NSLog.h"

namespace {

using nlohmann::ordered_json;

struct Action {
  bool host;  // a PPD option the host changes, else a user's choice
  KeyChoice choice;
};

std::unique_ptr<PrintDialog> OpenDialog(const std::string& path) {
  PPDHandle ppd;
  if (!OpenDialogPPD(path, "", &ppd).ok()) return nullptr;
  auto dialog =
      std::make_unique<PrintDialog>(std::move(ppd), PMHostCreatePrintSettings(), "recording");
  if (!dialog->LoadPanels(PDE_PLUGIN_DIR).ok() || dialog->panels().size() != 2) return nullptr;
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

// The user's choices and the host's change of every PPD option but the
// paper to each of its choices.
std::vector<Action> AllActions(PrintDialog& dialog) {
  std::vector<Action> actions;
  for (DialogPanel& panel : dialog.panels()) AddUserChoices(panel.view, &actions);
  ForEachOption(dialog.ppd(), [&](ppd_option_t* option) {
    if (std::strcmp(option->keyword, "PageSize") == 0 ||
        std::strcmp(option->keyword, "PageRegion") == 0)
      return;
    for (int c = 0; c < option->num_choices; ++c)
      actions.push_back({true, {option->keyword, option->choices[c].choice}});
  });
  return actions;
}

// What the dialog ends with after the actions: whether they were taken, the
// panels as shown, the ticket and job options after the print step, and the
// system log.
std::string Outcome(const std::string& path, const std::string& duplex,
                    const std::vector<const Action*>& sequence, bool recorded) {
  NSDisabledReasons::setRecordedForComparison(recorded);
  SystemLogCapture log;
  ordered_json outcome;
  auto dialog = OpenDialog(path);
  DialogActions actions;
  actions.duplex = duplex;
  for (const Action* action : sequence)
    (action->host ? actions.hostOptions : actions.sets).push_back(action->choice);
  ChoiceMoves moves;
  outcome["status"] = ApplyStartingActions(*dialog, {}, actions, &moves).ok();
  for (DialogPanel& panel : dialog->panels())
    outcome["panels"].push_back(ShowAndDescribePanel(panel));
  RunPrintStep(*dialog);
  for (const auto& [name, value] : CollectJobOptions(*dialog, nullptr))
    outcome["jobOptions"].push_back(name + "=" + value);
  for (const auto& [option, choice] : *ReadJobTicket(*dialog)) outcome["ticket"][option] = choice;
  outcome["log"] = log.lines();
  NSDisabledReasons::setRecordedForComparison(true);
  return outcome.dump();
}

std::string Describe(const std::string& duplex, const std::vector<const Action*>& sequence) {
  std::string text = "--duplex " + duplex;
  for (const Action* action : sequence)
    text += (action->host ? " --host-option " : " --set ") + action->choice.key + "=" +
            action->choice.choice;
  return text;
}

// The sample PPD and every fixture that libcups opens (the others test the
// refusal of a damaged file, which opens no dialog).
std::vector<std::string> PPDs() {
  std::vector<std::string> paths = {std::string(PDE_SOURCE_DIR) + "/examples/QLSeries.ppd"};
  std::vector<std::string> fixtures;
  for (const auto& entry : std::filesystem::directory_iterator(PDE_FIXTURE_DIR "/ppd"))
    if (entry.path().extension() == ".ppd")
      if (ppd_file_t* ppd = ppdOpenFile(entry.path().c_str())) {
        ppdClose(ppd);
        fixtures.push_back(entry.path().string());
      }
  std::sort(fixtures.begin(), fixtures.end());
  paths.insert(paths.end(), fixtures.begin(), fixtures.end());
  return paths;
}

// Under AddressSanitizer each run costs some twenty times as much: there
// every single action is compared, and the pairs are left to the normal
// build, whose code paths they share.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kComparePairs = false;
#else
constexpr bool kComparePairs = true;
#endif

using RecordingCase = std::tuple<std::string, std::string>;
class ReasonRecording : public ::testing::TestWithParam<RecordingCase> {};

TEST_P(ReasonRecording, ChangesNothingButTheReasons) {
  const auto& [path, duplex] = GetParam();
  auto dialog = OpenDialog(path);
  ASSERT_TRUE(dialog) << path << " does not open with both panels";
  const std::vector<Action> actions = AllActions(*dialog);
  size_t compared = 0;
  const auto compare = [&](const std::vector<const Action*>& sequence) {
    EXPECT_EQ(Outcome(path, duplex, sequence, true), Outcome(path, duplex, sequence, false))
        << path << " " << Describe(duplex, sequence);
    ++compared;
  };
  compare({});
  for (size_t a = 0; a < actions.size() && !HasFailure(); ++a) {
    compare({&actions[a]});
    for (size_t b = a + 1; kComparePairs && b < actions.size() && !HasFailure(); ++b)
      compare({&actions[a], &actions[b]});
  }
  EXPECT_GT(compared, actions.size());
}

INSTANTIATE_TEST_SUITE_P(All, ReasonRecording,
                         ::testing::Combine(::testing::ValuesIn(PPDs()),
                                            ::testing::Values("none", "long-edge", "short-edge")),
                         [](const auto& info) {
                           std::string name =
                               std::filesystem::path(std::get<0>(info.param)).stem().string() +
                               "_" + std::get<1>(info.param);
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace

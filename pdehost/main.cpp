// pdehost: the print dialog for the panel plug-ins, on a PPD file or a CUPS
// queue. It builds the print objects, loads the panels, applies what the
// user and the host do, shows the panels and, when asked, prints.
//
// Exit status: 0 success, 2 refused input, 1 other failures.
#include <csignal>
#include <iostream>
#include <map>

#include "dialog/cups/Destinations.h"
#include "dialog/cups/LpoptionsFile.h"
#include "dialog/cups/SavedOptions.h"
#include "dialog/explain/ChoiceMoves.h"
#include "dialog/explain/ExplanationJSON.h"
#include "dialog/explain/ExplanationText.h"
#include "dialog/explain/Explanations.h"
#include "dialog/job/PrintJob.h"
#include "dialog/opening/CommandLine.h"
#include "dialog/opening/DialogPPD.h"
#include "dialog/opening/PrintDialog.h"
#include "dialog/opening/UserActions.h"
#include "dialog/settings/SettingsFile.h"
#include "dialog/state/PanelState.h"
#include "host/foundation/NSLog.h"
#include "pdehost/DestinationTable.h"
#include "pdehost/HostOptions.h"
#include "pdehost/TextView.h"

using nlohmann::ordered_json;

namespace {

// The panels write to the system log whenever a condition occurs, which in
// one run can be the same few lines many times over (every view update without
// a current printer, say). Show each distinct line once, in order, counted.
void ReportSystemLog(const SystemLogCapture& log) {
  std::map<std::string, int> counts;
  for (const std::string& line : log.lines()) ++counts[line];
  for (const std::string& line : log.lines()) {
    int& count = counts[line];
    if (count == 0) continue;
    std::cerr << "pdehost: system log: " << line;
    if (count > 1) std::cerr << " (" << count << " times)";
    std::cerr << "\n";
    count = 0;
  }
}

int Finish(const DialogStatus& status) {
  if (!status.ok()) std::cerr << "pdehost: " << status.message << "\n";
  return static_cast<int>(status.exit);
}

std::string Dump(const ordered_json& state) {
  return state.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

DialogStatus ListQueues(bool json, std::string* output) {
  std::vector<DestinationEntry> entries;
  DialogStatus status = ListDestinations(&entries);
  if (!status.ok()) return status;
  ordered_json list = ordered_json::array();
  for (const DestinationEntry& entry : entries) {
    const DestinationName& name = entry.destination;
    list.push_back(
        {{"name", name.name},
         {"instance", name.instance.empty() ? ordered_json() : ordered_json(name.instance)},
         {"default", entry.isDefault},
         {"makeAndModel", entry.makeAndModel}});
  }
  *output = json ? Dump({{"destinations", list}}) : RenderDestinationTable(entries);
  return DialogStatus::Success();
}

// What is saved where, checked before anything is printed or written.
struct SaveTarget {
  DestinationName destination;  // empty name: nothing to save
  bool remove = false;
};

SaveTarget SaveTargetFor(const HostOptions& options, const DestinationName& queue) {
  if (options.saveDefaults) return {queue};
  if (!options.savePreset.empty()) return {{queue.name, options.savePreset}};
  if (!options.removePreset.empty()) return {{queue.name, options.removePreset}, true};
  return {};
}

DialogStatus Run(const HostOptions& options, std::string* output) {
  if (options.listQueues) return ListQueues(options.json, output);
  if (!options.printFile.empty()) {
    DialogStatus status = CheckDocument(options.printFile);
    if (!status.ok()) return status;
  }
  PPDHandle ppd;
  Destination destination;
  DialogStatus status = options.queue.empty()
                            ? OpenDialogPPD(options.ppdPath, "", &ppd)
                            : OpenDestinationPPD(options.queue, &ppd, &destination);
  if (!status.ok()) return status;
  const DestinationName& queue = destination.destination;

  SaveTarget save = SaveTargetFor(options, queue);
  ordered_json saved;
  if (!save.destination.name.empty()) {
    saved = {{"destination", save.destination.id()}, {"file", UserLpoptionsPath()}};
    if (save.remove) {
      status = RemoveSavedInstance(save.destination);
      if (status.ok())
        *output = options.json ? Dump({{"removed", saved}})
                               : InDialogLanguage("Removed " + save.destination.id() + " from ",
                                                  save.destination.id() + " entfernt aus ") +
                                     UserLpoptionsPath() + "\n";
      return status;
    }
    status = CheckLpoptionsWritable(UserLpoptionsPath());
    if (!status.ok()) return status;
  }

  Owned<PMPrintSettings> settings = PMHostCreatePrintSettings();
  if (!options.settingsIn.empty()) {
    status = LoadPrintSettings(options.settingsIn, &settings);
    if (!status.ok()) return status;
  }

  // A destination is its own printer, each instance too, with its own ticket.
  std::optional<std::string> printerID = options.printerID;
  if (printerID && !queue.name.empty()) printerID = queue.id();
  // A queue that the ticket does not know yet starts from its saved options.
  bool fromSavedOptions =
      !queue.name.empty() && (!printerID || !TicketHoldsChoices(settings, *printerID));

  PrintDialog dialog(std::move(ppd), std::move(settings), printerID);
  const DialogExplainer explainer(dialog.ppd());
  // Opening the dialog may move stored choices too: it is the first action,
  // and relaying the saved options is part of it.
  ChoiceMoves moves;
  moves.WillAct(dialog, "");
  status = dialog.LoadPanels(options.pluginDir);
  DialogActions savedActions;
  if (status.ok() && fromSavedOptions) {
    std::vector<std::string> ignored;
    savedActions = SavedOptionActions(dialog.ppd(), destination.options, &ignored);
    for (const std::string& line : ignored) std::cerr << "pdehost: " << line << "\n";
  }
  if (status.ok()) status = ApplyStartingActions(dialog, savedActions, options.actions, &moves);
  if (!status.ok()) return status;

  // The user looks at each panel in turn, then prints.
  ordered_json state;
  state["ppd"] = queue.name.empty() ? options.ppdPath : queue.name;
  if (!queue.name.empty()) {
    state["queue"] = queue.name;
    state["server"] = PrintServerName();
  }
  state["printer"] = printerID ? ordered_json(*printerID) : ordered_json();
  state["panels"] = ordered_json::array();
  for (DialogPanel& panel : dialog.panels()) {
    // Showing a panel updates it, which records why it greys what it greys.
    ordered_json description = ShowAndDescribePanel(panel);
    AddExplanationToPanel(explainer.Explain(dialog, panel), &description);
    state["panels"].push_back(std::move(description));
  }
  state["moves"] = DescribeMoves(moves.Moves(dialog, explainer));

  JobOptions jobOptions;
  if (options.printStep) {
    RunPrintStep(dialog);
    std::vector<std::string> warnings;
    jobOptions = CollectJobOptions(dialog, &warnings);
    for (const std::string& warning : warnings)
      std::cerr << "pdehost: warning: " << warning << "\n";
  }
  int jobID = 0;
  if (!options.printFile.empty()) {
    status = SubmitJob(queue.name, options.printFile,
                       WithSavedOptions(dialog.ppd(), destination.options, jobOptions), &jobID);
    if (!status.ok()) return status;
    state["jobID"] = jobID;
  }
  // A job already sent cannot be taken back: the user learns its ID all the
  // same, and that only a save failed.
  auto afterJob = [&](DialogStatus saveStatus) {
    if (!saveStatus.ok() && jobID != 0)
      saveStatus.message +=
          " (job " + std::to_string(jobID) + " was sent to queue " + queue.name + ")";
    return saveStatus;
  };
  if (!saved.is_null()) {
    status = afterJob(SaveDestinationOptions(save.destination, jobOptions));
    if (!status.ok() && jobID == 0) return status;
    if (status.ok()) state["saved"] = saved;
  }
  if (status.ok() && !options.settingsOut.empty()) {
    for (DialogPanel& panel : dialog.panels()) panel.panel->saveValuesAndReturnError(nullptr);
    status = afterJob(SavePrintSettings(dialog.settings(), options.settingsOut));
    if (!status.ok() && jobID == 0) return status;
  }

  state["printSettings"] = DescribePrintSettings(dialog.settings());
  if (options.printStep) {
    ordered_json& job = state["jobOptions"] = ordered_json::object();
    for (const auto& [name, value] : jobOptions) job[name] = value;
  }
  *output = options.json ? Dump(state) : RenderTextView(state, {.keywords = options.keywords});
  if (!options.json && state.contains("saved"))
    *output += InDialogLanguage<std::string>("Saved for ", "Gespeichert für ") +
               save.destination.id() + " in " + UserLpoptionsPath() + "\n";
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file size limit fails with EFBIG and is reported,
  // rather than ending the program before it can say what it did.
  std::signal(SIGXFSZ, SIG_IGN);
  HostOptions options;
  bool exitNow = false;
  DialogStatus status = ParseHostOptions(argc, argv, &options, &exitNow);
  if (exitNow) {
    if (status.ok()) std::cout << status.message;
    return Finish(status);
  }
  SetDialogLanguage(options.language);

  std::string output;
  {
    SystemLogCapture log;
    status = Run(options, &output);
    ReportSystemLog(log);
  }
  // Output on a failure tells what was done before it (a job sent).
  std::cout << output;
  return Finish(status);
}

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
#include "dialog/features/FeaturesJSON.h"
#include "dialog/job/PrintJob.h"
#include "dialog/opening/CommandLine.h"
#include "dialog/opening/DialogPPD.h"
#include "dialog/opening/OpenDialog.h"
#include "dialog/opening/PrintDialog.h"
#include "dialog/opening/UserActions.h"
#include "dialog/options/GeneralControls.h"
#include "dialog/options/HostControlJSON.h"
#include "dialog/options/JobConflicts.h"
#include "dialog/preview/PreviewJSON.h"
#include "dialog/preview/PreviewOptions.h"
#include "dialog/settings/SettingsFile.h"
#include "dialog/state/PanelState.h"
#include "host/foundation/NSLog.h"
#include "pdehost/DestinationTable.h"
#include "pdehost/HostOptions.h"
#include "pdehost/PreviewImage.h"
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
};

SaveTarget SaveTargetFor(const HostOptions& options, const DestinationName& queue) {
  if (options.saveDefaults) return {queue};
  if (!options.savePreset.empty()) return {{queue.name, options.savePreset}};
  return {};
}

// Removing a preset opens no dialog: the queue must exist, with its PPD, and
// the preset must be one of its instances in the user's lpoptions file.
DialogStatus RemovePreset(const HostOptions& options, std::string* output) {
  PPDHandle ppd;
  Destination destination;
  DialogStatus status = OpenDestinationPPD(options.queue, &ppd, &destination);
  if (!status.ok()) return status;
  const DestinationName preset{destination.destination.name, options.removePreset};
  status = RemoveSavedInstance(preset);
  if (!status.ok()) return status;
  *output =
      options.json
          ? Dump({{"removed", {{"destination", preset.id()}, {"file", UserLpoptionsPath()}}}})
          : InDialogLanguage("Removed " + preset.id() + " from ", preset.id() + " entfernt aus ") +
                UserLpoptionsPath() + "\n";
  return DialogStatus::Success();
}

DialogStatus Run(const HostOptions& options, std::string* output) {
  if (options.listQueues) return ListQueues(options.json, output);
  if (!options.removePreset.empty()) return RemovePreset(options, output);
  SaveTarget save;
  ordered_json saved;
  DialogRequest request{options.ppdPath,   options.queue,     options.printFile,
                        options.printerID, options.pluginDir, options.actions};
  // What is saved where is checked before the settings are read, so that a
  // refusal leaves everything as it was.
  auto readSettings = [&](const Destination& destination, Owned<PMPrintSettings>* settings) {
    save = SaveTargetFor(options, destination.destination);
    if (!save.destination.name.empty()) {
      saved = {{"destination", save.destination.id()}, {"file", UserLpoptionsPath()}};
      DialogStatus writable = CheckLpoptionsWritable(UserLpoptionsPath());
      if (!writable.ok()) return writable;
    }
    if (!options.settingsOut.empty()) {
      DialogStatus writable = CheckPrintSettingsTarget(options.settingsOut);
      if (!writable.ok()) return writable;
    }
    return options.settingsIn.empty() ? DialogStatus::Success()
                                      : LoadPrintSettings(options.settingsIn, settings);
  };
  OpenedDialog opened;
  DialogStatus status = OpenPrintDialog(request, readSettings, &opened);
  for (const std::string& line : opened.ignoredSavedOptions)
    std::cerr << "pdehost: " << line << "\n";
  if (!status.ok()) return status;
  PrintDialog& dialog = *opened.dialog;
  const Destination& destination = opened.destination;
  const DestinationName& queue = destination.destination;
  const std::optional<std::string>& printerID = dialog.printerID();
  const DialogExplainer explainer(dialog.ppd());
  ChoiceMoves& moves = opened.moves;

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
  // General and the features are shown after the panels' updates, whose
  // choices grey their items.
  state["general"] = DescribeHostControls(GeneralControls(dialog));
  state["features"] = DescribeFeatures(dialog);
  state["moves"] = DescribeMoves(moves.Moves(dialog, explainer));

  ordered_json previewGeometry;
  if (!options.previewImage.empty() || options.previewJSON) {
    PreviewLayout preview = LayOutPreview(
        ReadPreviewSettings(dialog, PreviewJobOptions(dialog, destination)), options.previewPages);
    if (!options.previewImage.empty()) status = WritePreviewImage(preview, options.previewImage);
    if (!status.ok()) return status;
    previewGeometry = DescribePreview(preview);
  }

  JobOptions jobOptions;
  if (options.printStep) {
    RunPrintStep(dialog);
    std::vector<std::string> warnings;
    jobOptions = CollectJobOptions(dialog, &warnings);
    for (const std::string& warning : warnings)
      std::cerr << "pdehost: warning: " << warning << "\n";
    // No job the PPD forbids is sent or saved, unless the user insists.
    state["conflicts"] = DescribeJobConflicts(FindJobConflicts(dialog.ppd(), jobOptions));
    DialogStatus allowed = CheckJobConflicts(dialog.ppd(), jobOptions);
    if (!allowed.ok() && !options.allowConflicts)
      return DialogStatus::Refused(allowed.message + " (--allow-conflicts prints all the same)");
    if (!allowed.ok()) std::cerr << "pdehost: warning: " << allowed.message << "\n";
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
  if (options.previewJSON) {
    *output = Dump(previewGeometry);
    return status;
  }
  *output = options.json ? Dump(state) : RenderTextView(state, {.keywords = options.keywords});
  if (!options.json && state.contains("saved"))
    *output += InDialogLanguage<std::string>("Saved for ", "Gespeichert für ") +
               save.destination.id() + " in " + UserLpoptionsPath() + "\n";
  return status;
}

int Main(int argc, char** argv) {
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
  if (options.printerID) status = CheckPrinterID(*options.printerID);
  if (!status.ok()) return Finish(status);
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

}  // namespace

int main(int argc, char** argv) {
  return RunFrontEnd("pdehost", Main, argc, argv);
}

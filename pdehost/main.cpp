// pdehost: the print dialog for the panel plug-ins, on a PPD file or a CUPS
// queue. It builds the print objects, loads the panels, applies what the
// user and the host do, shows the panels and, when asked, prints.
//
// Exit status: 0 success, 2 refused input, 1 other failures.
#include <csignal>
#include <iostream>
#include <map>

#include "dialog/ChoiceMoves.h"
#include "dialog/ExplanationJSON.h"
#include "dialog/Explanations.h"
#include "dialog/HostPPD.h"
#include "dialog/PanelState.h"
#include "dialog/PrintDialog.h"
#include "dialog/PrintJob.h"
#include "dialog/SettingsFile.h"
#include "dialog/UserActions.h"
#include "host/foundation/NSBundle.h"
#include "host/foundation/NSLog.h"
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

int Finish(const HostStatus& status) {
  if (!status.ok()) std::cerr << "pdehost: " << status.message << "\n";
  return static_cast<int>(status.exit);
}

HostStatus Run(const HostOptions& options, std::string* output) {
  if (!options.printFile.empty()) {
    HostStatus status = CheckDocument(options.printFile);
    if (!status.ok()) return status;
  }
  PPDHandle ppd;
  HostStatus status = OpenDialogPPD(options.ppdPath, options.queue, &ppd);
  if (!status.ok()) return status;

  Owned<PMPrintSettings> settings = PMHostCreatePrintSettings();
  if (!options.settingsIn.empty()) {
    status = LoadPrintSettings(options.settingsIn, &settings);
    if (!status.ok()) return status;
  }

  PrintDialog dialog(std::move(ppd), std::move(settings), options.printerID);
  const DialogExplainer explainer(dialog.ppd());
  // Opening the dialog may move stored choices too: it is the first action.
  ChoiceMoves moves;
  moves.WillAct(dialog, "");
  status = dialog.LoadPanels(options.pluginDir);
  if (status.ok())
    status = ApplyActions(dialog, options.actions,
                          [&](const std::string& option) { moves.WillAct(dialog, option); });
  if (!status.ok()) return status;

  // The user looks at each panel in turn, then prints.
  ordered_json state;
  state["ppd"] = options.queue.empty() ? options.ppdPath : options.queue;
  if (!options.queue.empty()) {
    state["queue"] = options.queue;
    state["server"] = PrintServerName();
  }
  state["printer"] = options.printerID ? ordered_json(*options.printerID) : ordered_json();
  state["panels"] = ordered_json::array();
  ordered_json mismatches = ordered_json::array();
  for (DialogPanel& panel : dialog.panels()) {
    ordered_json description = ShowAndDescribePanel(panel);
    AddExplanationToPanel(explainer.Explain(dialog, panel), &description, &mismatches);
    state["panels"].push_back(std::move(description));
  }
  state["moves"] = DescribeMoves(moves.Moves(dialog, explainer), &mismatches);
  state["mismatches"] = std::move(mismatches);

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
    status = SubmitJob(options.queue, options.printFile, jobOptions, &jobID);
    if (!status.ok()) return status;
    state["jobID"] = jobID;
  }
  if (!options.settingsOut.empty()) {
    for (DialogPanel& panel : dialog.panels()) panel.panel->saveValuesAndReturnError(nullptr);
    status = SavePrintSettings(dialog.settings(), options.settingsOut);
    // A job already sent cannot be taken back: the user learns its ID all
    // the same, and that only the save failed.
    if (!status.ok() && jobID == 0) return status;
    if (!status.ok())
      status.message +=
          " (job " + std::to_string(jobID) + " was sent to queue " + options.queue + ")";
  }

  state["printSettings"] = DescribePrintSettings(dialog.settings());
  if (options.printStep) {
    ordered_json& job = state["jobOptions"] = ordered_json::object();
    for (const auto& [name, value] : jobOptions) job[name] = value;
  }
  *output = options.json ? state.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n"
                         : RenderTextView(state, {.keywords = options.keywords});
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file size limit fails with EFBIG and is reported,
  // rather than ending the program before it can say what it did.
  std::signal(SIGXFSZ, SIG_IGN);
  HostOptions options;
  bool exitNow = false;
  HostStatus status = ParseHostOptions(argc, argv, &options, &exitNow);
  if (exitNow) {
    if (status.ok()) std::cout << status.message;
    return Finish(status);
  }
  // The language must be settled before libcups is first asked anything.
  SetPPDLanguage(options.language);
  if (!options.language.empty())
    NSBundle::setCurrentLanguage(CFStringCreateWithUTF8(options.language));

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

#include "pdedialog/DialogSession.h"

#include <iostream>

#include "dialog/opening/DialogPPD.h"
#include "dialog/job/PrintJob.h"
#include "dialog/cups/SavedOptions.h"
#include "dialog/settings/SettingsFile.h"
#include "dialog/opening/UserActions.h"
#include "dialog/settings/UserSettings.h"
#include "pdedialog/TestPage.h"

DialogStatus OpenDialogSession(const WindowOptions& options, DialogSession* session,
                             PMPrintSettings carried) {
  if (!options.document.empty()) {
    DialogStatus status = CheckDocument(options.document);
    if (!status.ok()) return status;
  }
  PPDHandle ppd;
  DialogStatus status = options.queue.empty()
                          ? OpenDialogPPD(options.ppdPath, "", &ppd)
                          : OpenDestinationPPD(options.queue, &ppd, &session->destination);
  if (!status.ok()) return status;

  session->settingsPath =
      options.settingsPath.empty() ? UserPrintSettingsPath() : options.settingsPath;
  Owned<PMPrintSettings> settings = PMHostCreatePrintSettings();
  if (carried)
    settings = PMHostCreatePrintSettingsWithDictionary(PMHostPrintSettingsGetDictionary(carried));
  else if (!session->settingsPath.empty())
    status = LoadPrintSettings(session->settingsPath, &settings);
  // The user's own file is the window's to keep: one that cannot be read
  // must not lock the user out of the window.
  if (!status.ok() && options.settingsPath.empty()) {
    std::cerr << "pdedialog: warning: " << status.message
              << "; starting with empty print settings\n";
    session->settingsWarning = status.message;
    settings = PMHostCreatePrintSettings();
    status = DialogStatus::Success();
  }
  if (!status.ok()) return status;

  // A destination is its own printer, each instance too, with its own ticket.
  const DestinationName& queue = session->destination.destination;
  std::optional<std::string> printerID = options.printerID;
  if (printerID && !queue.name.empty()) printerID = queue.id();
  bool fromSavedOptions =
      !queue.name.empty() && (!printerID || !TicketHoldsChoices(settings, *printerID));

  session->ppdPath = options.ppdPath;
  session->queue = queue.name;
  session->document = options.document;
  session->dialog = std::make_unique<PrintDialog>(std::move(ppd), std::move(settings), printerID);
  // Opening the dialog may move stored choices too: it is the first action.
  session->startMoves.WillAct(*session->dialog, "");
  status = session->dialog->LoadPanels(options.pluginDir);
  DialogActions savedActions;
  if (status.ok() && fromSavedOptions) {
    std::vector<std::string> ignored;
    savedActions =
        SavedOptionActions(session->dialog->ppd(), session->destination.options, &ignored);
    for (const std::string& line : ignored) std::cerr << "pdedialog: " << line << "\n";
  }
  if (status.ok())
    status =
        ApplyStartingActions(*session->dialog, savedActions, options.actions, &session->startMoves);
  return status;
}

std::string PrintDestination(const DialogSession& session) {
  if (!session.queue.empty()) return session.queue;
  const auto& printer = session.dialog->printerID();
  return !session.document.empty() && printer ? *printer : "";
}

DialogStatus PrintSession(DialogSession& session, int copies, int* jobID) {
  std::string destination = PrintDestination(session);
  if (destination.empty()) return DialogStatus::Refused("there is no printer to print on");
  PrintDialog& dialog = *session.dialog;
  RunPrintStep(dialog);
  // A stored choice the PPD lacks stays out of the job; say which, as
  // pdehost does, since the window closes once the job is sent.
  std::vector<std::string> warnings;
  JobOptions options = WithSavedOptions(dialog.ppd(), session.destination.options,
                                        CollectJobOptions(dialog, &warnings));
  for (const std::string& warning : warnings)
    std::cerr << "pdedialog: warning: " << warning << "\n";
  // The General tab decides the copies, whatever the destination saved.
  std::erase_if(options, [](const auto& option) { return option.first == "copies"; });
  if (copies > 1) options.emplace_back("copies", std::to_string(copies));
  if (!session.document.empty()) return SubmitJob(destination, session.document, options, jobID);

  TestPage page;
  DialogStatus status = page.Write(destination);
  if (status.ok()) status = SubmitJob(destination, page.path(), options, jobID);
  return status;
}

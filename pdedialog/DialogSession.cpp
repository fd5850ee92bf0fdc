/*
 * Opens the print dialog for a window and later turns its state into a print job.
 * OpenDialogSession fills the session with the dialog, the destination and the settings path;
 * PrintSession draws on them to gather the options, check them against the PPD and submit the
 * document or a test page. PrintSession uses the dialog pointer without a test, so it needs a
 * session whose opening succeeded.
 */
#include "pdedialog/DialogSession.h"

#include <iostream>

#include "dialog/cups/SavedOptions.h"
#include "dialog/job/PrintJob.h"
#include "dialog/opening/OpenDialog.h"
#include "dialog/options/JobConflicts.h"
#include "dialog/settings/SettingsFile.h"
#include "dialog/settings/UserSettings.h"
#include "pdedialog/TestPage.h"

DialogStatus OpenDialogSession(const WindowOptions& options, DialogSession* session,
                               PMPrintSettings carried) {
  session->settingsPath =
      options.settingsPath.empty() ? UserPrintSettingsPath() : options.settingsPath;
  auto readSettings = [&](const Destination&, Owned<PMPrintSettings>* settings) {
    // Carried settings take precedence: the settings file is not read at all, so it cannot cause a
    // warning or a failure here.
    if (carried) {
      *settings =
          PMHostCreatePrintSettingsWithDictionary(PMHostPrintSettingsGetDictionary(carried));
      return DialogStatus::Success();
    }
    if (session->settingsPath.empty()) return DialogStatus::Success();
    DialogStatus status = LoadPrintSettings(session->settingsPath, settings);
    // The user's own file is the window's to keep: one that cannot be read
    // must not lock the user out of the window.
    if (!status.ok() && options.settingsPath.empty()) {
      std::cerr << "pdedialog: warning: " << status.message
                << "; starting with empty print settings\n";
      session->settingsWarning = status.message;
      *settings = PMHostCreatePrintSettings();
      return DialogStatus::Success();
    }
    // A failure to load a file named in the options reaches this point and is passed on instead of
    // being replaced by empty settings.
    return status;
  };
  DialogRequest request{options.ppdPath,   options.queue,     options.document,
                        options.printerID, options.pluginDir, options.actions};
  OpenedDialog opened;
  DialogStatus status = OpenPrintDialog(request, readSettings, &opened);
  for (const std::string& line : opened.ignoredSavedOptions)
    std::cerr << "pdedialog: " << line << "\n";
  // These fields are filled even when opening failed, so the caller must look at the status first.
  // The queue name is copied before the destination is moved from.
  session->ppdPath = options.ppdPath;
  session->queue = opened.destination.destination.name;
  session->document = options.document;
  session->destination = std::move(opened.destination);
  session->dialog = std::move(opened.dialog);
  session->startMoves = std::move(opened.moves);
  return status;
}

std::string PrintDestination(const DialogSession& session) {
  // The queue wins over the printer ID, which serves only when there is a document; a test page
  // without a queue gets an empty destination and is refused.
  if (!session.queue.empty()) return session.queue;
  const auto& printer = session.dialog->printerID();
  return !session.document.empty() && printer ? *printer : "";
}

DialogStatus PrintSession(DialogSession& session, int copies, int* jobID) {
  std::string destination = PrintDestination(session);
  if (destination.empty()) return DialogStatus::Refused("there is no printer to print on");
  PrintDialog& dialog = *session.dialog;
  // This step comes before the options are collected, so they are taken from the dialog as the
  // step leaves it.
  RunPrintStep(dialog);
  // A stored choice the PPD lacks stays out of the job; say which, as
  // pdehost does, since the window closes once the job is sent.
  std::vector<std::string> warnings;
  JobOptions options = WithSavedOptions(dialog.ppd(), session.destination.options,
                                        CollectJobOptions(dialog, &warnings));
  for (const std::string& warning : warnings)
    std::cerr << "pdedialog: warning: " << warning << "\n";
  // No job the PPD forbids.
  DialogStatus allowed = CheckJobConflicts(dialog.ppd(), options);
  if (!allowed.ok()) return allowed;
  // The General tab decides the copies, whatever the destination saved.
  std::erase_if(options, [](const auto& option) { return option.first == "copies"; });
  // One copy is sent as no option at all: with a saved count of 3 and 1 chosen here, the job
  // carries no "copies".
  if (copies > 1) options.emplace_back("copies", std::to_string(copies));
  if (!session.document.empty()) return SubmitJob(destination, session.document, options, jobID);

  TestPage page;
  DialogStatus status = page.Write(destination);
  // If the page cannot be written, nothing is submitted and the write's status is returned. The
  // page object stays alive through the submission, which uses its path.
  if (status.ok()) status = SubmitJob(destination, page.path(), options, jobID, kTestPageTitle);
  return status;
}

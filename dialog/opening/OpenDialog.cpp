#include "dialog/opening/OpenDialog.h"

#include "dialog/cups/SavedOptions.h"
#include "dialog/job/PrintJob.h"
#include "dialog/opening/DialogPPD.h"
#include "dialog/options/HostChoices.h"

DialogStatus OpenPrintDialog(const DialogRequest& request, const SettingsReader& readSettings,
                             OpenedDialog* opened) {
  if (!request.document.empty()) {
    DialogStatus status = CheckDocument(request.document);
    if (!status.ok()) return status;
  }
  PPDHandle ppd;
  DialogStatus status = request.queue.empty()
                            ? OpenDialogPPD(request.ppdPath, "", &ppd)
                            : OpenDestinationPPD(request.queue, &ppd, &opened->destination);
  if (!status.ok()) return status;

  Owned<PMPrintSettings> settings = PMHostCreatePrintSettings();
  status = readSettings(opened->destination, &settings);
  if (!status.ok()) return status;

  // A destination is its own printer, each instance too, with its own ticket.
  const DestinationName& queue = opened->destination.destination;
  std::optional<std::string> printerID = request.printerID;
  if (printerID && !queue.name.empty()) printerID = queue.id();
  // A queue that the ticket does not know yet starts from its saved options.
  bool fromSavedOptions =
      !queue.name.empty() && (!printerID || !TicketHoldsChoices(settings, *printerID));

  opened->dialog = std::make_unique<PrintDialog>(std::move(ppd), std::move(settings), printerID);
  PrintDialog& dialog = *opened->dialog;
  StartHostOptions(dialog, opened->destination.options);
  // Opening the dialog may move stored choices too: it is the first action,
  // and relaying the saved options is part of it.
  opened->moves.WillAct(dialog, "");
  status = dialog.LoadPanels(request.pluginDir);
  if (!status.ok()) return status;
  DialogActions savedActions;
  if (fromSavedOptions)
    savedActions =
        SavedOptionActions(dialog.ppd(), opened->destination.options, &opened->ignoredSavedOptions);
  return ApplyStartingActions(dialog, savedActions, request.actions, &opened->moves);
}

// Opening a print dialog, the same steps for every front end: the document
// is checked, the PPD opened (a file, or a CUPS destination with its saved
// options), the print settings read, the panels loaded, and the starting
// actions applied: the destination's saved options first when the job
// ticket does not know the queue yet, then the front end's own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialog/cups/Destinations.h"
#include "dialog/explain/ChoiceMoves.h"
#include "dialog/opening/DialogStatus.h"
#include "dialog/opening/PrintDialog.h"
#include "dialog/opening/UserActions.h"

// What a front end asks to open.
struct DialogRequest {
  std::string ppdPath;                   // a PPD file, used when there is no queue
  std::string queue;                     // NAME[/INSTANCE] of a CUPS destination, or empty
  std::string document;                  // what will be printed; empty: none
  std::optional<std::string> printerID;  // the current printer; a queue names its own
  std::string pluginDir;
  DialogActions actions;  // the front end's starting actions
};

// The open dialog and what opening it did.
struct OpenedDialog {
  std::unique_ptr<PrintDialog> dialog;
  Destination destination;  // empty name with a PPD file
  ChoiceMoves moves;        // the choices the last starting action moved
  // The destination's saved options that the PPD cannot take, one line each.
  std::vector<std::string> ignoredSavedOptions;
};

// Reads the print settings once the destination is known, by the front
// end's own rule (a file named on its command line, the user's own file, a
// copy carried over from the dialog before). A refusal stops the opening.
using SettingsReader =
    std::function<DialogStatus(const Destination& destination, Owned<PMPrintSettings>* settings)>;

DialogStatus OpenPrintDialog(const DialogRequest& request, const SettingsReader& readSettings,
                             OpenedDialog* opened);

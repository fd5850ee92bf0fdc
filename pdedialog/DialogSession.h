// What the window shows and acts on: the print dialog with its panels loaded
// and the starting actions applied, where its print settings are kept and
// where Print sends what.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialog/cups/Destinations.h"
#include "dialog/explain/ChoiceMoves.h"
#include "dialog/opening/DialogStatus.h"
#include "dialog/opening/PrintDialog.h"
#include "pdedialog/WindowOptions.h"

struct DialogSession {
  std::unique_ptr<PrintDialog> dialog;
  std::string ppdPath;       // the PPD file given, open when there is no queue; or empty
  std::string queue;         // the open queue; empty with the PPD file
  Destination destination;   // the queue or its instance, with its saved options
  std::string document;      // empty: Print sends a test page
  std::string settingsPath;  // empty: the user has no preferences folder
  ChoiceMoves startMoves;    // since the last starting action, for the window to report
  // Why the user's own settings file could not be read, so that the window
  // started with empty print settings; empty when it was read.
  std::string settingsWarning;
  // The destination's saved options that the dialog's own saved choices
  // (its job ticket, read with the settings) override.
  std::vector<std::string> ticketOverrides;
};

// Opens the PPD (file or queue), reads the print settings (the user's
// unless the options name a file; `carried` instead when given), loads the
// panels and applies the starting actions. A settings file named in the
// options that cannot be read is refused; the user's own is only warned
// about (stderr and `settingsWarning`) and the window starts with empty
// settings, which Save writes over it. A destination that the job
// ticket does not know yet starts from its saved options. A document that
// cannot be read is refused first.
DialogStatus OpenDialogSession(const WindowOptions& options, DialogSession* session,
                               PMPrintSettings carried = nullptr);

// Where Print sends the job: the queue, else the current printer when there
// is a document; empty when there is nothing to print on.
std::string PrintDestination(const DialogSession& session);

// The print step, then the job to CUPS: the document, or a one-page test
// page when there is none, with the job's options and `copies`. `jobID`
// receives the server's job ID.
DialogStatus PrintSession(DialogSession& session, int copies, int* jobID);

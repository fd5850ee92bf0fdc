// What the window shows and acts on: the print dialog with its panels loaded
// and the starting actions applied, where its print settings are kept and
// where Print sends what.
#pragma once

#include <memory>
#include <string>

#include "dialog/HostStatus.h"
#include "dialog/PrintDialog.h"
#include "pdedialog/WindowOptions.h"

struct DialogSession {
  std::unique_ptr<PrintDialog> dialog;
  std::string ppdPath;       // empty with a queue
  std::string queue;         // empty with a PPD file
  std::string document;      // empty: Print sends a test page
  std::string settingsPath;  // empty: the user has no preferences folder
};

// Opens the PPD (file or queue), reads the print settings (the user's
// unless the options name a file), loads the panels and applies the
// starting actions. A document that cannot be read is refused first.
HostStatus OpenDialogSession(const WindowOptions& options, DialogSession* session);

// Where Print sends the job: the queue, else the current printer when there
// is a document; empty when there is nothing to print on.
std::string PrintDestination(const DialogSession& session);

// The print step, then the job to CUPS: the document, or a one-page test
// page when there is none, with the job's options and `copies`. `jobID`
// receives the server's job ID.
HostStatus PrintSession(DialogSession& session, int copies, int* jobID);

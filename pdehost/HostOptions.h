// The command line of the panel host program.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialog/opening/DialogStatus.h"
#include "dialog/opening/UserActions.h"

struct HostOptions {
  std::string ppdPath;                   // a PPD file; empty with a queue
  std::string queue;                     // a CUPS queue whose PPD the server hands out
  std::optional<std::string> printerID;  // the current printer; unset: none
  std::string pluginDir;
  std::string settingsIn;
  std::string settingsOut;
  DialogActions actions;  // in command-line order
  std::string language;
  bool printStep = false;       // --options or --print
  bool allowConflicts = false;  // print a job whose options the PPD forbids together
  std::string printFile;
  bool json = false;
  bool keywords = false;      // the text view shows option and choice keywords
  bool listQueues = false;    // list the CUPS destinations instead
  bool saveDefaults = false;  // the job's options become the destination's lpoptions
  std::string savePreset;     // ... or those of this instance of the queue
  std::string removePreset;   // remove this instance of the queue instead
  std::string previewImage;   // write the preview's first sheet here (PNG)
  bool previewJSON = false;   // show the preview's geometry instead of the panels
  int previewPages = 1;       // the document's pages in the preview
};

// Parses argv into `options`, filling in the defaults. Usage errors are
// refusals; --help answers with a success status and a non-empty message
// that goes to stdout. `exitNow` is set when the program should stop.
DialogStatus ParseHostOptions(int argc, char** argv, HostOptions* options, bool* exitNow);

// The command line of the print dialog window.
#pragma once

#include <optional>
#include <string>

#include "dialog/opening/DialogStatus.h"
#include "dialog/opening/UserActions.h"

struct WindowOptions {
  std::string ppdPath;                   // a PPD file; empty with a queue
  std::string queue;                     // a CUPS queue whose PPD the server hands out
  std::optional<std::string> printerID;  // the current printer
  std::string pluginDir;
  std::string settingsPath;  // read at start, written by Save; empty: the user's
  std::string language;
  DialogActions actions;      // applied before the window shows
  std::string document;       // what Print sends; empty: a test page
  std::string screenshotDir;  // render every tab here and exit
};

// Parses argv into `options`, filling in the defaults. Usage errors are
// refusals; --help answers with a success status and the help text as the
// message. `exitNow` is set when the program should stop.
DialogStatus ParseWindowOptions(int argc, char** argv, WindowOptions* options, bool* exitNow);

#include "pdedialog/WindowOptions.h"

#include <CLI/CLI.hpp>
#include <utility>
#include <vector>

#include "dialog/opening/CommandLine.h"
#include "dialog/opening/InstallPaths.h"
#include "dialog/opening/TwoSided.h"

DialogStatus ParseWindowOptions(int argc, char** argv, WindowOptions* options, bool* exitNow) {
  *exitNow = true;  // until the whole command line is understood
  CLI::App app{"The print dialog window for a PPD file or a CUPS queue."};
  app.name("pdedialog");

  std::string printerID;
  std::vector<std::string> sets;
  app.add_option("PPD", options->ppdPath,
                 "PPD file (.ppd or .ppd.gz); default: the sample PPD, none with --queue");
  app.add_option("FILE", options->document, "the document that Print sends; default: a test page");
  auto* queue =
      app.add_option("--queue", options->queue, "take the PPD of this CUPS queue and print to it");
  auto* printer = app.add_option("--printer", printerID,
                                 "current printer ID (default: the PPD file's base name)");
  app.add_option("--plugins", options->pluginDir, "plug-in folder");
  app.add_option("--settings", options->settingsPath,
                 "read the print settings from this file, and Save there "
                 "(default: the user's, in the preferences folder)");
  app.add_option("--set", sets, "choose CHOICE in the control KEY before the window shows")
      ->type_name("KEY=CHOICE")
      ->allow_extra_args(false);
  app.add_option("--duplex", options->actions.duplex, "the two-sided setting to start with")
      ->check(CLI::IsMember(TwoSidedWords()));
  app.add_option("--paper", options->actions.paper, "the paper to start with, by PageSize choice");
  app.add_option("--lang", options->language, "language of the window, the panels and the PPD");
  app.add_option("--screenshot", options->screenshotDir,
                 "render every tab to DIR/<tab>.png without a display, then exit")
      ->type_name("DIR");
  queue->excludes(printer);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return {DialogExit::kSuccess, app.help()};
  } catch (const CLI::ParseError& error) {
    return DialogStatus::Refused(error.what());
  }

  // With a queue there is no PPD file: a single word is the document.
  if (!options->queue.empty() && !options->ppdPath.empty()) {
    if (!options->document.empty())
      return DialogStatus::Refused("give either a PPD file or --queue, not both");
    options->document = std::exchange(options->ppdPath, "");
  }
  if (options->queue.empty() && options->ppdPath.empty()) options->ppdPath = DefaultPPDPath();
  if (options->pluginDir.empty()) options->pluginDir = DefaultPluginDir();

  options->printerID = DefaultPrinterID(printerID, options->queue, options->ppdPath);

  DialogStatus status = SplitKeyChoices("--set", sets, &options->actions.sets);
  *exitNow = !status.ok();
  return status;
}

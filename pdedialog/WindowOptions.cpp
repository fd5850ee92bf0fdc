/*
 * Turns the command line into a filled-in WindowOptions. CLI11 writes most values straight into
 * the struct; then the positional words are sorted out again, since the first may be a document
 * instead of a PPD file, and only after that are the defaults derived, because they depend on
 * whether a queue or a PPD path is left. A document given alone makes it ask for the default
 * destination. The exit flag stays set on every early return and is cleared only when the last
 * step, splitting the --set pairs, succeeds.
 */
#include "pdedialog/WindowOptions.h"

#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <utility>
#include <vector>

#include "dialog/cups/Destinations.h"
#include "dialog/opening/CommandLine.h"
#include "dialog/opening/InstallPaths.h"
#include "dialog/opening/TwoSided.h"

namespace {

// A PDF or PostScript document by its first bytes, as a file manager that
// offers "Open with" judges it. Only a regular file is read: opening a
// pipe would wait for a writer.
bool IsPrintableDocument(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  std::ifstream in(path, std::ios::binary);
  char start[5] = {};
  in.read(start, sizeof(start));
  // Only the bytes really read are compared: a file shorter than five bytes can still match "%!",
  // and an empty one matches nothing.
  const std::string magic(start, static_cast<size_t>(in.gcount()));
  return magic == "%PDF-" || magic.starts_with("%!");
}

// The destination that lp prints on without -d.
DialogStatus DefaultDestination(const std::string& document, std::string* out) {
  // Takes the first entry marked as default. `out` is written only on success; a failed listing is
  // passed on as it is.
  std::vector<DestinationEntry> entries;
  DialogStatus status = ListDestinations(&entries);
  if (!status.ok()) return status;
  for (const DestinationEntry& entry : entries)
    if (entry.isDefault) {
      *out = entry.destination.id();
      return DialogStatus::Success();
    }
  return DialogStatus::Refused("no default printer to print " + document +
                               " on: give --queue NAME, or set one with lpoptions -d NAME");
}

}  // namespace

DialogStatus ParseWindowOptions(int argc, char** argv, WindowOptions* options, bool* exitNow) {
  *exitNow = true;  // until the whole command line is understood
  CLI::App app{"The print dialog window for a PPD file or a CUPS queue."};
  app.name("pdedialog");

  std::string printerID;
  std::vector<std::string> sets;
  // Positional words fill in this order, so a single word lands in `ppdPath` whatever it is; the
  // steps after parsing move it if needed.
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
  // May be repeated, with one value each time: in `--set A=B job.pdf` the last word stays a
  // positional one instead of becoming a second pair.
  app.add_option("--set", sets, "choose CHOICE in the control KEY before the window shows")
      ->type_name("KEY=CHOICE")
      ->allow_extra_args(false);
  app.add_option("--duplex", options->actions.duplex, "the two-sided setting to start with")
      ->check(CLI::IsMember(TwoSidedWords()));
  app.add_option("--paper", options->actions.paper, "the paper to start with, by PageSize choice");
  app.add_option("--lang", options->language, "language of the window, the panels and the PPD");
  app.add_option("--screenshot", options->screenshotDir,
                 "render every tab to DIR/<tab>.png and the preview to DIR/Preview.png "
                 "without a display, then exit")
      ->type_name("DIR");
  // Giving both is a parse error, refused below like any other.
  queue->excludes(printer);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp derives from ParseError, so it has to be caught first, or --help would end as a
    // refusal.
    return {DialogExit::kSuccess, app.help()};
  } catch (const CLI::ParseError& error) {
    return DialogStatus::Refused(error.what());
  }

  // With a queue there is no PPD file: a single word is the document.
  if (!options->queue.empty() && !options->ppdPath.empty()) {
    if (!options->document.empty())
      return DialogStatus::Refused("give either a PPD file or --queue, not both");
    // `--queue Q report.pdf` arrives with "report.pdf" as the PPD path; it becomes the document
    // and the path is left empty.
    options->document = std::exchange(options->ppdPath, "");
  }
  // A single word that is a document, as "Open with" gives it, prints on
  // the default destination.
  if (options->queue.empty() && options->document.empty() &&
      IsPrintableDocument(options->ppdPath)) {
    // The path is emptied so that the queue found next is the one source of the PPD, and the
    // sample PPD is not filled in below.
    options->document = std::exchange(options->ppdPath, "");
    DialogStatus status = DefaultDestination(options->document, &options->queue);
    if (!status.ok()) return status;
  }
  if (options->queue.empty() && options->ppdPath.empty()) options->ppdPath = DefaultPPDPath();
  if (options->pluginDir.empty()) options->pluginDir = DefaultPluginDir();

  // Has to follow the steps above, which may still change the queue and the PPD path it is given.
  options->printerID = DefaultPrinterID(printerID, options->queue, options->ppdPath);

  DialogStatus status = SplitKeyChoices("--set", sets, &options->actions.sets);
  *exitNow = !status.ok();
  return status;
}

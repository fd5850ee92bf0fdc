/*
 * Turns argv into a HostOptions in three stages. Each option is first bound to a field or a local
 * and given its checks and relations, then one parse call fills them all. After that come the
 * steps that need several options at once: the defaults, the print step, the printer ID and the
 * splitting of KEY=CHOICE words. The first problem ends the work with a refusal, and the caller is
 * told to stop unless every stage succeeds.
 */
#include "pdehost/HostOptions.h"

#include <CLI/CLI.hpp>

#include "dialog/cups/Destinations.h"
#include "dialog/opening/CommandLine.h"
#include "dialog/opening/InstallPaths.h"
#include "dialog/opening/TwoSided.h"

namespace {

// An empty word where a name is needed would otherwise quietly mean the
// default (--queue "") or nothing at all (--save "").
const CLI::Validator kNonEmpty(
    [](const std::string& value) {
      // CLI11 takes the returned string as the error message, and an empty one as acceptance.
      return value.empty() ? std::string("an empty value names nothing") : std::string();
    },
    "");

}  // namespace

// Pass a freshly constructed HostOptions: an option missing from the command line leaves its field
// as it was, which is how previewPages stays 1. After a refusal the fields may be partly filled.
DialogStatus ParseHostOptions(int argc, char** argv, HostOptions* options, bool* exitNow) {
  *exitNow = true;  // until the whole command line is understood
  CLI::App app{"Shows the print dialog's panels for a PPD file or a CUPS queue."};
  app.name("pdehost");

  // These locals hold raw words that become fields only after the parse. CLI11 keeps references to
  // them, so they must outlive the parse call.
  std::string printerID;
  bool noPrinter = false;
  bool showOptions = false;
  std::vector<std::string> sets, hostOptions;

  app.add_option("PPD", options->ppdPath, "PPD file (.ppd or .ppd.gz); default: the sample PPD")
      ->check(kNonEmpty);
  auto* queue =
      app.add_option("--queue", options->queue, "take the PPD of this CUPS queue and print to it")
          ->check(kNonEmpty);
  auto* printer = app.add_option("--printer", printerID,
                                 "current printer ID (default: the PPD file's base name)");
  auto* none = app.add_flag("--no-printer", noPrinter, "the session has no current printer");
  app.add_option("--plugins", options->pluginDir, "plug-in folder")->check(kNonEmpty);
  app.add_option("--settings", options->settingsIn, "read the print settings from this file")
      ->check(kNonEmpty);
  app.add_option("--save", options->settingsOut, "write the print settings to this file")
      ->check(kNonEmpty);
  // An option bound to a vector would otherwise take all the plain words after it, so "--set A=B
  // x.ppd" would swallow the PPD path. Each --set takes one word, and repeated ones add up in the
  // order given.
  app.add_option("--set", sets, "choose CHOICE in the control KEY, as a user does")
      ->type_name("KEY=CHOICE")
      ->allow_extra_args(false);
  app.add_option("--host-option", hostOptions, "the host changed PPD option KEY to CHOICE")
      ->type_name("KEY=CHOICE")
      ->allow_extra_args(false);
  app.add_option("--duplex", options->actions.duplex, "the host's two-sided setting")
      ->check(CLI::IsMember(TwoSidedWords()));
  app.add_option("--paper", options->actions.paper, "the document paper, by PageSize choice");
  GeneralChoices& general = options->actions.general;
  app.add_option("--copies", general.copies, "the number of copies")->type_name("N");
  app.add_flag("--collate", general.collate, "collate the copies");
  app.add_option("--pages", general.pageRanges, "print only these pages, such as 1-3,7")
      ->type_name("RANGES");
  app.add_option("--orientation", general.orientation,
                 "portrait, landscape, reverse-landscape or reverse-portrait")
      ->type_name("NAME");
  app.add_option("--number-up", general.numberUp, "pages per sheet: 1, 2, 4, 6, 9 or 16")
      ->type_name("N");
  app.add_option("--number-up-layout", general.numberUpLayout,
                 "the order of the pages on a sheet: lrtb, lrbt, rltb, rlbt, tblr, tbrl, btlr "
                 "or btrl")
      ->type_name("ORDER");
  app.add_flag("--allow-conflicts", options->allowConflicts,
               "print even when the job's options conflict, with a warning");
  app.add_flag("--restore", options->actions.restore,
               "restore every panel's values after the actions");
  app.add_option("--lang", options->language, "language of the panels and the PPD's texts");
  app.add_flag("--options", showOptions, "run the print step and show the job's options");
  auto* print =
      app.add_option("--print", options->printFile, "run the print step and print this file")
          ->check(kNonEmpty);
  auto* json = app.add_flag("--json", options->json, "print the state as JSON");
  app.add_flag("--keywords", options->keywords,
               "show the option and choice keywords that --set takes in the text view")
      ->excludes(json);
  auto* list = app.add_flag("--list-queues", options->listQueues,
                            "list the CUPS destinations: name, instance, default, make and model");
  auto* saveDefaults =
      app.add_flag("--save-defaults", options->saveDefaults,
                   "run the print step and save the job's options in lpoptions for the queue");
  auto* savePreset =
      app.add_option("--save-preset", options->savePreset,
                     "run the print step and save the job's options as the instance QUEUE/NAME")
          ->type_name("NAME")
          ->check(kNonEmpty);
  auto* removePreset =
      app.add_option("--remove-preset", options->removePreset,
                     "remove the instance QUEUE/NAME from lpoptions, and do nothing else")
          ->type_name("NAME")
          ->check(kNonEmpty);
  app.add_option("--preview", options->previewImage,
                 "write the preview of the first sheet to this PNG file")
      ->type_name("FILE.png")
      ->check(kNonEmpty);
  auto* previewJSON = app.add_flag("--preview-json", options->previewJSON,
                                   "show the preview's sheets, pages and marks as JSON");
  app.add_option("--preview-pages", options->previewPages,
                 "the number of pages of the document in the preview (default 1)")
      ->check(CLI::Range(1, 100000));

  // Relations are checked during the parse, so they must be declared before it. An exclusion works
  // in both directions and is stated once.
  previewJSON->excludes(json);
  queue->excludes(printer);
  none->excludes(printer);
  // A need works in one direction only: --print is refused without --queue, while --queue may
  // stand alone.
  print->needs(queue);
  for (auto* save : {saveDefaults, savePreset, removePreset}) save->needs(queue);
  saveDefaults->excludes(savePreset);
  removePreset->excludes(print)->excludes(saveDefaults)->excludes(savePreset);
  // The saving and removing options need --queue, so barring it here keeps them from being
  // combined with --list-queues too.
  list->excludes(queue)->excludes(print);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp derives from ParseError, so it must be caught first, or --help would be refused
    // as a usage error. exitNow is still true here.
    return {DialogExit::kSuccess, app.help()};
  } catch (const CLI::ParseError& error) {
    // Unknown options, failed checks and broken relations all arrive here.
    return DialogStatus::Refused(error.what());
  }

  if (!options->queue.empty() && !options->ppdPath.empty())
    return DialogStatus::Refused("give either a PPD file or --queue, not both");
  // With a queue the path stays empty. The default must be in place before the printer ID below is
  // worked out from it.
  if (options->queue.empty() && options->ppdPath.empty()) options->ppdPath = DefaultPPDPath();
  if (options->pluginDir.empty()) options->pluginDir = DefaultPluginDir();
  // Printing and saving both work on the job's options, so either turns the step on without
  // --options: "--queue q --save-preset draft" is enough. --remove-preset does not.
  options->printStep = showOptions || !options->printFile.empty() || options->saveDefaults ||
                       !options->savePreset.empty();

  // An empty --printer is not refused; it reaches DefaultPrinterID just as a missing one does.
  if (noPrinter)
    options->printerID.reset();
  else
    options->printerID = DefaultPrinterID(printerID, options->queue, options->ppdPath);

  // From here each check runs only while the status is good, so a later one cannot replace the
  // first message.
  DialogStatus status = SplitKeyChoices("--set", sets, &options->actions.sets);
  if (status.ok() && !options->savePreset.empty())
    status = CheckInstanceName(options->savePreset, "--save-preset " + options->savePreset);
  if (status.ok() && !options->removePreset.empty())
    status = CheckInstanceName(options->removePreset, "--remove-preset " + options->removePreset);
  if (status.ok())
    status = SplitKeyChoices("--host-option", hostOptions, &options->actions.hostOptions);
  *exitNow = !status.ok();
  // Only this path can clear exitNow; each earlier return leaves it set.
  return status;
}

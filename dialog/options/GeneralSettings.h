// The General tab's settings that are not PPD options: copies and, for a
// PPD without a Collate option, collation; page ranges; orientation; pages
// per sheet and their order. They live in the print settings (orientation in
// the page format) and go to the job as standard CUPS job options.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dialog/job/PrintJob.h"
#include "dialog/opening/DialogStatus.h"
#include "dialog/opening/PrintDialog.h"

struct GeneralSettings {
  int copies = 1;
  bool collate = false;    // the CUPS "collate" option; a PPD's Collate is its own
  std::string pageRanges;  // "1-3,7", ascending; empty: all pages
  PMOrientation orientation = kPMPortrait;
  int numberUp = 1;
  std::string numberUpLayout = "lrtb";
};

GeneralSettings ReadGeneralSettings(PrintDialog& dialog);

// Each setter refuses a value the option does not take, naming it; the
// refusal begins with `what` (the front end's name for the setting).
DialogStatus SetCopies(PrintDialog& dialog, int copies, const std::string& what = "copies");
// With a PPD that has Collate, collation is that option's choice ("True",
// "False"), chosen as the user chooses it (it may be greyed).
DialogStatus SetCollate(PrintDialog& dialog, bool collate, const std::string& what = "collate");
DialogStatus SetPageRanges(PrintDialog& dialog, const std::string& ranges,
                           const std::string& what = "pages");
DialogStatus SetOrientation(PrintDialog& dialog, const std::string& name,
                            const std::string& what = "orientation");
DialogStatus SetNumberUp(PrintDialog& dialog, int numberUp, const std::string& what = "number-up");
DialogStatus SetNumberUpLayout(PrintDialog& dialog, const std::string& layout,
                               const std::string& what = "number-up-layout");

// The values a dialog offers, in its order.
struct NamedOrientation {
  const char* name;  // "portrait", "landscape", "reverse-landscape", "reverse-portrait"
  PMOrientation code;
  int ipp;  // orientation-requested
};
const std::vector<NamedOrientation>& Orientations();
const std::vector<int>& NumberUpChoices();
const std::vector<std::string>& NumberUpLayouts();

// The settings as CUPS job options, each only when it differs from what a
// job without it gets: copies, collate, page-ranges, orientation-requested,
// number-up and number-up-layout.
void AddGeneralJobOptions(PrintDialog& dialog, JobOptions* options);

// What the front ends' command lines set before anything else.
struct GeneralChoices {
  std::optional<int> copies;
  bool collate = false;
  std::optional<std::string> pageRanges;
  std::string orientation;
  std::optional<int> numberUp;
  std::string numberUpLayout;
};
DialogStatus ApplyGeneralChoices(PrintDialog& dialog, const GeneralChoices& choices);

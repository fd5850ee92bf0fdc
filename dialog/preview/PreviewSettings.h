// What the preview needs to know of a job: the sheet's paper, how the
// document's pages go onto sheets, and the PPD's options of the job with
// their texts. It is read from the job's options as the dialog sends them
// (PPD options and CUPS options such as sides, number-up, page-ranges and
// orientation-requested) and from the PPD; an option the job does not name
// takes the printer's default (portrait, one page per side, every page).
#pragma once

#include <string>
#include <vector>

#include "dialog/job/PrintJob.h"
#include "host/print/cups_ppd.h"

enum class PreviewSides { kOneSided, kLongEdge, kShortEdge };

// A PPD option of the job with the PPD's (localized) texts.
struct ChosenOption {
  std::string option;
  std::string choice;
  std::string optionText;
  std::string choiceText;

  bool operator==(const ChosenOption&) const = default;
};

// A range of document pages, both ends included, 1-based.
struct PageRange {
  int first = 1;
  int last = 1;
};

struct PreviewSettings {
  double paperWidth = 612;  // the paper as fed, portrait, in points
  double paperLength = 792;
  // orientation-requested: 3 portrait, 4 landscape, 5 reverse landscape,
  // 6 reverse portrait.
  int orientation = 3;
  int numberUp = 1;
  std::string numberUpLayout = "lrtb";
  std::vector<PageRange> pageRanges;  // empty: every page
  PreviewSides sides = PreviewSides::kOneSided;
  // The job's PPD options that the preview places (IsPlacedOption), in job
  // order.
  std::vector<ChosenOption> choices;
  // The two-sided choice with the texts of the PPD's Duplex choice for it,
  // else the sides keyword.
  ChosenOption sidesChoice;

  bool landscape() const { return orientation == 4 || orientation == 5; }
};

// Whether ReadPreviewSettings reads a job option of that name: PageSize,
// the CUPS options above and the PPD options the preview places. Options
// it does not read change nothing in the settings.
bool PreviewReads(const std::string& name);

// Reads the settings from the job's options and the PPD. Values the preview
// cannot read (an unknown paper, "number-up=abc") keep the default.
PreviewSettings ReadPreviewSettings(ppd_file_t* ppd, const JobOptions& options);
// The same from the dialog's PPD, whose options the dialog finds for it
// (PrintDialog::FindOption): a reading at every change asks the PPD for
// the same few options each time.
PreviewSettings ReadPreviewSettings(PrintDialog& dialog, const JobOptions& options);

// "1-3,7,10-": the ranges of page-ranges; an open end runs to the last page.
// Empty for a value that is not a list of ranges.
std::vector<PageRange> ParsePageRanges(const std::string& value);

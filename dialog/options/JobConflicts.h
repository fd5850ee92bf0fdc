// The guard before a job is sent or saved: libcups checks the job's options
// against every constraint of the PPD, on the PPD marked with exactly them.
#pragma once

#include <string>
#include <vector>

#include "dialog/job/PrintJob.h"
#include "host/print/cups_ppd.h"

// Two choices of the job that the PPD forbids together, with its texts.
struct JobConflict {
  std::string option1, choice1, option2, choice2;
  std::string option1Text, choice1Text, option2Text, choice2Text;
};

// Every pair of the job's choices that conflict, each pair once, in the
// PPD's option order. The PPD is marked with its defaults and then the
// job's options, "sides" as the Duplex choice it stands for (marked by hand:
// cupsMarkOptions would map it too, but its PPD cache leaks); the host's own
// marks are back afterwards. `anyActive`, when given, receives whether any
// constraint of the PPD is active under the job's choices.
std::vector<JobConflict> FindJobConflicts(ppd_file_t* ppd, const JobOptions& options,
                                          bool* anyActive = nullptr);

// The conflicts among the choices in force (CurrentHostChoices, two-sided
// as the host's setting), for a dialog that shows them before any job: what
// FindJobConflicts finds, asked again only when a choice of an option in a
// constraint changed (see ConflictAnswers).
std::vector<JobConflict> FindCurrentConflicts(PrintDialog& dialog);

// Refused, naming every conflict, when the job's options have any: the
// guard before a job is sent or its options saved.
DialogStatus CheckJobConflicts(ppd_file_t* ppd, const JobOptions& options);

// "Paper Size: A5 conflicts with Two-Sided Printing: Long-Edge Binding", in
// the dialog's language; the conflicts of a job joined by "; ".
std::string ConflictSentence(const JobConflict& conflict);
std::string ConflictsSentence(const std::vector<JobConflict>& conflicts);

// The choices of the options that the host shows itself, and where they
// live: the document paper in the page format, two-sided in the host's
// duplex setting (the one the panels read), every other PPD option as a
// top-level entry of the print settings, which the job takes as it is.
#pragma once

#include <string>

#include "dialog/job/PrintJob.h"
#include "dialog/opening/DialogStatus.h"
#include "dialog/opening/PrintDialog.h"
#include "dialog/options/ChoicesInForce.h"

// The choice in force of an option the host shows: for PageSize the
// document paper, for Duplex the host's two-sided setting, else the job
// ticket's entry or else the print settings' entry when the option has that
// choice, else the PPD's marked or default choice. Empty when there is none.
std::string HostChoice(PrintDialog& dialog, ppd_option_t* option);

// The choice in force of every option, as libcups is to see it: the
// panels' choices, the installable options' settings and the host's own
// options' choices.
JobTicket CurrentHostChoices(PrintDialog& dialog);
// The same as job options, in the ticket's key order.
JobOptions CurrentHostOptions(PrintDialog& dialog);

// Makes `choice` the choice of the host's option `option`, where it lives,
// and tells the panels as the host tells them of its own changes. The
// caller has checked that the option has the choice.
void SetHostChoice(PrintDialog& dialog, ppd_option_t* option, const std::string& choice);

// What the host's options start from, before the panels are loaded (so no
// one is told): two-sided, when the print settings hold no setting yet,
// from the destination's saved "sides" (or Duplex), else the PPD's default
// Duplex choice, else one-sided, so that the panels, the General tab and the
// job read the same; and the PPD marked with the choices that the print
// settings hold for the host's other options.
void StartHostOptions(PrintDialog& dialog, const JobOptions& saved);

// Whether the option is one of the PPD's installable options (directly in
// its InstallableOptions group), set by the print server's administrator.
bool IsInstallableOption(ppd_file_t* ppd, const ppd_option_t* option);

// The General tab as controls, for both front ends: copies and collation,
// pages, orientation, pages per sheet and their order, then the PPD's paper
// size, source and type, two-sided printing and, when the PPD has it, its
// Collate option in place of the CUPS one. Texts are the PPD's for its
// options and the dialog's own (English or German) for the others.
#pragma once

#include <string>
#include <vector>

#include "dialog/options/HostControl.h"

std::vector<HostControl> GeneralControls(PrintDialog& dialog);

// The control's current value as the summary shows it: the current item's
// text, a check box's On or Off, a number, the page ranges or "All".
std::string SummaryValue(const HostControl& control);

// The printer's features: every option of the PPD that neither a panel nor
// the General tab shows, by the PPD's groups, so that each option of a
// queue can be reached somewhere in the dialog. The installable options
// among them describe the printer's hardware, which the print server's
// administrator sets: they are shown, not offered.
#pragma once

#include <string>
#include <vector>

#include "dialog/opening/PrintDialog.h"

struct FeatureGroup {
  std::string name;                    // the PPD's group keyword
  std::string text;                    // its text in the dialog's language
  bool installable = false;            // the InstallableOptions group
  std::vector<ppd_option_t*> options;  // lent by the PPD, in file order
};

// The keywords that the panels show: every panel's supported PPD option
// keys for the current PPD.
std::vector<std::string> PanelOptionKeys(PrintDialog& dialog);

// Whether the option is claimed by a panel (among `panelKeys`) or by the
// General tab, compared regardless of case as CUPS finds options.
bool IsClaimedOption(const std::vector<std::string>& panelKeys, const char* keyword);

// The groups of the PPD with their unclaimed options, in file order, each
// subgroup after its group; a group left without an option is left out, as
// is an option without a fixed choice.
std::vector<FeatureGroup> FindFeatureGroups(PrintDialog& dialog);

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

// What the rest of the dialog shows of the PPD: the panels' supported PPD
// option keys for the current PPD, and the General tab's options.
struct ClaimedOptions {
  std::vector<std::string> panelKeys;
  std::vector<ppd_option_t*> general;
};
ClaimedOptions FindClaimedOptions(PrintDialog& dialog);

// Whether a panel or the General tab shows the option, the panels' keys
// compared regardless of case as CUPS finds options. PageRegion goes with
// General's PageSize, as CUPS marks the two together.
bool IsClaimedOption(const ClaimedOptions& claimed, const ppd_option_t* option);

// The groups of the PPD with their unclaimed options, in file order, each
// subgroup after its group; a group left without an option is left out, as
// is an option without a fixed choice.
std::vector<FeatureGroup> FindFeatureGroups(PrintDialog& dialog);

// The options of the groups that the user chooses in: all but the
// installable ones, in the groups' order.
std::vector<ppd_option_t*> ChoosableFeatureOptions(PrintDialog& dialog);

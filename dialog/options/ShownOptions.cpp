/*
 * Collects the PPD options that the host shows itself, keeps the list in the dialog and looks
 * options up in it by keyword.
 */
#include "dialog/options/ShownOptions.h"

#include <strings.h>

#include "dialog/features/FeatureGroups.h"

std::vector<ppd_option_t*> GeneralOptions(ppd_file_t* ppd) {
  std::vector<ppd_option_t*> options;
  // An option that the PPD lacks, or that has no choices, is left out, so the list may be shorter
  // or empty.
  for (const char* keyword : {"PageSize", "InputSlot", "MediaType", "Duplex", "Collate"})
    if (ppd_option_t* option = ppdFindOption(ppd, keyword); option && option->num_choices > 0)
      options.push_back(option);
  return options;
}

const std::vector<ppd_option_t*>& HostShownOptions(PrintDialog& dialog) {
  // A reference into the dialog: filling it keeps the list for later calls, and an empty list
  // still counts as found.
  std::optional<std::vector<ppd_option_t*>>& kept = dialog.hostShownOptions();
  if (!kept) {
    kept = GeneralOptions(dialog.ppd());
    for (ppd_option_t* feature : ChoosableFeatureOptions(dialog)) kept->push_back(feature);
  }
  return *kept;
}

ppd_option_t* FindHostShownOption(PrintDialog& dialog, const std::string& keyword) {
  for (ppd_option_t* option : HostShownOptions(dialog))
    if (strcasecmp(option->keyword, keyword.c_str()) == 0) return option;
  return nullptr;
}

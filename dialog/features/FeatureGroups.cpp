/*
 * Works out which PPD options are left over as features by subtracting what the rest of the dialog
 * claims. FindFeatureGroups gathers the claims once, from the General tab and the panels, and
 * AddGroup then walks the group tree and keeps the unclaimed options. The groups hold pointers
 * into the PPD and must not outlive it. Nothing is cached here: each call asks the panels again.
 */
#include "dialog/features/FeatureGroups.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "dialog/options/HostControl.h"
#include "dialog/options/ShownOptions.h"

namespace {

// An option with something to offer: a choice besides its custom form.
bool HasFixedChoice(ppd_file_t* ppd, const ppd_option_t& option) {
  // False for an option without choices too, since any_of finds nothing in an empty range.
  return std::any_of(
      option.choices, option.choices + option.num_choices,
      [&](const ppd_choice_t& choice) { return !IsCustomForm(ppd, &option, choice.choice); });
}

void AddGroup(ppd_file_t* ppd, const ppd_group_t& group, const ClaimedOptions& claimed,
              std::vector<FeatureGroup>* groups) {
  FeatureGroup feature{group.name,
                       group.text[0] ? group.text : group.name,
                       std::strcmp(group.name, "InstallableOptions") == 0,
                       {}};
  for (int o = 0; o < group.num_options; ++o) {
    ppd_option_t& option = group.options[o];
    if (!IsClaimedOption(claimed, &option) && HasFixedChoice(ppd, option))
      feature.options.push_back(&option);
  }
  if (!feature.options.empty()) groups->push_back(std::move(feature));
  // Subgroups are visited even when the group itself was left out, so their options are still
  // found; each becomes an entry of its own, not nested in its parent.
  for (int s = 0; s < group.num_subgroups; ++s) AddGroup(ppd, group.subgroups[s], claimed, groups);
}

}  // namespace

ClaimedOptions FindClaimedOptions(PrintDialog& dialog) {
  ClaimedOptions claimed{{}, GeneralOptions(dialog.ppd())};
  for (DialogPanel& entry : dialog.panels()) {
    Owned<CFArrayRef> supported = entry.panel->supportedPPDOptionKeys();
    if (!supported) continue;
    for (CFTypeRef key : supported->values())
      if (CFGetTypeID(key) == kCFStringTypeID)
        claimed.panelKeys.push_back(CFStringGetUTF8(static_cast<CFStringRef>(key)));
  }
  return claimed;
}

bool IsClaimedOption(const ClaimedOptions& claimed, const ppd_option_t* option) {
  // General's options are matched by pointer, so `option` must come from the same PPD as the
  // claims. The panels give only names: their key "duplex" claims an option Duplex.
  if (std::strcmp(option->keyword, "PageRegion") == 0 ||
      std::find(claimed.general.begin(), claimed.general.end(), option) != claimed.general.end())
    return true;
  return std::any_of(
      claimed.panelKeys.begin(), claimed.panelKeys.end(),
      [&](const std::string& key) { return strcasecmp(key.c_str(), option->keyword) == 0; });
}

std::vector<FeatureGroup> FindFeatureGroups(PrintDialog& dialog) {
  std::vector<FeatureGroup> groups;
  const ClaimedOptions claimed = FindClaimedOptions(dialog);
  ppd_file_t* ppd = dialog.ppd();
  for (int g = 0; ppd && g < ppd->num_groups; ++g) AddGroup(ppd, ppd->groups[g], claimed, &groups);
  return groups;
}

std::vector<ppd_option_t*> ChoosableFeatureOptions(PrintDialog& dialog) {
  std::vector<ppd_option_t*> options;
  for (const FeatureGroup& group : FindFeatureGroups(dialog))
    if (!group.installable)
      options.insert(options.end(), group.options.begin(), group.options.end());
  return options;
}

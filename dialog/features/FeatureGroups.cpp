#include "dialog/features/FeatureGroups.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

namespace {

// What the General tab shows of the PPD's options; PageRegion goes with
// PageSize, as CUPS treats the two.
constexpr const char* kGeneralOptions[] = {"PageSize",  "PageRegion", "InputSlot",
                                           "MediaType", "Duplex",     "Collate"};

bool SameKeyword(const char* a, const char* b) {
  return strcasecmp(a, b) == 0;
}

// A choice the dialog can offer: any but the custom form ("Custom"), whose
// parameters it does not ask for.
bool IsFixedChoice(const ppd_choice_t& choice) {
  return std::strcmp(choice.choice, "Custom") != 0;
}

bool HasFixedChoice(const ppd_option_t& option) {
  return std::any_of(option.choices, option.choices + option.num_choices, IsFixedChoice);
}

void AddGroup(const ppd_group_t& group, const std::vector<std::string>& panelKeys,
              std::vector<FeatureGroup>* groups) {
  FeatureGroup feature{group.name,
                       group.text[0] ? group.text : group.name,
                       std::strcmp(group.name, "InstallableOptions") == 0,
                       {}};
  for (int o = 0; o < group.num_options; ++o) {
    ppd_option_t& option = group.options[o];
    if (!IsClaimedOption(panelKeys, option.keyword) && HasFixedChoice(option))
      feature.options.push_back(&option);
  }
  if (!feature.options.empty()) groups->push_back(std::move(feature));
  for (int s = 0; s < group.num_subgroups; ++s) AddGroup(group.subgroups[s], panelKeys, groups);
}

}  // namespace

std::vector<std::string> PanelOptionKeys(PrintDialog& dialog) {
  std::vector<std::string> keys;
  for (DialogPanel& entry : dialog.panels()) {
    Owned<CFArrayRef> supported = entry.panel->supportedPPDOptionKeys();
    if (!supported) continue;
    for (CFTypeRef key : supported->values())
      if (CFGetTypeID(key) == kCFStringTypeID)
        keys.push_back(CFStringGetUTF8(static_cast<CFStringRef>(key)));
  }
  return keys;
}

bool IsClaimedOption(const std::vector<std::string>& panelKeys, const char* keyword) {
  auto same = [keyword](const auto& claimed) { return SameKeyword(keyword, claimed); };
  return std::any_of(std::begin(kGeneralOptions), std::end(kGeneralOptions), same) ||
         std::any_of(panelKeys.begin(), panelKeys.end(),
                     [&](const std::string& key) { return same(key.c_str()); });
}

std::vector<FeatureGroup> FindFeatureGroups(PrintDialog& dialog) {
  std::vector<FeatureGroup> groups;
  const std::vector<std::string> panelKeys = PanelOptionKeys(dialog);
  ppd_file_t* ppd = dialog.ppd();
  for (int g = 0; ppd && g < ppd->num_groups; ++g) AddGroup(ppd->groups[g], panelKeys, &groups);
  return groups;
}

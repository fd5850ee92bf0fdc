#include "dialog/cups/SavedOptions.h"
#include "dialog/opening/TwoSided.h"

#include <cmath>
#include <sstream>

#include "host/print/cups_ppd.h"

namespace {

// The host's two-sided mode for an IPP "sides" value or a PPD Duplex choice.
std::string DuplexMode(const std::string& value) {
  const TwoSided* twoSided = TwoSidedForSavedValue(value);
  return twoSided ? twoSided->word : "";
}

// The PageSize choice of the PPD that is the paper `name`: a PPD name, a PWG
// self-describing name or a legacy IPP name, matched by name, else by size.
const char* PageSizeForMedia(ppd_file_t* ppd, const std::string& name) {
  ppd_option_t* pageSize = ppdFindOption(ppd, "PageSize");
  if (ppd_choice_t* choice = ppdFindChoice(pageSize, name.c_str())) return choice->choice;
  pwg_media_t* media = pwgMediaForPWG(name.c_str());
  if (!media) media = pwgMediaForLegacy(name.c_str());
  if (!media) return nullptr;
  if (media->ppd)
    if (ppd_choice_t* choice = ppdFindChoice(pageSize, media->ppd)) return choice->choice;
  // PWG sizes are in hundredths of millimetres, PPD sizes in points.
  double width = media->width * 72.0 / 2540.0, length = media->length * 72.0 / 2540.0;
  for (int i = 0; i < ppd->num_sizes; ++i) {
    const ppd_size_t& size = ppd->sizes[i];
    if (std::fabs(size.width - width) < 1.0 && std::fabs(size.length - length) < 1.0)
      if (ppd_choice_t* choice = ppdFindChoice(pageSize, size.name)) return choice->choice;
  }
  return nullptr;
}

// "media" may list several media keywords (size, source, type): the first
// that names a paper of the PPD counts.
const char* PageSizeForMediaList(ppd_file_t* ppd, const std::string& list) {
  std::istringstream parts(list);
  std::string part;
  while (std::getline(parts, part, ','))
    if (const char* choice = PageSizeForMedia(ppd, part)) return choice;
  return nullptr;
}

// Options the dialog decides itself: the paper, the two-sided mode and every
// PPD option.
bool DialogDecides(ppd_file_t* ppd, const std::string& name) {
  return SameCupsName(name, "sides") || SameCupsName(name, "media") ||
         ppdFindOption(ppd, name.c_str());
}

}  // namespace

bool TicketHoldsChoices(PMPrintSettings settings, const std::string& printerID) {
  CFTypeRef series = nullptr;
  if (PMPrintSettingsGetValue(settings, CFSTR("QLSeries"), &series) != noErr ||
      CFGetTypeID(series) != CFDictionaryGetTypeID())
    return false;
  Owned<CFStringRef> id = CFStringCreateWithUTF8(printerID);
  CFTypeRef model = CFDictionaryGetValue(static_cast<CFDictionaryRef>(series), id);
  return CFGetTypeID(model) == CFDictionaryGetTypeID() &&
         CFDictionaryGetCount(static_cast<CFDictionaryRef>(model)) > 0;
}

DialogActions SavedOptionActions(ppd_file_t* ppd, const JobOptions& saved,
                                 std::vector<std::string>* ignored) {
  DialogActions actions;
  auto ignore = [&](const std::string& name, const std::string& value, const char* why) {
    ignored->push_back("saved option " + name + "=" + value + " left out: " + why);
  };

  auto sides = FindCupsOption(saved, "sides");
  if (!sides) sides = FindCupsOption(saved, "Duplex");
  if (sides) {
    actions.duplex = DuplexMode(sides->second);
    if (actions.duplex.empty()) ignore(sides->first, sides->second, "no two-sided mode");
  }

  auto paper = FindCupsOption(saved, "PageSize");
  if (!paper) paper = FindCupsOption(saved, "media");
  if (paper) {
    const char* choice = PageSizeForMediaList(ppd, paper->second);
    if (choice)
      actions.paper = choice;
    else
      ignore(paper->first, paper->second, "the PPD has no such paper");
  }

  for (const auto& [name, value] : saved) {
    ppd_option_t* option = ppdFindOption(ppd, name.c_str());
    if (!option || SameCupsName(option->keyword, "PageSize") ||
        SameCupsName(option->keyword, "PageRegion") || SameCupsName(option->keyword, "Duplex"))
      continue;
    ppd_choice_t* choice = ppdFindChoice(option, value.c_str());
    if (choice)
      actions.hostOptions.push_back({option->keyword, choice->choice});
    else
      ignore(name, value, "the PPD has no such choice");
  }
  return actions;
}

JobOptions WithSavedOptions(ppd_file_t* ppd, const JobOptions& saved, JobOptions job) {
  JobOptions added;
  for (const auto& option : saved) {
    const std::string& name = option.first;
    bool given = FindCupsOption(job, name) != nullptr;
    if (!given && !DialogDecides(ppd, name)) added.push_back(option);
  }
  job.insert(job.end(), added.begin(), added.end());
  return job;
}

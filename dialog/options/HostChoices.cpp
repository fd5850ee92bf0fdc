#include "dialog/options/HostChoices.h"

#include <cstring>
#include <map>
#include <string_view>

#include "dialog/opening/TwoSided.h"
#include "dialog/opening/UserActions.h"
#include "dialog/options/ShownOptions.h"

namespace {

bool Is(const ppd_option_t* option, const char* keyword) {
  return std::strcmp(option->keyword, keyword) == 0;
}

std::string DocumentPaperName(PrintDialog& dialog) {
  PMPaper paper = nullptr;
  CFStringRef name = nullptr;
  if (PMGetPageFormatPaper(dialog.pageFormat(), &paper) != noErr ||
      PMPaperGetName(paper, &name) != noErr)
    return "";
  return CFStringGetUTF8(name);
}

// The option's choice that `value` names, as the PPD spells it; empty when
// it names none.
std::string ChoiceOf(ppd_option_t* option, CFTypeRef value) {
  if (CFGetTypeID(value) != kCFStringTypeID) return "";
  std::string choice = CFStringGetUTF8(static_cast<CFStringRef>(value));
  // ppdFindChoice ignores case, so the PPD's spelling is returned in place of the stored one; code
  // that compares choices with strcmp needs that.
  ppd_choice_t* found = ppdFindChoice(option, choice.c_str());
  return found ? found->choice : "";
}

// The job ticket's choice comes first: the panels keep every option the
// host reports there, and the print step copies the ticket over the
// top-level entries, so it is what the job carries.
std::string SettingsChoice(PrintDialog& dialog, ppd_option_t* option) {
  Owned<CFStringRef> key = CFStringCreateWithUTF8(option->keyword);
  std::string choice = ChoiceOf(option, CFDictionaryGetValue(JobTicketDictionary(dialog), key));
  CFTypeRef value = nullptr;
  // A ticket entry that names none of the option's choices counts as missing, and the print
  // settings are asked next.
  if (choice.empty() && PMPrintSettingsGetValue(dialog.settings(), key, &value) == noErr)
    choice = ChoiceOf(option, value);
  return choice;
}

}  // namespace

std::string HostChoice(PrintDialog& dialog, ppd_option_t* option) {
  std::string choice;
  if (Is(option, "PageSize")) {
    choice = DocumentPaperName(dialog);
    // A document paper that the PPD's PageSize lacks is dropped, which lets the PPD's own choice
    // step in below.
    if (!ppdFindChoice(option, choice.c_str())) choice.clear();
  } else if (Is(option, "Duplex")) {
    if (const char* duplex = HostDuplexChoice(dialog, option)) choice = duplex;
  } else {
    choice = SettingsChoice(dialog, option);
  }
  if (choice.empty())
    if (const char* ppdChoice = PPDChoice(dialog.ppd(), option)) choice = ppdChoice;
  return choice;
}

namespace {

// The choices of the options the host shows, by keyword in the ticket's
// order; of two options of one keyword the later one's choice counts, as
// when each is set in the ticket in turn.
std::map<std::string_view, std::string, std::less<>> ShownChoices(PrintDialog& dialog) {
  std::map<std::string_view, std::string, std::less<>> shown;
  for (ppd_option_t* option : HostShownOptions(dialog)) {
    std::string choice = HostChoice(dialog, option);
    if (!choice.empty()) shown.insert_or_assign(option->keyword, std::move(choice));
  }
  return shown;
}

}  // namespace

JobOptions CurrentHostOptions(PrintDialog& dialog) {
  // Both are in key order: one walk merges them, the host's choice in
  // place of the ticket's, with no copy of the ticket in between.
  const SharedJobTicket inForce = ReadChoicesInForce(dialog);
  auto shown = ShownChoices(dialog);
  JobOptions options;
  options.reserve(inForce->size() + shown.size());
  auto ticket = inForce->begin();
  auto host = shown.begin();
  while (ticket != inForce->end() || host != shown.end()) {
    if (host == shown.end() || (ticket != inForce->end() && ticket->first < host->first)) {
      options.emplace_back(ticket->first, ticket->second);
      ++ticket;
      continue;
    }
    if (ticket != inForce->end() && ticket->first == host->first) ++ticket;
    options.emplace_back(host->first, std::move(host->second));
    ++host;
  }
  return options;
}

JobTicket CurrentHostChoices(PrintDialog& dialog) {
  const JobOptions options = CurrentHostOptions(dialog);
  return JobTicket(options.begin(), options.end());
}

void SetHostChoice(PrintDialog& dialog, ppd_option_t* option, const std::string& choice) {
  // PageSize and Duplex return early because their setters store the value in its own place and
  // send their own notifications.
  if (Is(option, "PageSize")) {
    SetDocumentPaper(dialog, choice);
    return;
  }
  if (Is(option, "Duplex")) {
    const TwoSided* twoSided = TwoSidedForSavedValue(choice);
    // A choice that stands for no known two-sided mode turns two-sided printing off.
    SetHostDuplex(dialog, twoSided ? twoSided->word : "none");
    return;
  }
  Owned<CFStringRef> key = CFStringCreateWithUTF8(option->keyword);
  Owned<CFStringRef> value = CFStringCreateWithUTF8(choice);
  // Stored before it is reported, so that a panel reading the settings when told finds the new
  // choice.
  PMPrintSettingsSetValue(dialog.settings(), key, value, false);
  ReportHostOption(dialog, {option->keyword, choice});
}

namespace {

void StartTwoSided(PrintDialog& dialog, const JobOptions& saved) {
  SInt32 mode = 0;
  // A mode already in the print settings wins over the saved options and the PPD's default.
  if (GetHostDuplexMode(dialog.settings(), &mode)) return;
  const TwoSided* twoSided = nullptr;
  // "sides" is tried before "Duplex", and the first value that names a known mode is kept; an
  // unknown value in "sides" still lets "Duplex" decide.
  for (const char* name : {"sides", "Duplex"})
    if (const auto* option = FindCupsOption(saved, name); option && !twoSided)
      twoSided = TwoSidedForSavedValue(option->second);
  if (!twoSided)
    if (const ppd_option_t* duplex = ppdFindOption(dialog.ppd(), "Duplex"))
      twoSided = TwoSidedForSavedValue(duplex->defchoice);
  // With nothing to go by, one-sided is stored, so the settings are given a number in either case.
  mode = twoSided ? twoSided->duplexMode : SInt32(kPMDuplexNone);
  Owned<CFNumberRef> value = CFNumberCreate(kCFNumberSInt32Type, &mode);
  PMPrintSettingsSetValue(dialog.settings(), kPMDuplexingKey, value, false);
}

}  // namespace

void StartHostOptions(PrintDialog& dialog, const JobOptions& saved) {
  StartTwoSided(dialog, saved);
  for (ppd_option_t* option : HostShownOptions(dialog)) {
    // These two are not kept under their keyword in the print settings, so there is nothing to
    // mark from there.
    if (Is(option, "PageSize") || Is(option, "Duplex")) continue;
    std::string choice = SettingsChoice(dialog, option);
    if (!choice.empty()) ppdMarkOption(dialog.ppd(), option->keyword, choice.c_str());
  }
}

bool IsInstallableOption(ppd_file_t* ppd, const ppd_option_t* option) {
  // A null PPD or option skips the loop and gives false.
  for (int g = 0; ppd && option && g < ppd->num_groups; ++g) {
    const ppd_group_t& group = ppd->groups[g];
    if (std::strcmp(group.name, "InstallableOptions") != 0) continue;
    // Tests by address whether the option lies in the group's array, so it has to be a pointer
    // into this same PPD; a copy would not be recognised.
    return option >= group.options && option < group.options + group.num_options;
  }
  return false;
}

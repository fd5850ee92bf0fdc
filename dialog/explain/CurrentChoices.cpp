/*
 * Works out which choice each PPD option has now, by layering sources: the string entries of the
 * job ticket come first, and gaps are filled from the PPD or, for Duplex, from the host's
 * two-sided setting. The same lookups decide whether an option counts in constraints. The text
 * helpers at the end turn keywords into display texts.
 */
#include "dialog/explain/CurrentChoices.h"

#include <cstring>

#include "dialog/opening/UserActions.h"

namespace {

CFDictionaryRef DictionaryValue(CFTypeRef value) {
  return CFGetTypeID(value) == kCFDictionaryTypeID ? static_cast<CFDictionaryRef>(value) : nullptr;
}

}  // namespace

// Goes down two levels, from the settings to the series dictionary and from there to the entry
// under the printer ID. The result belongs to the settings, so it must not be released or kept
// beyond them.
CFDictionaryRef JobTicketDictionary(PrintDialog& dialog) {
  if (!dialog.printerID()) return nullptr;
  CFTypeRef series = nullptr;
  PMPrintSettingsGetValue(dialog.settings(), CFSTR("QLSeries"), &series);
  Owned<CFStringRef> queue = CFStringCreateWithUTF8(*dialog.printerID());
  return DictionaryValue(CFDictionaryGetValue(DictionaryValue(series), queue));
}

JobTicket ReadJobTicket(PrintDialog& dialog) {
  JobTicket ticket;
  CFDictionaryRef model = JobTicketDictionary(dialog);
  if (!model) return ticket;
  for (const CFDictionary::Entry& entry : model->entries()) {
    // Entries that are not string pairs cannot be option choices and are passed over.
    if (CFGetTypeID(entry.key) != kCFStringTypeID || CFGetTypeID(entry.value) != kCFStringTypeID)
      continue;
    ticket[CFStringGetUTF8(static_cast<CFStringRef>(entry.key))] =
        CFStringGetUTF8(static_cast<CFStringRef>(entry.value));
  }
  return ticket;
}

JobTicket ReadChoicesInForce(PrintDialog& dialog) {
  return ReadChoicesInForce(dialog, ReadJobTicket(dialog));
}

JobTicket ReadChoicesInForce(PrintDialog& dialog, JobTicket choices) {
  ForEachOption(dialog.ppd(), [&](ppd_option_t* option) {
    // A ticket entry wins, even where the PPD has another choice marked.
    if (choices.count(option->keyword)) return;
    // Duplex has no fallback to the PPD: without a usable host setting it stays out of the result.
    const char* choice = std::strcmp(option->keyword, "Duplex") == 0
                             ? HostDuplexChoice(dialog, option)
                             : PPDChoice(dialog.ppd(), option);
    if (choice) choices[option->keyword] = choice;
  });
  return choices;
}

const char* PPDChoice(ppd_file_t* ppd, const ppd_option_t* option) {
  if (!option || option->num_choices <= 0) return nullptr;
  if (const ppd_choice_t* marked = ppdFindMarkedChoice(ppd, option->keyword)) return marked->choice;
  // The default may name a choice that the option does not list. With choices A4 and Letter, a
  // default of Letter is returned, but a default of Legal leads to A4, the first in the list.
  for (int i = 0; i < option->num_choices; ++i)
    if (std::strcmp(option->choices[i].choice, option->defchoice) == 0) return option->defchoice;
  return option->choices[0].choice;
}

const char* HostDuplexChoice(PrintDialog& dialog, const ppd_option_t* duplex) {
  SInt32 mode = 0;
  if (!GetHostDuplexMode(dialog.settings(), &mode)) return nullptr;
  const char* wanted = mode == kPMDuplexNone       ? "None"
                       : mode == kPMDuplexNoTumble ? "DuplexNoTumble"
                       : mode == kPMDuplexTumble   ? "DuplexTumble"
                                                   : nullptr;
  // An unknown mode ends here; a known one must still match a listed choice exactly, case
  // included.
  if (!wanted || !duplex) return nullptr;
  for (int i = 0; i < duplex->num_choices; ++i)
    if (std::strcmp(duplex->choices[i].choice, wanted) == 0) return duplex->choices[i].choice;
  return nullptr;
}

bool TakesPartInConstraints(PrintDialog& dialog, const ppd_option_t* option) {
  if (!option || option->num_choices <= 0) return false;
  const char* keyword = option->keyword;
  for (const char* page : {"InputSlot", "PageSize", "PageRegion"})
    if (std::strcmp(keyword, page) == 0 && !ppdFindMarkedChoice(dialog.ppd(), keyword))
      return false;
  // One-sided printing counts too, provided that the PPD lists "None" for Duplex.
  return std::strcmp(keyword, "Duplex") != 0 || HostDuplexChoice(dialog, option);
}

std::string OptionText(const ppd_option_t* option, const char* keyword) {
  return option && option->text[0] ? option->text : keyword;
}

// An unknown choice, a choice without text or a null option gives the keyword back, but `choice`
// itself must not be null.
std::string ChoiceText(ppd_option_t* option, const char* choice) {
  const ppd_choice_t* found = option ? ppdFindChoice(option, choice) : nullptr;
  return found && found->text[0] ? found->text : choice;
}

/*
 * Reads the stored choices of the dialog's current queue and finds an option's own choice and
 * display texts in the PPD. A ticket read goes from the queue's name to its dictionary in the
 * print settings, and from there through the kept ticket's `Read`.
 */
#include "dialog/explain/JobTicket.h"

#include <cstring>

#include "dialog/explain/KeptTicket.h"

namespace {

CFDictionaryRef DictionaryValue(CFTypeRef value) {
  return CFGetTypeID(value) == kCFDictionaryTypeID ? static_cast<CFDictionaryRef>(value) : nullptr;
}

}  // namespace

CFDictionaryRef JobTicketDictionary(PrintDialog& dialog) {
  CFStringRef queue = dialog.keptTicket().queue();
  if (!queue) return nullptr;
  CFTypeRef series = nullptr;
  PMPrintSettingsGetValue(dialog.settings(), CFSTR("QLSeries"), &series);
  return DictionaryValue(CFDictionaryGetValue(DictionaryValue(series), queue));
}

SharedJobTicket ReadJobTicket(PrintDialog& dialog) {
  return dialog.keptTicket().Read(JobTicketDictionary(dialog));
}

// Brings `ticket` in line with `entries` in one walk, reusing nodes where keys agree. With A=1,
// C=2, D=3 and entries A=1, B=5, C=4, A stays, B is inserted before C, C is reassigned and D falls
// to the final erase.
void MakeTicketOver(JobTicket* ticket, const TicketEntries& entries) {
  auto kept = ticket->begin();
  for (const auto& [key, choice] : entries) {
    int order = 0;  // of the kept entry's key against `key`, compared once
    while (kept != ticket->end() && (order = std::string_view(kept->first).compare(key)) < 0)
      kept = ticket->erase(kept);
    if (kept != ticket->end() && order == 0) {
      if (kept->second != choice) kept->second.assign(choice);
      ++kept;
    } else {
      // Inserting leaves `kept` valid and on the same element, which the next entry is compared
      // with.
      ticket->emplace_hint(kept, key, choice);
    }
  }
  ticket->erase(kept, ticket->end());
}

const char* PPDChoice(ppd_file_t* ppd, const ppd_option_t* option) {
  if (!option || option->num_choices <= 0) return nullptr;
  // A PickOne or Boolean option has at most one choice marked, flagged on
  // the choice itself: no lookup by keyword is needed to find it.
  if (option->ui != PPD_UI_PICKMANY) {
    for (int i = 0; i < option->num_choices; ++i)
      if (option->choices[i].marked) return option->choices[i].choice;
  } else if (const ppd_choice_t* marked = ppdFindMarkedChoice(ppd, option->keyword)) {
    return marked->choice;
  }
  // `defchoice` may name no choice the option has, so it counts only after a match; otherwise the
  // first choice stands in.
  for (int i = 0; i < option->num_choices; ++i)
    if (std::strcmp(option->choices[i].choice, option->defchoice) == 0) return option->defchoice;
  return option->choices[0].choice;
}

std::string OptionText(const ppd_option_t* option, const char* keyword) {
  return option && option->text[0] ? option->text : keyword;
}

std::string ChoiceText(ppd_option_t* option, const char* choice) {
  const ppd_choice_t* found = option ? ppdFindChoice(option, choice) : nullptr;
  return found && found->text[0] ? found->text : choice;
}

/*
 * Starts from the job ticket and fills in, option by option, what the ticket leaves open: the
 * host's two-sided setting for Duplex, the PPD's own choice for the others.
 */
#include "dialog/options/ChoicesInForce.h"

#include <cstring>

#include "dialog/opening/TwoSided.h"
#include "dialog/opening/UserActions.h"

JobTicket ReadChoicesInForce(PrintDialog& dialog) {
  JobTicket choices = ReadJobTicket(dialog);
  ForEachOption(dialog.ppd(), [&](ppd_option_t* option) {
    // One lookup for both: the ticket's choice stays where it has one.
    auto [entry, added] = choices.try_emplace(option->keyword);
    if (!added) return;
    const char* choice = std::strcmp(option->keyword, "Duplex") == 0
                             ? HostDuplexChoice(dialog, option)
                             : PPDChoice(dialog.ppd(), option);
    // try_emplace has already inserted an empty string, so an option without a choice has to be
    // erased again or it would count as having one.
    if (choice)
      entry->second = choice;
    else
      choices.erase(entry);
  });
  return choices;
}

const char* HostDuplexChoice(PrintDialog& dialog, const ppd_option_t* duplex) {
  SInt32 mode = 0;
  if (!GetHostDuplexMode(dialog.settings(), &mode)) return nullptr;
  const TwoSided* twoSided = TwoSidedForDuplexMode(mode);
  if (!twoSided || !duplex) return nullptr;
  // The result points into the PPD's own choices and is valid only as long as the PPD is.
  for (int i = 0; i < duplex->num_choices; ++i)
    if (std::strcmp(duplex->choices[i].choice, twoSided->ppdChoice) == 0)
      return duplex->choices[i].choice;
  return nullptr;
}

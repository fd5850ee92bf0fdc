// The choices in force for the dialog's options, read as the panels read
// them: the job ticket of the current queue first, else the PPD's marked or
// default choice, and for Duplex the host's own two-sided setting. The
// explanations of greyed choices and the record of moved choices both start
// from here.
#pragma once

#include <map>
#include <string>

#include "dialog/opening/PrintDialog.h"

// The queue's job ticket: PPD main keyword to choice keyword, the string
// entries of the print settings' "QLSeries" dictionary for the dialog's
// printer ID. Empty without a printer or a ticket.
using JobTicket = std::map<std::string, std::string>;
JobTicket ReadJobTicket(PrintDialog& dialog);

// The choice in force for every option of the PPD that has one, keyed as
// the ticket is: what the panels would read for it now. The second form
// starts from the ticket the caller has just read.
JobTicket ReadChoicesInForce(PrintDialog& dialog);
JobTicket ReadChoicesInForce(PrintDialog& dialog, JobTicket ticket);

// The same ticket as the print settings hold it (borrowed), or null.
CFDictionaryRef JobTicketDictionary(PrintDialog& dialog);

// The PPD's own choice of an option: the marked one, else the default when
// it names a choice, else the first choice. Null for an option without
// choices.
const char* PPDChoice(ppd_file_t* ppd, const ppd_option_t* option);

// The choice the host's two-sided setting stands for ("None",
// "DuplexNoTumble", "DuplexTumble") when the Duplex option has it, else null.
const char* HostDuplexChoice(PrintDialog& dialog, const ppd_option_t* duplex);

// Whether a constraint row whose first option is `option` counts at all: not
// for a missing option or one without choices, a page option (PageSize,
// PageRegion, InputSlot) with nothing marked, or Duplex without a usable
// two-sided setting.
bool TakesPartInConstraints(PrintDialog& dialog, const ppd_option_t* option);

// Every option of the PPD, groups and their subgroups in file order. Unlike
// ppdFirstOption and ppdNextOption this survives option lookups in `visit`.
template <typename Visit>
void ForEachOption(ppd_file_t* ppd, Visit visit) {
  auto visitGroup = [&visit](ppd_group_t& group, auto& self) -> void {
    for (int o = 0; o < group.num_options; ++o) visit(&group.options[o]);
    for (int s = 0; s < group.num_subgroups; ++s) self(group.subgroups[s], self);
  };
  for (int g = 0; ppd && g < ppd->num_groups; ++g) visitGroup(ppd->groups[g], visitGroup);
}

// The PPD's display texts after localization; the keyword itself when the
// PPD gives no text.
std::string OptionText(const ppd_option_t* option, const char* keyword);
std::string ChoiceText(ppd_option_t* option, const char* choice);

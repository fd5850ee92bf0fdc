// The job ticket of the dialog's printer as the panels keep it in the print
// settings, and the PPD's texts for its options and choices.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialog/opening/PrintDialog.h"

// The queue's job ticket: PPD main keyword to choice keyword, the string
// entries of the print settings' "QLSeries" dictionary for the dialog's
// printer ID. Empty without a printer or a ticket. Looked up by any string
// type. Read once for as long as the ticket stays the same (KeptTicket):
// the reading is shared, and a holder keeps the ticket as it was read.
using JobTicket = std::map<std::string, std::string, std::less<>>;
using SharedJobTicket = std::shared_ptr<const JobTicket>;
SharedJobTicket ReadJobTicket(PrintDialog& dialog);

// A ticket's entries as views, in key order, each key once.
using TicketEntries = std::vector<std::pair<std::string_view, std::string_view>>;
// Makes `ticket` hold exactly `entries`. An entry whose key stays is kept
// and its choice written again only when it changed, so that a ticket made
// over after a change allocates only for what the change added.
void MakeTicketOver(JobTicket* ticket, const TicketEntries& entries);

// The same ticket as the print settings hold it (borrowed), or null.
CFDictionaryRef JobTicketDictionary(PrintDialog& dialog);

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

// The PPD's own choice of an option: the marked one (ppdFindMarkedChoice),
// else the default when it names a choice, else the first choice. Null for
// an option without choices.
const char* PPDChoice(ppd_file_t* ppd, const ppd_option_t* option);

// The PPD's display texts after localization; the keyword itself when the
// PPD gives no text.
std::string OptionText(const ppd_option_t* option, const char* keyword);
std::string ChoiceText(ppd_option_t* option, const char* choice);

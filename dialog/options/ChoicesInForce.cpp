#include "dialog/options/ChoicesInForce.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "dialog/opening/TwoSided.h"
#include "dialog/opening/UserActions.h"

SharedJobTicket ReadChoicesInForce(PrintDialog& dialog) {
  return dialog.keptChoicesInForce().Read(dialog);
}

namespace {

// Stands in the list of fallbacks for an option the ticket holds.
const char kHeldByTicket[] = "";

using Fallbacks = std::vector<std::pair<std::string_view, const char*>>;

// The fallbacks of the options that the ticket does not hold, in key order;
// of two options of one keyword the first one's, as in the ticket.
Fallbacks FallbackEntries(ppd_file_t* ppd, const std::vector<const char*>& fallbacks) {
  Fallbacks entries;
  size_t at = 0;
  ForEachOption(ppd, [&](ppd_option_t* option) {
    const char* fallback = fallbacks[at++];
    if (fallback && fallback != kHeldByTicket) entries.emplace_back(option->keyword, fallback);
  });
  auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
  std::stable_sort(entries.begin(), entries.end(), byKey);
  auto sameKey = [](const auto& a, const auto& b) { return a.first == b.first; };
  entries.erase(std::unique(entries.begin(), entries.end(), sameKey), entries.end());
  return entries;
}

// The ticket's entries and the fallbacks, which share no key, in key order.
TicketEntries EntriesInForce(const JobTicket& ticket, const Fallbacks& fallbacks) {
  TicketEntries entries;
  entries.reserve(ticket.size() + fallbacks.size());
  auto fallback = fallbacks.begin();
  for (const auto& [option, choice] : ticket) {
    for (; fallback != fallbacks.end() && fallback->first < option; ++fallback)
      entries.emplace_back(fallback->first, fallback->second);
    entries.emplace_back(option, choice);
  }
  for (; fallback != fallbacks.end(); ++fallback)
    entries.emplace_back(fallback->first, fallback->second);
  return entries;
}

}  // namespace

SharedJobTicket KeptChoicesInForce::Read(PrintDialog& dialog) {
  SharedJobTicket ticket = ReadJobTicket(dialog);
  // The same ticket holds the same options: only the fallbacks of the
  // others may have changed.
  const bool sameTicket = choices_ && ticket == ticket_;
  std::vector<const char*> fallbacks;
  fallbacks.reserve(fallbacks_.size());
  ForEachOption(dialog.ppd(), [&](ppd_option_t* option) {
    const size_t at = fallbacks.size();
    if (sameTicket ? fallbacks_[at] == kHeldByTicket
                   : ticket->contains(std::string_view(option->keyword)))
      fallbacks.push_back(kHeldByTicket);
    else if (std::strcmp(option->keyword, "Duplex") == 0)
      fallbacks.push_back(HostDuplexChoice(dialog, option));
    else
      fallbacks.push_back(PPDChoice(dialog.ppd(), option));
  });
  if (sameTicket && fallbacks == fallbacks_) return choices_;
  // The last choices are made over in place when no one else holds them:
  // a change moves one or two choices, and the other entries stay as they
  // are. A holder keeps its reading as it was.
  std::shared_ptr<JobTicket> choices =
      choices_.use_count() == 1 ? std::move(choices_) : std::make_shared<JobTicket>();
  MakeTicketOver(choices.get(), EntriesInForce(*ticket, FallbackEntries(dialog.ppd(), fallbacks)));
  ticket_ = std::move(ticket);
  fallbacks_ = std::move(fallbacks);
  choices_ = std::move(choices);
  return choices_;
}

const char* HostDuplexChoice(PrintDialog& dialog, const ppd_option_t* duplex) {
  SInt32 mode = 0;
  if (!GetHostDuplexMode(dialog.settings(), &mode)) return nullptr;
  const TwoSided* twoSided = TwoSidedForDuplexMode(mode);
  if (!twoSided || !duplex) return nullptr;
  for (int i = 0; i < duplex->num_choices; ++i)
    if (std::strcmp(duplex->choices[i].choice, twoSided->ppdChoice) == 0)
      return duplex->choices[i].choice;
  return nullptr;
}

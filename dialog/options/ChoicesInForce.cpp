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

// Stands in the sources of the choices in force for an entry of the ticket.
constexpr int32_t kFromTicket = -1;

using KeyedOptions = std::vector<std::pair<std::string_view, ppd_option_t*>>;

// Of each keyword the first option in PPD order, in key order.
KeyedOptions OptionsByKey(ppd_file_t* ppd) {
  KeyedOptions options;
  ForEachOption(ppd, [&](ppd_option_t* option) { options.emplace_back(option->keyword, option); });
  std::stable_sort(options.begin(), options.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  options.erase(std::unique(options.begin(), options.end(),
                            [](const auto& a, const auto& b) { return a.first == b.first; }),
                options.end());
  return options;
}

// Whether an option's fallback gives it an entry: the ticket does not hold
// it and it has a choice to fall back on.
bool GivesEntry(const char* fallback) {
  return fallback && fallback != kHeldByTicket;
}

bool SameKeys(const JobTicket& a, const JobTicket& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const auto& x, const auto& y) { return x.first == y.first; });
}

// The ticket's entries and the fallbacks of the options it does not hold,
// which share no key, in key order; `sources` gets where each came from.
TicketEntries EntriesInForce(const JobTicket& ticket, const KeyedOptions& byKey,
                             const std::vector<const char*>& fallbacks,
                             std::vector<int32_t>* sources) {
  TicketEntries entries;
  entries.reserve(ticket.size() + byKey.size());
  sources->clear();
  size_t at = 0;
  auto addFallbacksBefore = [&](const std::string_view* key) {
    for (; at < byKey.size() && (!key || byKey[at].first < *key); ++at)
      if (GivesEntry(fallbacks[at])) {
        entries.emplace_back(byKey[at].first, fallbacks[at]);
        sources->push_back(static_cast<int32_t>(at));
      }
  };
  for (const auto& [option, choice] : ticket) {
    const std::string_view key(option);
    addFallbacksBefore(&key);
    entries.emplace_back(option, choice);
    sources->push_back(kFromTicket);
  }
  addFallbacksBefore(nullptr);
  return entries;
}

}  // namespace

SharedJobTicket KeptChoicesInForce::Read(PrintDialog& dialog) {
  if (byKey_.empty()) byKey_ = OptionsByKey(dialog.ppd());
  SharedJobTicket ticket = ReadJobTicket(dialog);
  // A ticket with the same keys, as when a panel stored another choice of
  // an option the ticket holds, holds the same options: only their choices
  // and the fallbacks of the others may have changed.
  const bool sameTicket = choices_ && ticket == ticket_;
  const bool sameKeys = sameTicket || (choices_ && SameKeys(*ticket, *ticket_));
  std::vector<const char*>& fallbacks = spareFallbacks_;
  fallbacks.clear();
  // Both in key order: one walk finds the options the ticket holds.
  auto held = ticket->begin();
  for (const auto& [keyword, option] : byKey_) {
    bool inTicket;
    if (sameKeys) {
      inTicket = fallbacks_[fallbacks.size()] == kHeldByTicket;
    } else {
      int order = 1;  // of the held entry's key against `keyword`
      while (held != ticket->end() && (order = std::string_view(held->first).compare(keyword)) < 0)
        ++held;
      inTicket = held != ticket->end() && order == 0;
    }
    if (inTicket)
      fallbacks.push_back(kHeldByTicket);
    else if (keyword == "Duplex")
      fallbacks.push_back(HostDuplexChoice(dialog, option));
    else
      fallbacks.push_back(PPDChoice(dialog.ppd(), option));
  }
  if (sameTicket && fallbacks == fallbacks_) return choices_;
  // The last choices are made over in place when no one else holds them:
  // a change moves one or two choices, and the other entries stay as they
  // are. A holder keeps its reading as it was.
  const bool inPlace = choices_.use_count() == 1;
  std::shared_ptr<JobTicket> choices =
      inPlace ? std::move(choices_) : std::make_shared<JobTicket>();
  bool sameEntries = inPlace && sameKeys;
  for (size_t i = 0; sameEntries && i < fallbacks.size(); ++i)
    sameEntries = GivesEntry(fallbacks[i]) == GivesEntry(fallbacks_[i]);
  if (sameEntries) {
    // The same keys come from the same places: only choices are written.
    auto fromTicket = ticket->begin();
    auto source = sources_.begin();
    for (auto& [key, choice] : *choices) {
      const int32_t from = *source++;
      const std::string_view now =
          from == kFromTicket ? std::string_view((fromTicket++)->second) : fallbacks[size_t(from)];
      if (choice != now) choice.assign(now);
    }
  } else {
    MakeTicketOver(choices.get(), EntriesInForce(*ticket, byKey_, fallbacks, &sources_));
  }
  ticket_ = std::move(ticket);
  std::swap(fallbacks_, spareFallbacks_);
  choices_ = std::move(choices);
  return choices_;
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

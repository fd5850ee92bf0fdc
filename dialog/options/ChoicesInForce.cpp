#include "dialog/options/ChoicesInForce.h"

#include <cstring>

#include "dialog/opening/TwoSided.h"
#include "dialog/opening/UserActions.h"

SharedJobTicket ReadChoicesInForce(PrintDialog& dialog) {
  return dialog.keptChoicesInForce().Read(dialog);
}

namespace {

// Stands in the list of fallbacks for an option the ticket holds.
const char kHeldByTicket[] = "";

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
    if (sameTicket ? fallbacks_[at] == kHeldByTicket : ticket->contains(option->keyword))
      fallbacks.push_back(kHeldByTicket);
    else if (std::strcmp(option->keyword, "Duplex") == 0)
      fallbacks.push_back(HostDuplexChoice(dialog, option));
    else
      fallbacks.push_back(PPDChoice(dialog.ppd(), option));
  });
  if (sameTicket && fallbacks == fallbacks_) return choices_;
  auto choices = std::make_shared<JobTicket>(*ticket);
  size_t at = 0;
  ForEachOption(dialog.ppd(), [&](ppd_option_t* option) {
    // The first of two options of one keyword wins, as in the ticket.
    const char* fallback = fallbacks[at++];
    if (fallback && fallback != kHeldByTicket) choices->emplace(option->keyword, fallback);
  });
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

#include "dialog/ChoiceMoves.h"

#include "dialog/CurrentChoices.h"

void ChoiceMoves::WillAct(PrintDialog& dialog, const std::string& actedOn) {
  ActedOn(dialog, actedOn);
  stored_ = ReadJobTicket(dialog);
}

void ChoiceMoves::ActedOn(PrintDialog& dialog, const std::string& option) {
  // The ticket keeps an option under the PPD's spelling of its keyword.
  const ppd_option_t* found = ppdFindOption(dialog.ppd(), option.c_str());
  actedOn_ = found ? found->keyword : option;
}

std::vector<ChoiceMove> ChoiceMoves::Moves(PrintDialog& dialog,
                                           const DialogExplainer& explainer) const {
  std::vector<ChoiceMove> moves;
  const JobTicket after = ReadJobTicket(dialog);
  ForEachOption(dialog.ppd(), [&](ppd_option_t* option) {
    const std::string keyword = option->keyword;
    auto now = after.find(keyword);
    if (keyword == actedOn_ || now == after.end()) return;
    std::string from;
    if (auto then = stored_.find(keyword); then != stored_.end()) {
      from = then->second;
    } else {
      // A new entry that holds the PPD default is a panel storing its
      // default, not a move; otherwise it moved off the choice in force.
      if (now->second == option->defchoice) return;
      from = PPDChoice(dialog.ppd(), option);
    }
    if (from == now->second) return;
    moves.push_back({keyword, from, now->second, OptionText(option, option->keyword),
                     ChoiceText(option, from.c_str()), ChoiceText(option, now->second.c_str()),
                     explainer.ReasonsAgainst(dialog, keyword, from)});
  });
  return moves;
}

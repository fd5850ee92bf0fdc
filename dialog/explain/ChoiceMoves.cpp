#include "dialog/explain/ChoiceMoves.h"

void ChoiceMoves::WillAct(PrintDialog& dialog, const std::string& actedOn,
                          const std::string& relayed) {
  actedOn_.clear();
  ActedOn(dialog, actedOn, relayed);
  stored_ = ReadJobTicket(dialog);
  // Which options have a choice of their own is fixed by the PPD, so the
  // entries of the last call are overwritten in place, their keys and
  // strings kept, rather than cleared and built again.
  ForEachOption(dialog.ppd(), [&](ppd_option_t* option) {
    if (const char* choice = PPDChoice(dialog.ppd(), option)) ppdChoices_[option->keyword] = choice;
  });
}

void ChoiceMoves::ActedOn(PrintDialog& dialog, const std::string& option,
                          const std::string& relayed) {
  if (option.empty()) return;
  // The ticket keeps an option under the PPD's spelling of its keyword.
  const ppd_option_t* found = ppdFindOption(dialog.ppd(), option.c_str());
  actedOn_[found ? found->keyword : option] = relayed;
}

std::vector<ChoiceMove> ChoiceMoves::Moves(PrintDialog& dialog,
                                           const DialogExplainer& explainer) const {
  std::vector<ChoiceMove> moves;
  const JobTicket after = ReadJobTicket(dialog);
  ForEachOption(dialog.ppd(), [&](ppd_option_t* option) {
    const std::string keyword = option->keyword;
    auto now = after.find(keyword);
    if (now == after.end()) return;
    std::string from;
    if (auto acted = actedOn_.find(keyword); acted != actedOn_.end()) {
      from = acted->second;
      if (from.empty()) return;
    } else if (auto then = stored_.find(keyword); then != stored_.end()) {
      from = then->second;
    } else {
      // A new entry that holds the PPD default is a panel storing its
      // default, not a move; otherwise it moved off the PPD's own choice.
      auto was = ppdChoices_.find(keyword);
      if (now->second == option->defchoice || was == ppdChoices_.end()) return;
      from = was->second;
    }
    if (from == now->second) return;
    moves.push_back({keyword, from, now->second, OptionText(option, option->keyword),
                     ChoiceText(option, from.c_str()), ChoiceText(option, now->second.c_str()),
                     explainer.ReasonsAgainst(dialog, keyword, from)});
  });
  return moves;
}

#include "dialog/ChoiceMoves.h"

#include "dialog/CurrentChoices.h"

void ChoiceMoves::WillAct(PrintDialog& dialog, const std::string& actedOn) {
  actedOn_ = actedOn;
  before_ = ReadJobTicket(dialog);
  ppd_file_t* ppd = dialog.ppd();
  ForEachOption(ppd, [&](ppd_option_t* option) {
    if (const char* choice = PPDChoice(ppd, option)) before_.try_emplace(option->keyword, choice);
  });
}

std::vector<ChoiceMove> ChoiceMoves::Moves(PrintDialog& dialog,
                                           const DialogExplainer& explainer) const {
  std::vector<ChoiceMove> moves;
  const JobTicket after = ReadJobTicket(dialog);
  ForEachOption(dialog.ppd(), [&](ppd_option_t* option) {
    const std::string keyword = option->keyword;
    auto now = after.find(keyword);
    auto then = before_.find(keyword);
    if (keyword == actedOn_ || now == after.end() || then == before_.end() ||
        now->second == then->second)
      return;
    moves.push_back({keyword, then->second, now->second, OptionText(option, option->keyword),
                     ChoiceText(option, then->second.c_str()),
                     ChoiceText(option, now->second.c_str()),
                     explainer.ReasonsAgainst(dialog, keyword, then->second)});
  });
  return moves;
}

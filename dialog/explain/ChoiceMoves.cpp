#include "dialog/explain/ChoiceMoves.h"

#include <algorithm>
#include <string_view>

void ChoiceMoves::WillAct(PrintDialog& dialog, const std::string& actedOn,
                          const std::string& relayed) {
  actedOn_.clear();
  ActedOn(dialog, actedOn, relayed);
  stored_ = ReadJobTicket(dialog);
  ppdChoices_.clear();
  ForEachOption(dialog.ppd(), [&](ppd_option_t* option) {
    ppdChoices_.push_back(PPDChoice(dialog.ppd(), option));
  });
}

void ChoiceMoves::ActedOn(PrintDialog& dialog, const std::string& option,
                          const std::string& relayed) {
  if (option.empty()) return;
  // The ticket keeps an option under the PPD's spelling of its keyword.
  const ppd_option_t* found = ppdFindOption(dialog.ppd(), option.c_str());
  actedOn_[found ? found->keyword : option] = relayed;
}

namespace {

// The keywords of `after` whose entry `before` does not hold or holds with
// another choice: both are sorted the same way, so one walk finds them.
std::vector<std::string_view> ChangedEntries(const JobTicket& before, const JobTicket& after) {
  std::vector<std::string_view> changed;
  auto then = before.begin();
  for (const auto& [keyword, choice] : after) {
    while (then != before.end() && then->first < keyword) ++then;
    if (then == before.end() || then->first != keyword || then->second != choice)
      changed.emplace_back(keyword);
  }
  return changed;
}

}  // namespace

std::vector<ChoiceMove> ChoiceMoves::Moves(PrintDialog& dialog,
                                           const DialogExplainer& explainer) const {
  std::vector<ChoiceMove> moves;
  const SharedJobTicket after = ReadJobTicket(dialog);
  // An option moved only where its entry is new or changed, or where the
  // action relayed a choice for it: one or two keywords, which rule out
  // every other option before any lookup.
  std::vector<std::string_view> candidates = ChangedEntries(*stored_, *after);
  for (const auto& entry : actedOn_) candidates.emplace_back(entry.first);
  if (candidates.empty()) return moves;
  size_t at = 0;
  ForEachOption(dialog.ppd(), [&](ppd_option_t* option) {
    const char* ppdChoice = at < ppdChoices_.size() ? ppdChoices_[at] : nullptr;
    ++at;
    const char* keyword = option->keyword;
    if (std::find(candidates.begin(), candidates.end(), std::string_view(keyword)) ==
        candidates.end())
      return;
    auto acted = actedOn_.find(keyword);
    auto now = after->find(keyword);
    if (now == after->end()) return;
    const char* from = nullptr;
    if (acted != actedOn_.end()) {
      if (acted->second.empty()) return;
      from = acted->second.c_str();
    } else if (auto then = stored_->find(keyword); then != stored_->end()) {
      from = then->second.c_str();
    } else {
      // A new entry that holds the PPD default is a panel storing its
      // default, not a move; otherwise it moved off the PPD's own choice.
      if (now->second == option->defchoice || !ppdChoice) return;
      from = ppdChoice;
    }
    if (now->second == from) return;
    moves.push_back({keyword, from, now->second, OptionText(option, keyword),
                     ChoiceText(option, from), ChoiceText(option, now->second.c_str()),
                     explainer.ReasonsAgainst(dialog, keyword, from)});
  });
  return moves;
}

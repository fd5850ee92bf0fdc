#include "dialog/options/JobConflicts.h"

#include <algorithm>

#include "dialog/explain/ExplanationText.h"
#include "dialog/options/MarkedPPD.h"

namespace {

bool SamePair(const JobConflict& a, const JobConflict& b) {
  return (a.option1 == b.option1 && a.choice1 == b.choice1 && a.option2 == b.option2 &&
          a.choice2 == b.choice2) ||
         (a.option1 == b.option2 && a.choice1 == b.choice2 && a.option2 == b.option1 &&
          a.choice2 == b.choice1);
}

}  // namespace

std::vector<JobConflict> FindJobConflicts(ppd_file_t* ppd, const JobOptions& options) {
  std::vector<JobConflict> conflicts;
  if (!ppd) return conflicts;
  ScopedPPDMarks keep(ppd);
  ppdMarkDefaults(ppd);
  cups_option_t* cupsOptions = nullptr;
  int count = 0;
  for (const auto& [name, value] : options)
    count = cupsAddOption(name.c_str(), value.c_str(), count, &cupsOptions);
  bool conflicted = cupsMarkOptions(ppd, count, cupsOptions) != 0;
  cupsFreeOptions(count, cupsOptions);
  if (!conflicted) return conflicts;

  ForEachOption(ppd, [&](ppd_option_t* option) {
    const ppd_choice_t* marked = ppdFindMarkedChoice(ppd, option->keyword);
    if (!marked) return;
    for (const ChoiceReason& reason : ConflictsWithChoice(ppd, option->keyword, marked->choice)) {
      JobConflict conflict{option->keyword,
                           marked->choice,
                           reason.option,
                           reason.choice,
                           OptionText(option, option->keyword),
                           ChoiceText(option, marked->choice),
                           reason.optionText,
                           reason.choiceText};
      if (std::none_of(conflicts.begin(), conflicts.end(),
                       [&](const JobConflict& known) { return SamePair(known, conflict); }))
        conflicts.push_back(std::move(conflict));
    }
  });
  return conflicts;
}

std::string ConflictSentence(const JobConflict& conflict) {
  return conflict.option1Text + ": " + conflict.choice1Text +
         InDialogLanguage(" conflicts with ", " verträgt sich nicht mit ") + conflict.option2Text +
         ": " + conflict.choice2Text;
}

std::string ConflictsSentence(const std::vector<JobConflict>& conflicts) {
  std::string text;
  for (const JobConflict& conflict : conflicts)
    text.append(text.empty() ? "" : "; ").append(ConflictSentence(conflict));
  return text;
}

#include "dialog/options/MarkedPPD.h"

#include "dialog/options/HostChoices.h"

ScopedPPDMarks::ScopedPPDMarks(ppd_file_t* ppd) : ppd_(ppd) {
  ForEachOption(ppd_, [this](ppd_option_t* option) {
    // A PickMany option may have several choices marked.
    for (int i = 0; i < option->num_choices; ++i)
      if (option->choices[i].marked)
        marked_.emplace_back(option->keyword, option->choices[i].choice);
  });
}

ScopedPPDMarks::~ScopedPPDMarks() {
  // libcups can mark but not unmark: the defaults come first, as when the
  // dialog opened the PPD, so an option that had nothing marked then has
  // nothing marked again.
  ppdMarkDefaults(ppd_);
  for (const auto& [option, choice] : marked_) ppdMarkOption(ppd_, option.c_str(), choice.c_str());
}

void MarkChoices(ppd_file_t* ppd, const JobTicket& choices) {
  ppdMarkDefaults(ppd);
  for (const auto& [option, choice] : choices) ppdMarkOption(ppd, option.c_str(), choice.c_str());
}

ChoiceReasons ConflictsWithChoice(ppd_file_t* ppd, const std::string& option,
                                  const std::string& choice) {
  cups_option_t* conflicts = nullptr;
  int count = cupsGetConflicts(ppd, option.c_str(), choice.c_str(), &conflicts);
  ChoiceReasons reasons;
  for (int i = 0; i < count; ++i) {
    ppd_option_t* other = ppdFindOption(ppd, conflicts[i].name);
    ChoiceReason reason;
    reason.option = other ? other->keyword : conflicts[i].name;
    reason.choice = conflicts[i].value;
    reason.optionText = OptionText(other, conflicts[i].name);
    reason.choiceText = ChoiceText(other, conflicts[i].value);
    reason.installable = IsInstallableOption(ppd, other);
    reasons.push_back(std::move(reason));
  }
  cupsFreeOptions(count, conflicts);
  return reasons;
}

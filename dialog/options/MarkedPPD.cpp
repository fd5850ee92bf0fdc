#include "dialog/options/MarkedPPD.h"

#include <strings.h>

#include "dialog/options/HostChoices.h"

namespace {

// The names that cupsMarkOptions maps to PPD options or reads apart
// instead of marking them as they are.
bool MappedByCupsMarkOptions(const char* name) {
  static const char* const kMapped[] = {
      "media",         "output-bin", "output-mode",     "print-color-mode",
      "print-quality", "sides",      "resolution",      "printer-resolution",
      "mirror",        "finishings", "APPrinterPreset", "multiple-document-handling"};
  for (const char* mapped : kMapped)
    if (strcasecmp(name, mapped) == 0) return true;
  return false;
}

// MarkInOrder over pairs of option and choice strings.
template <typename Pairs>
void MarkStringsInOrder(ppd_file_t* ppd, const Pairs& pairs) {
  std::vector<NameChoice> marks;
  marks.reserve(pairs.size());
  for (const auto& [option, choice] : pairs) marks.emplace_back(option.c_str(), choice.c_str());
  MarkInOrder(ppd, marks);
}

}  // namespace

void MarkInOrder(ppd_file_t* ppd, const std::vector<NameChoice>& marks) {
  // cupsAddOption would fold repeated names into one: the run is built as
  // it is, in order.
  std::vector<cups_option_t> run;
  auto markRun = [&] {
    if (!run.empty()) cupsMarkOptions(ppd, int(run.size()), run.data());
    run.clear();
  };
  for (const auto& [name, choice] : marks) {
    if (MappedByCupsMarkOptions(name)) {
      markRun();
      ppdMarkOption(ppd, name, choice);
    } else {
      run.push_back({const_cast<char*>(name), const_cast<char*>(choice)});
    }
  }
  markRun();
}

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
  MarkStringsInOrder(ppd_, marked_);
}

void MarkChoices(ppd_file_t* ppd, const JobTicket& choices) {
  ppdMarkDefaults(ppd);
  MarkStringsInOrder(ppd, choices);
}

bool ChoiceConflicts(ppd_file_t* ppd, ppd_option_t* option, const char* choice) {
  ppdMarkOption(ppd, option->keyword, choice);
  return ppdConflicts(ppd) > 0 && option->conflicted;
}

NamedChoices CupsConflicts(ppd_file_t* ppd, const char* option, const char* choice) {
  cups_option_t* conflicts = nullptr;
  int count = cupsGetConflicts(ppd, option, choice, &conflicts);
  NamedChoices named;
  for (int i = 0; i < count; ++i) named.emplace_back(conflicts[i].name, conflicts[i].value);
  cupsFreeOptions(count, conflicts);
  return named;
}

namespace {

ChoiceReason ReasonOf(ppd_file_t* ppd, const std::string& name, const std::string& value) {
  ppd_option_t* other = ppdFindOption(ppd, name.c_str());
  ChoiceReason reason;
  reason.option = other ? other->keyword : name;
  reason.choice = value;
  reason.optionText = OptionText(other, name.c_str());
  reason.choiceText = ChoiceText(other, value.c_str());
  reason.installable = IsInstallableOption(ppd, other);
  return reason;
}

bool ConflictTogether(ppd_file_t* ppd, ppd_option_t* option, const char* choice,
                      const std::string& otherName, const std::string& otherChoice) {
  ppd_option_t* other = ppdFindOption(ppd, otherName.c_str());
  if (!other) return false;
  ppdMarkDefaults(ppd);
  MarkInOrder(ppd, {{other->keyword, otherChoice.c_str()}, {option->keyword, choice}});
  return ppdConflicts(ppd) > 0 && option->conflicted && other->conflicted;
}

}  // namespace

ChoiceReasons ReasonsOfConflict(ppd_file_t* ppd, ppd_option_t* option, const char* choice,
                                const NamedChoices& candidates) {
  NamedChoices kept;
  for (const auto& [name, value] : candidates)
    if (ConflictTogether(ppd, option, choice, name, value)) kept.emplace_back(name, value);
  ChoiceReasons reasons;
  for (const auto& [name, value] : kept.empty() ? candidates : kept)
    reasons.push_back(ReasonOf(ppd, name, value));
  return reasons;
}

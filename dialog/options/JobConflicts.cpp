/*
 * Finds the pairs of choices in a job that the PPD's constraints forbid, and words them for the
 * user. The job's options are marked in the PPD, libcups flags the options in conflict, and the
 * reasons for each flagged option become pairs, each kept once. The PPD's marks are shared working
 * state here, so what depends on them is gathered before further questions change them.
 */
#include "dialog/options/JobConflicts.h"

#include <algorithm>

#include "dialog/conflicts/ConflictAnswers.h"
#include "dialog/explain/ExplanationText.h"
#include "dialog/opening/TwoSided.h"
#include "dialog/options/HostChoices.h"
#include "dialog/options/MarkedPPD.h"

namespace {

// Equal in either order, since a conflict turns up from both of its options: A with B, then B with
// A.
bool SamePair(const JobConflict& a, const JobConflict& b) {
  return (a.option1 == b.option1 && a.choice1 == b.choice1 && a.option2 == b.option2 &&
          a.choice2 == b.choice2) ||
         (a.option1 == b.option2 && a.choice1 == b.choice2 && a.option2 == b.option1 &&
          a.choice2 == b.choice1);
}

}  // namespace

std::vector<JobConflict> FindJobConflicts(ppd_file_t* ppd, const JobOptions& options,
                                          bool* anyActive) {
  std::vector<JobConflict> conflicts;
  if (anyActive) *anyActive = false;
  if (!ppd) return conflicts;
  // Set up before the first mark changes, as everything below overwrites the PPD's marks with the
  // job's.
  ScopedPPDMarks keep(ppd);
  // Options the job does not name then count with their default choice, which can conflict too.
  ppdMarkDefaults(ppd);
  std::vector<NameChoice> marks;
  for (const auto& [name, value] : options) {
    if (SameCupsName(name, "sides")) {
      // The job's "sides" is checked as the PPD's Duplex choice, the form constraints are written
      // in; a value that stands for none is left out.
      if (const TwoSided* twoSided = TwoSidedForSavedValue(value))
        marks.emplace_back("Duplex", twoSided->ppdChoice);
      continue;
    }
    marks.emplace_back(name.c_str(), value.c_str());  // passes over what is no PPD option
  }
  MarkInOrder(ppd, marks);
  // Asked under the job's choices first: the reasons' own questions mark
  // the PPD otherwise. ppdConflicts flags the options of every active
  // constraint.
  if (ppdConflicts(ppd) == 0) return conflicts;
  // Set even when no pair is found below, so a caller can tell an empty list from a job without
  // conflicts.
  if (anyActive) *anyActive = true;
  struct Conflicted {
    ppd_option_t* option;
    const char* choice;
    NamedChoices candidates;
  };
  std::vector<Conflicted> conflicted;
  ForEachOption(ppd, [&](ppd_option_t* option) {
    const ppd_choice_t* marked = ppdFindMarkedChoice(ppd, option->keyword);
    if (!option->conflicted || !marked) return;
    NamedChoices candidates = CupsConflicts(ppd, option->keyword, marked->choice);
    // A constraint in force flags the options on both its sides, so a candidate whose option is
    // unflagged has no part in one.
    std::erase_if(candidates, [ppd](const auto& candidate) {
      const ppd_option_t* other = ppdFindOption(ppd, candidate.first.c_str());
      return !other || !other->conflicted;
    });
    conflicted.push_back({option, marked->choice, std::move(candidates)});
  });
  // The second pass works from the gathered entries alone; the flags and marks may have changed by
  // now.
  for (const Conflicted& entry : conflicted) {
    ppd_option_t* option = entry.option;
    for (const ChoiceReason& reason :
         ReasonsOfConflict(ppd, option, entry.choice, entry.candidates)) {
      JobConflict conflict{option->keyword,
                           entry.choice,
                           reason.option,
                           reason.choice,
                           OptionText(option, option->keyword),
                           ChoiceText(option, entry.choice),
                           reason.optionText,
                           reason.choiceText};
      if (std::none_of(conflicts.begin(), conflicts.end(),
                       [&](const JobConflict& known) { return SamePair(known, conflict); }))
        conflicts.push_back(std::move(conflict));
    }
  }
  return conflicts;
}

std::vector<JobConflict> FindCurrentConflicts(PrintDialog& dialog) {
  // Goes through the dialog's kept answers, with the options read anew on each call.
  return dialog.conflictAnswers().JobConflicts(CurrentHostOptions(dialog));
}

DialogStatus CheckJobConflicts(ppd_file_t* ppd, const JobOptions& options) {
  std::vector<JobConflict> conflicts = FindJobConflicts(ppd, options);
  if (conflicts.empty()) return DialogStatus::Success();
  return DialogStatus::Refused(
      InDialogLanguage<std::string>("the job's options conflict: ",
                                    "die Auftragsoptionen widersprechen sich: ") +
      ConflictsSentence(conflicts));
}

std::string ConflictSentence(const JobConflict& conflict) {
  // Reads, for example, "Paper Type: Transparency conflicts with Two-Sided: On".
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

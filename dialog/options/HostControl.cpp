/*
 * Turns PPD options into control descriptions: the texts, the choice in force and an item for each
 * fixed choice, greyed with reasons where libcups finds a conflict. Describing one option marks
 * the shared PPD with the given choices, asks about each choice in turn and puts the earlier marks
 * back. Describing a list goes through the dialog's conflict answers with the choices in force
 * now.
 */
#include "dialog/options/HostControl.h"

#include <cstring>

#include "dialog/conflicts/ConflictAnswers.h"
#include "dialog/options/MarkedPPD.h"

bool IsCustomForm(ppd_file_t* ppd, const ppd_option_t* option, const char* choice) {
  return std::strcmp(choice, "Custom") == 0 && ppdFindCustomOption(ppd, option->keyword);
}

HostControl DescribeHostControl(ppd_file_t* ppd, ppd_option_t* option, const JobTicket& choices) {
  HostControl control;
  control.kind =
      option->ui == PPD_UI_BOOLEAN ? HostControl::Kind::kCheckBox : HostControl::Kind::kPopUp;
  control.option = option->keyword;
  control.text = OptionText(option, option->keyword);
  auto current = choices.find(option->keyword);
  if (current != choices.end()) control.current = current->second;
  control.installable = IsInstallableOption(ppd, option);

  // Must stand before MarkChoices, since it remembers the marks it finds at this point; its
  // destructor restores them on return.
  ScopedPPDMarks keep(ppd);
  MarkChoices(ppd, choices);
  // Asked under the current choices, before the reasons' own questions mark
  // the PPD otherwise.
  std::vector<NamedChoices> conflicts;
  for (int i = 0; i < option->num_choices; ++i) {
    const char* choice = option->choices[i].choice;
    if (ChoiceConflicts(ppd, option, choice))
      conflicts.push_back(CupsConflicts(ppd, option->keyword, choice));
    else
      conflicts.emplace_back();
  }
  for (int i = 0; i < option->num_choices; ++i) {
    const char* choice = option->choices[i].choice;
    // Skipped only in this second loop, so that conflicts[i] still belongs to choices[i]: with
    // Custom at 0, choice 1 becomes item 0.
    if (IsCustomForm(ppd, option, choice)) continue;
    // A choice flagged as conflicting stays enabled when CupsConflicts names nothing against it.
    HostItem item{choice, ChoiceText(option, choice), conflicts[i].empty(), {}};
    if (!item.enabled) item.reasons = ReasonsOfConflict(ppd, option, choice, conflicts[i]);
    control.items.push_back(std::move(item));
  }
  return control;
}

std::vector<HostControl> DescribeHostControls(PrintDialog& dialog,
                                              const std::vector<ppd_option_t*>& options) {
  return dialog.conflictAnswers().Controls(options, CurrentHostChoices(dialog));
}

const HostItem* FindHostItem(const HostControl& control, const std::string& choice) {
  for (const HostItem& item : control.items)
    if (item.choice == choice) return &item;
  return nullptr;
}

/*
 * Checks a user's choice against the control as it stands now, then hands it to SetHostChoice. The
 * tests go from the option to the item to its enabled state, and each refusal returns before
 * SetHostChoice is reached.
 */
#include "dialog/options/ChooseHostOption.h"

#include "dialog/explain/ExplanationText.h"
#include "dialog/options/HostControl.h"
#include "dialog/options/ShownOptions.h"

namespace {

// Greyed items are listed too, each as keyword and quoted title, for example: A4 "A4", Letter "US
// Letter".
std::string ChoiceList(const HostControl& control) {
  std::string list;
  for (const HostItem& item : control.items)
    list.append(list.empty() ? "" : ", ").append(item.choice + " \"" + item.text + "\"");
  return list;
}

}  // namespace

DialogStatus ChooseHostOption(PrintDialog& dialog, const KeyChoice& choice, const std::string& what,
                              const std::string& shownKeys) {
  ppd_option_t* option = FindHostShownOption(dialog, choice.key);
  if (!option) {
    // The second lookup covers the whole PPD and only picks the wording of the refusal: absent,
    // installable or just not shown.
    ppd_option_t* unshown = ppdFindOption(dialog.ppd(), choice.key.c_str());
    if (!unshown)
      return DialogStatus::Refused(what + ": the PPD has no option " + choice.key +
                                   (shownKeys.empty() ? "" : "; the dialog shows " + shownKeys));
    if (IsInstallableOption(dialog.ppd(), unshown))
      return DialogStatus::Refused(what + ": the print server's administrator sets the option " +
                                   choice.key);
    return DialogStatus::Refused(what + ": the dialog does not show the option " + choice.key);
  }
  const HostControl control = DescribeHostControls(dialog, {option}).front();
  const HostItem* item = FindHostItem(control, choice.choice);
  if (!item)
    return DialogStatus::Refused(what + ": the option " + control.option + " has no choice " +
                                 choice.choice + "; its choices: " + ChoiceList(control));
  if (!item->enabled)
    return DialogStatus::Refused(what + ": the choice is greyed (" +
                                 ReasonsSentence(item->reasons) + ")");
  // Passes on the choice of the item that was checked, not the caller's text.
  SetHostChoice(dialog, option, item->choice);
  return DialogStatus::Success();
}

std::string HostShownKeys(PrintDialog& dialog) {
  std::string keys;
  for (const ppd_option_t* option : HostShownOptions(dialog))
    keys.append(keys.empty() ? "" : ", ").append(option->keyword);
  return keys;
}

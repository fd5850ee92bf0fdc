// Choices that an action moved on its own: when the user or the host changes
// one option, the panels may move the stored choice of another off a choice
// that is now forbidden. The record remembers the choices before each action
// and names, afterwards, every ticket choice that changed for another option
// than the one acted on, with the reasons that now forbid the old choice.
#pragma once

#include <string>
#include <vector>

#include "dialog/CurrentChoices.h"
#include "dialog/Explanations.h"
#include "dialog/PrintDialog.h"

struct ChoiceMove {
  std::string option;
  std::string from;
  std::string to;
  std::string optionText;  // the PPD's localized texts
  std::string fromText;
  std::string toText;
  ChoiceReasons reasons;  // what forbids `from` now; empty when nothing was found
};

class ChoiceMoves {
 public:
  // Before an action on the option `actedOn` ("" when it acts on no
  // option): remembers the job ticket's choices.
  void WillAct(PrintDialog& dialog, const std::string& actedOn);

  // Names the option acted on after the fact, for a front end that learns
  // it only once the action went to the panel; the remembered choices stay.
  void ActedOn(PrintDialog& dialog, const std::string& option);

  // The ticket choices changed since the last WillAct, in PPD option order.
  // An option the ticket did not hold before moved from the PPD's marked or
  // default choice, unless the ticket now holds the PPD default.
  std::vector<ChoiceMove> Moves(PrintDialog& dialog, const DialogExplainer& explainer) const;

 private:
  std::string actedOn_;
  JobTicket stored_;
};

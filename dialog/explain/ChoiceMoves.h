// Choices that an action moved on its own: when the user or the host changes
// one option, the panels may move the stored choice of another off a choice
// that is now forbidden, and may at once move a choice the host relayed.
// The record remembers the ticket's choices before each action and names,
// afterwards, every ticket choice that changed for another option than the
// ones acted on, and every relayed choice that the ticket does not hold,
// with the reasons the panels recorded on the old choice.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "dialog/explain/Explanations.h"
#include "dialog/explain/JobTicket.h"
#include "dialog/opening/PrintDialog.h"

struct ChoiceMove {
  std::string option;
  std::string from;
  std::string to;
  std::string optionText;  // the PPD's localized texts
  std::string fromText;
  std::string toText;
  ChoiceReasons reasons;  // what forbids `from` now; empty when nothing was recorded
};

class ChoiceMoves {
 public:
  // Before an action on the option `actedOn` ("" when it acts on no
  // option): remembers the job ticket's choices. `relayed` is the choice the
  // host relays for it, empty for a user's choice.
  void WillAct(PrintDialog& dialog, const std::string& actedOn, const std::string& relayed = "");

  // Names another option that the action acts on, or the option acted on
  // after the fact, for a front end that learns it only once the action went
  // to the panel; the remembered choices stay.
  void ActedOn(PrintDialog& dialog, const std::string& option, const std::string& relayed = "");

  // The moves since the last WillAct, in PPD option order. An option the
  // ticket did not hold before moved from the PPD's own choice (marked, else
  // default), unless the ticket now holds the PPD default. A relayed choice
  // moved when the ticket now holds another one. A user's choice never
  // moves: a control does not offer a forbidden choice.
  std::vector<ChoiceMove> Moves(PrintDialog& dialog, const DialogExplainer& explainer) const;

 private:
  std::map<std::string, std::string, std::less<>> actedOn_;  // option to relayed choice
  SharedJobTicket stored_ = std::make_shared<const JobTicket>();
  // The PPD's own choice of each option at WillAct, in PPD option order.
  std::vector<const char*> ppdChoices_;
};

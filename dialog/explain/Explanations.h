// Why the panels grey what they grey, as the panels' constraint engine
// recorded it: after a view update every disabled control and menu item
// carries its reasons beside its enabled flag (host/appkit's
// NSDisabledReasons), and the dialog reads them as it reads the flags. This
// file turns them into the dialog's terms, with the PPD's localized texts;
// it works no rule out itself.
//
// Within one update a panel reads the stored choice of a first option once
// and keeps to it, even after a later row of the same update has moved that
// choice. Such a reason names a choice that the ticket no longer holds; it is
// marked as one whose choice was then changed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialog/explain/JobTicket.h"
#include "dialog/opening/PrintDialog.h"
#include "host/appkit/NSDisabledReasons.h"

// One cause: a constraint row's first option and choice with the PPD's
// texts for them, or the mark that only one choice (or none) is left.
struct ChoiceReason {
  enum class Kind { kConstraint, kSingleChoice, kNoChoice };
  Kind kind = Kind::kConstraint;
  std::string option;  // the row's first option and choice (constraints only)
  std::string choice;
  std::string optionText;  // the PPD's localized texts
  std::string choiceText;
  bool installable = false;  // the option is one of the PPD's InstallableOptions
  bool moved = false;        // the ticket holds another choice of the option now

  bool operator==(const ChoiceReason&) const = default;
};
using ChoiceReasons = std::vector<ChoiceReason>;

// A disabled item of a pop-up with its reasons.
struct ItemExplanation {
  std::string choice;  // the keyword the item stands for
  std::string text;    // its title
  // Shared by the items greyed by the same recorded rows, most of a long
  // pop-up.
  std::shared_ptr<const ChoiceReasons> sharedReasons;

  const ChoiceReasons& reasons() const { return *sharedReasons; }
};

// The reasons of one visible control of a panel.
struct ControlExplanation {
  std::string identifier;              // the control's, as the view carries it
  std::string option;                  // its PPD keyword, as the PPD spells it
  bool disabled = false;               // as the view shows it
  ChoiceReasons reasons;               // of the disabled control
  std::vector<ItemExplanation> items;  // the disabled items, in menu order

  // The disabled item of `choice`, or null.
  const ItemExplanation* item(const std::string& choice) const;
};

struct PanelExplanation {
  std::vector<ControlExplanation> controls;  // in view order
};

class ReasonLookups;

class DialogExplainer {
 public:
  // The texts come from `ppd`, localized before the dialog shows anything.
  explicit DialogExplainer(ppd_file_t* ppd) : ppd_(ppd) {}

  // The reasons of every visible value control of the panel and of its
  // disabled items, as its last update recorded them.
  PanelExplanation Explain(PrintDialog& dialog, const DialogPanel& panel) const;

  // What forbids `choice` of `option` in the panel that shows the option:
  // the reasons on the item of that choice (a check box: on the box); for an
  // item without any, the rows that forbid the whole option. Empty when no
  // panel shows the option or nothing forbids the choice.
  ChoiceReasons ReasonsAgainst(PrintDialog& dialog, const std::string& option,
                               const std::string& choice) const;

 private:
  ChoiceReasons ReasonsOf(const NSDisabledReasons& recorded, ReasonLookups* lookups) const;

  ppd_file_t* ppd_;
};

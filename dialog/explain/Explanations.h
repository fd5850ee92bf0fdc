// Why the panels grey what they grey. After a view update the host reads
// each visible control of a panel and finds, from the PPD's UI constraints
// and the current choices, the rows that forbid its items or the whole
// control, by the rule the panels apply: a row counts when its first option
// currently has its first choice. Where the host's reading and the panel's
// view disagree, the disagreement is reported as it is, never papered over
// with a guessed reason.
//
// Within one update a panel reads the stored choice of a first option once
// and keeps to it, even after a later row of the same update has moved that
// choice. So an item may be greyed by a choice that is no longer stored: the
// host finds such a reason from the choices stored before the update and
// marks it as one whose choice was then changed.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "dialog/explain/CurrentChoices.h"
#include "dialog/opening/PrintDialog.h"

// One cause: a constraint row's first option and choice with the PPD's
// texts for them, or the mark that only one choice is left.
struct ChoiceReason {
  enum class Kind { kConstraint, kSingleChoice, kNoChoice };
  Kind kind = Kind::kConstraint;
  std::string option;  // the row's first option and choice (constraints only)
  std::string choice;
  std::string optionText;  // the PPD's localized texts
  std::string choiceText;
  bool installable = false;  // the option is one of the PPD's InstallableOptions
  bool moved = false;        // the choice held when the update began, moved since
};
using ChoiceReasons = std::vector<ChoiceReason>;

// A disagreement between the host's reading and the panel's view: a greyed
// item or control for which no reason was found, a usable one that a reason
// forbids, or a moved choice that nothing forbids. `choice` is empty for the
// control itself.
struct ReasonMismatch {
  enum class Kind { kGreyedWithoutReason, kUsableDespiteReason, kMovedWithoutReason };
  Kind kind = Kind::kGreyedWithoutReason;
  std::string option;
  std::string choice;
  ChoiceReasons reasons;  // what the host found, for a usable one
};

// The reasons of one visible control of a panel.
struct ControlExplanation {
  std::string identifier;  // the control's, as the view carries it
  std::string option;      // its PPD keyword, as the PPD spells it
  bool disabled = false;   // as the view shows it
  ChoiceReasons reasons;   // of the disabled control
  // The reasons of each disabled item, by choice keyword.
  std::unordered_map<std::string, ChoiceReasons> items;
};

struct PanelExplanation {
  std::vector<ControlExplanation> controls;  // in view order
  std::vector<ReasonMismatch> mismatches;
};

class DialogExplainer {
 public:
  // Indexes the constraint rows that the panels evaluate by their second
  // option, once per dialog, so that an update costs only the rows that name
  // the options shown.
  explicit DialogExplainer(ppd_file_t* ppd);

  // The reasons for every visible value control of the panel as its view
  // stands now. `before` is the job ticket as it was when the panel's last
  // update began; a choice it holds that the update moved may explain what
  // the current choices do not.
  PanelExplanation Explain(PrintDialog& dialog, const DialogPanel& panel,
                           const JobTicket& before = {}) const;

  // The rows that now forbid `choice` of `option`: those naming the choice
  // and those forbidding the whole option. Only when none does, the rows
  // that held by a choice of `before` that has moved since.
  ChoiceReasons ReasonsAgainst(PrintDialog& dialog, const std::string& option,
                               const std::string& choice, const JobTicket& before = {}) const;

  // Rows looked at by the last Explain or ReasonsAgainst, for measurements.
  size_t rowsExamined() const { return rowsExamined_; }

  // A reason by number, and whether it holds by a choice moved since.
  struct ReasonRef {
    size_t number;
    bool moved;
    bool operator==(const ReasonRef&) const = default;
  };
  using ReasonRefs = std::vector<ReasonRef>;

 private:
  class Reader;
  // `identifier` is the control's, the option keyword that --set names.
  ControlExplanation ExplainControl(Reader& reader, NSView* control, std::string identifier,
                                    const ppd_option_t* option,
                                    std::vector<ReasonMismatch>* mismatches) const;

  // A constraint row with what an update asks of it settled once: its first
  // option by number, its reason by number (rows of the same first option
  // and choice share one), and the place of its second choice among the
  // second option's choices (-1 when it names none there).
  struct IndexedRow {
    const ppd_const_t* row;
    size_t option1;
    size_t reason;
    int choice2;
  };
  ChoiceReasons ReasonsOf(const ReasonRefs& refs) const;

  std::unordered_map<std::string, std::vector<IndexedRow>> rowsByOption2_;
  struct FirstOption {
    ppd_option_t* option;    // null when the PPD lacks it
    Owned<CFStringRef> key;  // its job ticket key
  };
  std::vector<FirstOption> firstOptions_;  // the rows' first options, by number
  ChoiceReasons reasons_;                  // the rows' reasons, by number
  mutable size_t rowsExamined_ = 0;
};

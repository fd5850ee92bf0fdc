/*
 * Writes explanations into the dialog's JSON state. Reasons become a list of objects plus a
 * sentence, attached to controls and items that already exist in a panel's description, while
 * moved choices become a list of their own. Both paths append to a `mismatches` array owned by the
 * caller, so one array can collect the entries of several calls.
 */
#include "dialog/explain/ExplanationJSON.h"

#include "dialog/explain/ExplanationText.h"

using nlohmann::ordered_json;

namespace {

ordered_json DescribeReasons(const ChoiceReasons& reasons) {
  ordered_json list = ordered_json::array();
  for (const ChoiceReason& reason : reasons) {
    // Inside this switch, `continue` goes on to the next reason, so the two kinds without a cause
    // yield an object with `kind` alone. A constraint breaks out and gets the option and choice
    // fields below, without `kind`.
    switch (reason.kind) {
      case ChoiceReason::Kind::kSingleChoice:
        list.push_back({{"kind", "single-choice"}});
        continue;
      case ChoiceReason::Kind::kNoChoice:
        list.push_back({{"kind", "no-choice"}});
        continue;
      case ChoiceReason::Kind::kConstraint:
        break;
    }
    ordered_json entry = {{"option", reason.option},
                          {"choice", reason.choice},
                          {"optionText", reason.optionText},
                          {"choiceText", reason.choiceText}};
    // The two flags are written only when true; a reader must take a missing one as false.
    if (reason.installable) entry["installable"] = true;
    if (reason.moved) entry["moved"] = true;
    list.push_back(std::move(entry));
  }
  return list;
}

void AddMismatch(const ReasonMismatch& mismatch, ordered_json* mismatches) {
  // Indexed by the numeric value of the mismatch kind, so the strings must stay in the order of
  // the enumerators, and a new kind needs a string here.
  static const char* const kKinds[] = {"greyed-without-reason", "usable-despite-reason",
                                       "moved-without-reason"};
  mismatches->push_back({{"kind", kKinds[static_cast<int>(mismatch.kind)]},
                         {"option", mismatch.option},
                         {"choice", mismatch.choice},
                         {"reasons", DescribeReasons(mismatch.reasons)},
                         {"text", MismatchSentence(mismatch)}});
}

}  // namespace

void AddReasons(const ChoiceReasons& reasons, ordered_json* target) {
  (*target)["reasons"] = DescribeReasons(reasons);
  (*target)["why"] = ReasonsSentence(reasons);
}

void AddExplanationToPanel(const PanelExplanation& explanation, ordered_json* panel,
                           ordered_json* mismatches) {
  for (const ControlExplanation& control : explanation.controls) {
    for (ordered_json& description : (*panel)["controls"]) {
      // Labels are skipped even when their identifier matches, so that the reasons land on the
      // control itself.
      if (description.value("identifier", "") != control.identifier ||
          description.value("type", "") == "label")
        continue;
      if (control.disabled) AddReasons(control.reasons, &description);
      // The items are visited even if the control is not disabled, since a usable pop-up can still
      // have greyed items.
      if (!description.contains("items")) break;
      for (ordered_json& item : description["items"]) {
        auto found = control.items.find(item.value("choice", ""));
        if (found != control.items.end()) AddReasons(found->second, &item);
      }
      // The first match that is not a label ends the search for this control.
      break;
    }
  }
  for (const ReasonMismatch& mismatch : explanation.mismatches) AddMismatch(mismatch, mismatches);
}

ordered_json DescribeMoves(const std::vector<ChoiceMove>& moves, ordered_json* mismatches) {
  ordered_json list = ordered_json::array();
  for (const ChoiceMove& move : moves) {
    list.push_back({{"option", move.option},
                    {"from", move.from},
                    {"to", move.to},
                    {"reasons", DescribeReasons(move.reasons)},
                    {"text", MoveSentence(move)}});
    // The mismatch names the choice that was left, not the new one, because the missing reason is
    // the one against the old choice. The move stays in the returned list as well.
    if (move.reasons.empty())
      AddMismatch({ReasonMismatch::Kind::kMovedWithoutReason, move.option, move.from, {}},
                  mismatches);
  }
  return list;
}

/*
 * Turns explanation structs into ordered JSON for the dialog's state. Greyed items, disabled
 * controls and moves all pass their reasons through one helper, so a reason has the same shape
 * wherever it appears. For a panel, the explanation is laid over a description that already
 * exists: entries are matched by identifier and gain `reasons` and `why` in place.
 */
#include "dialog/explain/ExplanationJSON.h"

#include "dialog/explain/ExplanationText.h"

using nlohmann::ordered_json;

namespace {

ordered_json DescribeReasons(const ChoiceReasons& reasons) {
  ordered_json list = ordered_json::array();
  for (const ChoiceReason& reason : reasons) {
    // `continue` goes on to the next reason, while `break` leaves only the switch: kinds without
    // an option never reach the entry built below.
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
    // Both flags are written only when true; a missing key means false.
    if (reason.installable) entry["installable"] = true;
    if (reason.moved) entry["moved"] = true;
    list.push_back(std::move(entry));
  }
  return list;
}

// The reasons with the sentence that says them.
void AddReasonsSaying(const ChoiceReasons& reasons, const std::string& why, ordered_json* target) {
  (*target)["reasons"] = DescribeReasons(reasons);
  (*target)["why"] = why;
}

}  // namespace

void AddReasons(const ChoiceReasons& reasons, ordered_json* target) {
  AddReasonsSaying(reasons, ReasonsSentence(reasons), target);
}

void AddExplanationToPanel(const PanelExplanation& explanation, ordered_json* panel) {
  for (const ControlExplanation& control : explanation.controls) {
    for (ordered_json& description : (*panel)["controls"]) {
      // Labels are passed over even when their identifier matches, so the reasons land on the
      // control itself. The first other match ends the search.
      if (description.value("identifier", "") != control.identifier ||
          description.value("type", "") == "label")
        continue;
      if (control.disabled)
        AddReasonsSaying(control.reasons, ControlReasonsSentence(control), &description);
      if (!description.contains("items")) break;
      for (ordered_json& item : description["items"]) {
        // The lookup knows disabled items only: an enabled one yields null and gets no `reasons`.
        if (const ItemExplanation* found = control.item(item.value("choice", "")))
          AddReasons(found->reasons(), &item);
      }
      break;
    }
  }
}

ordered_json DescribeMoves(const std::vector<ChoiceMove>& moves) {
  ordered_json list = ordered_json::array();
  for (const ChoiceMove& move : moves)
    list.push_back({{"option", move.option},
                    {"from", move.from},
                    {"to", move.to},
                    {"reasons", DescribeReasons(move.reasons)},
                    {"text", MoveSentence(move)}});
  return list;
}

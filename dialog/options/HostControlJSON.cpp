/*
 * Turns control descriptions and job conflicts into JSON whose keys keep the order in which they
 * are added. Each control is converted by itself, and the list form then adds a summary that maps
 * titles to values. Greyed items get their reasons through AddReasons, and each conflict carries a
 * finished sentence beside its keywords and texts.
 */
#include "dialog/options/HostControlJSON.h"

#include "dialog/explain/ExplanationJSON.h"
#include "dialog/options/GeneralControls.h"

using nlohmann::ordered_json;

namespace {

const char* TypeName(HostControl::Kind kind) {
  switch (kind) {
    case HostControl::Kind::kCheckBox:
      return "checkbox";
    case HostControl::Kind::kNumber:
      return "number";
    case HostControl::Kind::kText:
      return "edittext";
    case HostControl::Kind::kPopUp:
      break;
  }
  return "popup";
}

}  // namespace

ordered_json DescribeHostControl(const HostControl& control) {
  ordered_json description = {{"type", TypeName(control.kind)},
                              {"option", control.option},
                              {"identifier", control.option},
                              {"title", control.text}};
  if (control.installable) description["installable"] = true;
  // A number or text has a value and nothing to choose from, so it returns without the state,
  // selected and items keys.
  if (control.kind == HostControl::Kind::kNumber || control.kind == HostControl::Kind::kText) {
    description["text"] = control.current;
    return description;
  }
  ordered_json items = ordered_json::array();
  // Stays -1 when no item has the current choice, as with a custom form, which gets no item.
  int selected = -1;
  for (const HostItem& item : control.items) {
    // The entry is not pushed yet, so the size so far is its index: 2 for the third item.
    if (item.choice == control.current) selected = static_cast<int>(items.size());
    ordered_json entry = {{"choice", item.choice},
                          {"text", item.text},
                          {"title", item.text},
                          {"enabled", item.enabled}};
    if (!item.enabled) AddReasons(item.reasons, &entry);
    items.push_back(std::move(entry));
  }
  // The comparison is exact: "true" or an empty choice gives a false state.
  if (control.kind == HostControl::Kind::kCheckBox)
    description["state"] = control.current == "True";
  description["selected"] = selected;
  description["items"] = std::move(items);
  return description;
}

ordered_json DescribeHostControls(const std::vector<HostControl>& controls) {
  ordered_json list = ordered_json::array();
  ordered_json order = ordered_json::array();
  ordered_json values = ordered_json::object();
  for (const HostControl& control : controls) {
    list.push_back(DescribeHostControl(control));
    order.push_back(control.text);
    // Titles are the keys here, so two controls with the same title appear twice in the order but
    // share one value, the later one's.
    values[control.text] = SummaryValue(control);
  }
  return {{"controls", std::move(list)},
          {"summary", {{"order", std::move(order)}, {"values", std::move(values)}}}};
}

ordered_json DescribeJobConflicts(const std::vector<JobConflict>& conflicts) {
  ordered_json list = ordered_json::array();
  for (const JobConflict& conflict : conflicts)
    list.push_back({{"option1", conflict.option1},
                    {"choice1", conflict.choice1},
                    {"option2", conflict.option2},
                    {"choice2", conflict.choice2},
                    {"option1Text", conflict.option1Text},
                    {"choice1Text", conflict.choice1Text},
                    {"option2Text", conflict.option2Text},
                    {"choice2Text", conflict.choice2Text},
                    {"text", ConflictSentence(conflict)}});
  return list;
}

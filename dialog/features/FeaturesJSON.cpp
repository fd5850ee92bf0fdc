#include "dialog/features/FeaturesJSON.h"

#include "dialog/explain/ExplanationJSON.h"
#include "dialog/explain/ExplanationText.h"
#include "dialog/features/FeatureGroups.h"
#include "dialog/options/HostControl.h"

using nlohmann::ordered_json;

namespace {

ordered_json DescribeItems(const HostControl& control, int* selected) {
  ordered_json items = ordered_json::array();
  for (const HostItem& item : control.items) {
    if (item.choice == control.current) *selected = static_cast<int>(items.size());
    ordered_json entry = {
        {"title", item.text}, {"choice", item.choice}, {"text", item.text}, {"enabled", true}};
    // What greys an installable option's choices is no matter for a control
    // that takes none.
    if (!item.enabled && !control.installable) {
      entry["enabled"] = false;
      AddReasons(item.reasons, &entry);
    }
    items.push_back(std::move(entry));
  }
  return items;
}

ordered_json DescribeControl(const HostControl& control) {
  const bool checkBox = control.kind == HostControl::Kind::kCheckBox && !control.installable;
  ordered_json json = {{"type", "popup"},
                       {"identifier", control.option},
                       {"option", control.option},
                       {"text", control.text},
                       {"enabled", true}};
  int selected = -1;
  json["items"] = DescribeItems(control, &selected);
  json["selected"] = selected;
  if (control.installable) {
    json["enabled"] = false;
    json["installable"] = true;
    json["why"] = InDialogLanguage("set by the print server's administrator",
                                   "vom Administrator des Druckservers festgelegt");
  } else if (checkBox) {
    json["type"] = "checkbox";
    json["title"] = control.text;
    json["state"] = control.current == "True" ? 1 : 0;
    const HostItem* toggle = CheckBoxToggle(control);
    if (!toggle || !toggle->enabled) {
      json["enabled"] = false;
      if (toggle) AddReasons(toggle->reasons, &json);
    }
  }
  return json;
}

}  // namespace

ordered_json DescribeFeatures(PrintDialog& dialog) {
  ordered_json groups = ordered_json::array();
  for (const FeatureGroup& group : FindFeatureGroups(dialog)) {
    ordered_json controls = ordered_json::array();
    for (const HostControl& control : DescribeHostControls(dialog, group.options))
      controls.push_back(DescribeControl(control));
    groups.push_back({{"name", group.name},
                      {"text", group.text},
                      {"installable", group.installable},
                      {"controls", std::move(controls)}});
  }
  return groups;
}

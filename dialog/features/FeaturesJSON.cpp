/*
 * Turns each feature group into one JSON object, describing its options through the same functions
 * as the host's own controls.
 */
#include "dialog/features/FeaturesJSON.h"

#include "dialog/features/FeatureGroups.h"
#include "dialog/options/HostControlJSON.h"

using nlohmann::ordered_json;

ordered_json DescribeFeatures(PrintDialog& dialog) {
  // Made an array up front, so that a dialog without features yields [] rather than null.
  ordered_json groups = ordered_json::array();
  for (const FeatureGroup& group : FindFeatureGroups(dialog)) {
    ordered_json controls = ordered_json::array();
    for (const HostControl& control : DescribeHostControls(dialog, group.options))
      controls.push_back(DescribeHostControl(control));
    groups.push_back({{"name", group.name},
                      {"text", group.text},
                      {"installable", group.installable},
                      {"controls", std::move(controls)}});
  }
  return groups;
}

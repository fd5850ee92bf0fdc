// The host's controls in the dialog's JSON state, in the shape of the
// panels' controls: type, option (and identifier, what --set names), title,
// the items with choice, text, enabled and, when greyed, reasons with their
// sentence under `why`; the selected item's index. And the job's conflicts.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "dialog/options/HostControl.h"
#include "dialog/options/JobConflicts.h"

nlohmann::ordered_json DescribeHostControl(const HostControl& control);

// {controls, summary: {order, values}} as a panel's summary is drawn.
nlohmann::ordered_json DescribeHostControls(const std::vector<HostControl>& controls);

// [{option1, choice1, option2, choice2, option1Text, ...}] with `text`, the
// sentence.
nlohmann::ordered_json DescribeJobConflicts(const std::vector<JobConflict>& conflicts);

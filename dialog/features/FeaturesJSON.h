// The printer's features in the dialog's JSON state: `features`, the PPD's
// groups in file order as {name, text, installable, controls}. Each control
// has the shape of the panels' controls (type "popup" or "checkbox",
// identifier, enabled, items with title, choice and enabled, selected, and
// reasons with the sentence under `why` on greyed items) and adds the PPD
// keyword `option`, its `text` and each item's `text`. An installable
// option's control is disabled, its reason that the print server's
// administrator sets it.
#pragma once

#include <nlohmann/json.hpp>

#include "dialog/opening/PrintDialog.h"

nlohmann::ordered_json DescribeFeatures(PrintDialog& dialog);

// The printer's features in the dialog's JSON state: `features`, the PPD's
// groups in file order as {name, text, installable, controls}, each control
// in the shape of the host's own (see HostControlJSON.h).
#pragma once

#include <nlohmann/json.hpp>

#include "dialog/opening/PrintDialog.h"

nlohmann::ordered_json DescribeFeatures(PrintDialog& dialog);

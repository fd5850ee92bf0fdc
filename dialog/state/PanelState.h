// The dialog's state as JSON: each panel as shown, with its controls, keys
// and summary, and the print settings. The text view is drawn from the same
// state.
#pragma once

#include <nlohmann/json.hpp>

#include "dialog/opening/PrintDialog.h"

// Shows the panel (willShow, as the dialog does right before the user sees
// it) and describes it: kind, name, view size, every control below the view
// with its frame in the view's coordinates, the supported PPD option keys
// and the summary in display order.
nlohmann::ordered_json ShowAndDescribePanel(DialogPanel& panel);

// The whole print settings as JSON.
nlohmann::ordered_json DescribePrintSettings(PMPrintSettings settings);

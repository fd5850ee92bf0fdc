// The dialog's state drawn as text: the PPD file, or the queue and its
// server; each panel by name with its visible controls top to bottom, a
// label and its value on one row, then the panel's summary in display
// order; and the job's options when the print step ran.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

// `state` is the JSON state of the dialog (see PanelState.h and main).
std::string RenderTextView(const nlohmann::ordered_json& state);

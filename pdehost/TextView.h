// The dialog's state drawn as text: the PPD file, or the queue and its
// server; each panel by name with its visible controls top to bottom, a
// label and its value on one row, then the panel's summary in display
// order; and the job's options when the print step ran. The view's own
// words are in the dialog's language, English or German.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

struct TextViewOptions {
  // Each value control's option keyword and each item's choice keyword, in
  // braces: what --set KEY=CHOICE takes.
  bool keywords = false;
};

// `state` is the JSON state of the dialog (see PanelState.h and main).
std::string RenderTextView(const nlohmann::ordered_json& state,
                           const TextViewOptions& options = {});

// The explanations in the dialog's JSON state: `reasons` (with the sentence
// under `why`) on each disabled control and disabled item of a panel, and
// the lists of moved choices and of mismatches.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "dialog/explain/ChoiceMoves.h"
#include "dialog/explain/Explanations.h"

// Adds `reasons` and their sentence under `why` to a greyed item or control.
void AddReasons(const ChoiceReasons& reasons, nlohmann::ordered_json* target);

// Adds the reasons to the controls of a panel's description (see
// PanelState.h), matched by identifier, and appends the panel's mismatches
// to `mismatches`.
void AddExplanationToPanel(const PanelExplanation& explanation, nlohmann::ordered_json* panel,
                           nlohmann::ordered_json* mismatches);

// The moves as a list of {option, from, to, reasons, ...}; a move without a
// reason is also appended to `mismatches`.
nlohmann::ordered_json DescribeMoves(const std::vector<ChoiceMove>& moves,
                                     nlohmann::ordered_json* mismatches);

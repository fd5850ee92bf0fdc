// Why a control or an item of a panel tab is greyed, as the tool tip of its
// widget: the sentence of its reasons, in the dialog's language.
#pragma once

#include "dialog/explain/Explanations.h"
#include "pdedialog/ToolkitSync.h"
#include "pdedialog/ToolkitWidgets.h"

// Sets the tool tip of every value control of the mirror and of each item of
// its pop-ups from the panel's explanation; controls and items that are not
// greyed lose theirs. Only the tips that differ from those last shown are
// set; their widgets are restated in `changes`.
void ShowReasonTips(ToolkitMirror& mirror, const PanelExplanation& explanation,
                    MirrorChanges* changes);

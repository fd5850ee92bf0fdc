// Row compaction: when the PPD lacks some of a panel's options, their rows
// are hidden and the rows below close up, each label staying beside its
// control, and the view shrinks by one row pitch per hidden row.
#pragma once

#include "pdecore/binding/PanelControlRecord.h"

class NSView;

// Height of one row; the view loses one pitch per hidden row.
inline constexpr int kControlRowPitch = 32;
// The first visible row's origin lies this far below the view's top edge.
inline constexpr double kControlRowTopMargin = 44.0;
// A label sits this far above its control's origin.
inline constexpr float kControlRowLabelRise = 6.0f;
// Check boxes sit higher in their row; the rise carries on below them.
inline constexpr float kControlRowCheckBoxRise = 6.0f;
// Extra space below the last check box of a run of check boxes.
inline constexpr float kControlRowCheckBoxGroupGap = 4.0f;

// Places the visible value rows again from the top and shrinks `view`. With
// no hidden row nothing changes and the view is not redisplayed.
void initializeControlRect(PanelControlRecord* records, NSView* view);

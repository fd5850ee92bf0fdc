/*
 * Closes the gaps that hidden value rows leave in a panel. One pass counts the hidden rows ahead
 * of the first label, the view is shortened to match, and a second pass stacks the visible rows
 * downward from the new top edge, moving each row's label along with it. The hidden rows are
 * counted afresh on every call, so calling again would shorten the view again.
 */
#include "pdecore/binding/ControlRowLayout.h"

#include "host/appkit/AppKit.h"

namespace {

bool IsLabel(const PanelControlRecord& record) {
  return record.kind == kPanelControlKindLabel;
}
bool IsHidden(const PanelControlRecord& record) {
  return NS<NSView>(record.control)->isHidden();
}

void SetOriginY(NSObject* control, float y) {
  NSView* view = NS<NSView>(control);
  NSRect frame = view->frame();
  frame.origin.y = y;
  view->setFrame(frame);
}

// The first label row anywhere in the table that names `key`.
const PanelControlRecord* LabelFor(const PanelControlRecord* records, CFStringRef key) {
  for (const PanelControlRecord* record = records; record->kind != kPanelControlKindEnd; ++record)
    if (IsLabel(*record) && CFEqual(record->key, key)) return record;
  return nullptr;
}

}  // namespace

void initializeControlRect(PanelControlRecord* records, NSView* view) {
  if (records == nullptr) return;
  // Value rows come first; the walk over them ends at the first label.
  int hidden = 0;
  for (const PanelControlRecord* record = records;
       record->kind != kPanelControlKindEnd && !IsLabel(*record); ++record)
    if (IsHidden(*record)) ++hidden;
  if (hidden == 0) return;

  NSRect bounds = NS<NSView>(view)->bounds();
  double height = bounds.size.height;
  // A view no taller than the space to be removed keeps its size, so the height cannot drop to
  // zero: two hidden rows need more than 64.
  if (height > kControlRowPitch * hidden) {
    height -= kControlRowPitch * hidden;
    NS<NSView>(view)->setFrameSize(NSMakeSize(bounds.size.width, height));
  }

  // Rows are placed in single precision, as the layout was designed.
  float y = static_cast<float>(height - kControlRowTopMargin);
  for (PanelControlRecord* record = records;
       record->kind != kPanelControlKindEnd && !IsLabel(*record); ++record) {
    if (IsHidden(*record)) continue;
    bool checkBox = record->kind == kPanelControlKindCheckBox;
    // At height 268 the first row sits at 224. A check box there rises to 230, and a second one
    // lands at 198 + 6 = 204.
    if (checkBox) y += kControlRowCheckBoxRise;
    SetOriginY(record->control, y);
    if (const PanelControlRecord* label = LabelFor(records, record->key))
      SetOriginY(label->control, y + kControlRowLabelRise);
    y -= kControlRowPitch;
    // Reading the next record is valid even on the last row, because the end marker follows it.
    if (checkBox && record[1].kind != kPanelControlKindCheckBox) y -= kControlRowCheckBoxGroupGap;
  }
  NS<NSView>(view)->display();
}

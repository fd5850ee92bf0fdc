/*
 * Walks the mirrored pairs of toolkit view and Qt widget, finds each value control's explanation
 * by the view's identifier and puts its sentence on the widget as a tool tip. Pop-ups get the same
 * for their rows. Tips are compared before they are set, so the result is true only when some text
 * really changed.
 */
#include "pdedialog/ReasonTips.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QStandardItemModel>

#include "dialog/explain/ExplanationText.h"
#include "host/appkit/NSPopUpButton.h"
#include "pdedialog/QtText.h"

namespace {

// The pointer leads into `explanation` and lasts no longer than it; null means that no control
// there has this identifier.
const ControlExplanation* ExplanationOf(const PanelExplanation& explanation, NSView* view) {
  const std::string identifier = CFStringGetUTF8(view->identifier());
  for (const ControlExplanation& control : explanation.controls)
    if (control.identifier == identifier) return &control;
  return nullptr;
}

// A tip is set only when it differs: a pop-up lays itself out and repaints
// whenever one of its items changes.
bool ShowItemTips(NSPopUpButton* popUp, QComboBox* combo, const ControlExplanation* control) {
  auto* model = qobject_cast<QStandardItemModel*>(combo->model());
  if (!model) return false;
  bool changed = false;
  // The smaller of the two counts ends the loop, so neither list is read past its end.
  for (int row = 0; row < model->rowCount() && row < popUp->numberOfItems(); ++row) {
    QString tip;
    if (control) {
      // Items are matched by their represented object, not by the title the user sees.
      const ItemExplanation* item =
          control->item(QtText(popUp->itemAtIndex(row)->representedObject()).toStdString());
      if (item) tip = QtText(ReasonsSentence(item->reasons));
    }
    if (model->item(row)->toolTip() == tip) continue;
    model->item(row)->setToolTip(tip);
    changed = true;
  }
  return changed;
}

}  // namespace

bool ShowReasonTips(const ToolkitMirror& mirror, const PanelExplanation& explanation) {
  bool changed = false;
  for (const MirroredView& entry : mirror.views) {
    // Only value controls explain; labels carry no identifier.
    auto* popUp = dynamic_cast<NSPopUpButton*>(entry.view);
    auto* combo = qobject_cast<QComboBox*>(entry.widget);
    const bool valueControl = combo || qobject_cast<QAbstractButton*>(entry.widget);
    if (!valueControl || !entry.view->identifier()) continue;
    const ControlExplanation* control = ExplanationOf(explanation, entry.view);
    // Without an explanation the tip is empty, which clears one left from an earlier state.
    const QString tip = control ? QtText(ControlReasonsSentence(*control)) : QString();
    if (entry.widget->toolTip() != tip) {
      entry.widget->setToolTip(tip);
      changed = true;
    }
    // The call stands before `changed` is set, so the rows are updated even when the control's own
    // tip stayed the same.
    if (popUp && combo && ShowItemTips(popUp, combo, control)) changed = true;
  }
  return changed;
}

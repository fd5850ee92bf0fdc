/*
 * Copies the enabled states and reasons of a HostControl onto existing widgets, and for a check
 * box its state too; choosing a combo box's current row is left to the caller.
 */
#include "pdedialog/HostControlWidgets.h"

#include <QStandardItemModel>

#include "dialog/explain/ExplanationText.h"
#include "pdedialog/QtText.h"

namespace {

// An enabled item gets an empty tip, which clears the reasons of an earlier conflict.
QString ReasonsTip(const HostItem& item) {
  return item.enabled ? QString() : QtText(ReasonsSentence(item.reasons));
}

}  // namespace

void ShowComboItems(QComboBox* combo, const HostControl& control) {
  auto* model = qobject_cast<QStandardItemModel*>(combo->model());
  for (int row = 0; model && row < combo->count() && row < int(control.items.size()); ++row) {
    const HostItem& item = control.items[row];
    // Set only where it differs: the combo box lays itself out again at
    // every change of an item.
    QStandardItem* shown = model->item(row);
    if (shown->isEnabled() != item.enabled) shown->setEnabled(item.enabled);
    const QString tip = ReasonsTip(item);
    if (shown->toolTip() != tip) shown->setToolTip(tip);
  }
}

void ShowCheckBox(QCheckBox* box, const HostControl& control) {
  const bool on = control.current == "True";
  box->setChecked(on);
  // For a box showing True, the False item decides whether it can be clicked; without such an item
  // it stays enabled.
  const HostItem* other = FindHostItem(control, on ? "False" : "True");
  box->setEnabled(!other || other->enabled);
  box->setToolTip(other ? ReasonsTip(*other) : QString());
}

#include "pdedialog/ReasonTips.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QStandardItemModel>

#include "dialog/explain/ExplanationText.h"
#include "host/appkit/NSPopUpButton.h"
#include "pdedialog/QtText.h"

namespace {

const ControlExplanation* ExplanationOf(const PanelExplanation& explanation, NSView* view) {
  const std::string identifier = CFStringGetUTF8(view->identifier());
  for (const ControlExplanation& control : explanation.controls)
    if (control.identifier == identifier) return &control;
  return nullptr;
}

void ShowItemTips(NSPopUpButton* popUp, QComboBox* combo, const ControlExplanation* control) {
  auto* model = qobject_cast<QStandardItemModel*>(combo->model());
  if (!model) return;
  for (int row = 0; row < model->rowCount() && row < popUp->numberOfItems(); ++row) {
    QString tip;
    if (control) {
      const ItemExplanation* item =
          control->item(QtText(popUp->itemAtIndex(row)->representedObject()).toStdString());
      if (item) tip = QtText(ReasonsSentence(item->reasons));
    }
    model->item(row)->setToolTip(tip);
  }
}

}  // namespace

void ShowReasonTips(const ToolkitMirror& mirror, const PanelExplanation& explanation) {
  for (const MirroredView& entry : mirror.views) {
    // Only value controls explain; labels carry no identifier.
    auto* popUp = dynamic_cast<NSPopUpButton*>(entry.view);
    auto* combo = qobject_cast<QComboBox*>(entry.widget);
    const bool valueControl = combo || qobject_cast<QAbstractButton*>(entry.widget);
    if (!valueControl || !entry.view->identifier()) continue;
    const ControlExplanation* control = ExplanationOf(explanation, entry.view);
    entry.widget->setToolTip(control ? QtText(ControlReasonsSentence(*control)) : QString());
    if (popUp && combo) ShowItemTips(popUp, combo, control);
  }
}

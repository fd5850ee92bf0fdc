#include "pdedialog/ReasonTips.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QStandardItemModel>
#include <algorithm>
#include <array>

#include "dialog/explain/ExplanationText.h"
#include "host/appkit/NSPopUpButton.h"
#include "pdedialog/QtText.h"

namespace {

const std::string& TextOf(CFTypeRef text) {
  static const std::string none;
  return CFGetTypeID(text) == CFStringGetTypeID() ? static_cast<CFStringRef>(text)->utf8() : none;
}

const ControlExplanation* ExplanationOf(const PanelExplanation& explanation, NSView* view) {
  const std::string& identifier = TextOf(view->identifier());
  for (const ControlExplanation& control : explanation.controls)
    if (control.identifier == identifier) return &control;
  return nullptr;
}

// The sentences of one pop-up's greyed items: the items that the same rows
// grey (often most of a long pop-up) share one, made once. Their reasons
// are mostly one shared list, known by its address.
class ItemSentences {
 public:
  const QString& Of(const ChoiceReasons& reasons) {
    for (const Made& made : made_)
      if (made.reasons == &reasons) return made.text;
    for (const Made& made : made_)
      if (made.reasons && *made.reasons == reasons) return made.text;
    Made& made = made_[next_++ % made_.size()];
    made = {&reasons, QtText(ReasonsSentence(reasons))};
    return made.text;
  }

 private:
  struct Made {
    const ChoiceReasons* reasons = nullptr;  // the explanation's, alive for the call
    QString text;
  };
  std::array<Made, 4> made_;
  size_t next_ = 0;
};

// The explanation of the greyed item in `row`: the explanation names the
// greyed items in menu order, so the next one it names is the row's, unless
// the two differ in their choice.
const ItemExplanation* ItemOf(const ControlExplanation& control, const std::string& choice,
                              size_t* next) {
  if (*next < control.items.size() && control.items[*next].choice == choice)
    return &control.items[(*next)++];
  return control.item(choice);
}

// A tip is set only when it differs from the one last shown: a pop-up lays
// itself out and repaints whenever one of its items changes.
bool ShowItemTips(NSPopUpButton* popUp, QComboBox* combo, const ControlExplanation* control,
                  SyncedState* synced) {
  auto* model = qobject_cast<QStandardItemModel*>(combo->model());
  if (!model) return false;
  const int rows = std::min(model->rowCount(), static_cast<int>(popUp->numberOfItems()));
  if (synced->itemTips.size() != static_cast<size_t>(model->rowCount()))
    synced->itemTips.assign(model->rowCount(), QString());
  static const QString none;
  ItemSentences sentences;
  size_t next = 0;
  bool changed = false;
  for (int row = 0; row < rows; ++row) {
    const NSMenuItem* shown = popUp->itemAtIndex(row);
    const ItemExplanation* item = control && !shown->isEnabled()
                                      ? ItemOf(*control, TextOf(shown->representedObject()), &next)
                                      : nullptr;
    const QString& tip = item ? sentences.Of(item->reasons()) : none;
    QString& last = synced->itemTips[row];
    if (last == tip) continue;
    last = tip;
    model->item(row)->setToolTip(tip);
    changed = true;
  }
  return changed;
}

}  // namespace

void ShowReasonTips(ToolkitMirror& mirror, const PanelExplanation& explanation,
                    MirrorChanges* changes) {
  for (MirroredView& entry : mirror.views) {
    // Only value controls explain; labels carry no identifier.
    auto* popUp = dynamic_cast<NSPopUpButton*>(entry.view);
    auto* combo = qobject_cast<QComboBox*>(entry.widget);
    const bool valueControl = combo || qobject_cast<QAbstractButton*>(entry.widget);
    if (!valueControl || !entry.view->identifier()) continue;
    const ControlExplanation* control = ExplanationOf(explanation, entry.view);
    const QString tip = control ? QtText(ControlReasonsSentence(*control)) : QString();
    bool changed = false;
    if (entry.widget->toolTip() != tip) {
      entry.widget->setToolTip(tip);
      changed = true;
    }
    if (popUp && combo && ShowItemTips(popUp, combo, control, &entry.synced)) changed = true;
    if (changed) changes->restate(entry.widget);
  }
}

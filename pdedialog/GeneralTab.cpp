/*
 * Makes one labelled row for each control that GeneralControls describes and keeps its widget in
 * widgets_ under the option's name. Copies and page ranges go to the dialog straight from their
 * widgets; check boxes and pop-ups go through choose, which picks the setter and emits
 * hostChanged. In the other direction refresh describes the controls again and show writes them
 * into the widgets, with signals blocked so that these writes do not come back as the user's
 * edits.
 */
#include "pdedialog/GeneralTab.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialog/opening/TwoSided.h"
#include "dialog/opening/UserActions.h"
#include "dialog/options/ChooseHostOption.h"
#include "dialog/options/GeneralControls.h"
#include "dialog/options/GeneralSettings.h"
#include "pdedialog/HostControlWidgets.h"
#include "pdedialog/QtText.h"

namespace {

// The tab is laid out as the panels' views are: a 460-point pane with
// labels right-aligned in a column 164 wide from 20, fields 240 wide from
// 190, rows 32 apart from 18 below the top.
constexpr int kPaneWidth = 460;
constexpr int kLabelWidth = 164;
constexpr int kFieldWidth = 240;
constexpr int kRowHeight = 26;

QLabel* RowLabel(const std::string& text, QWidget* parent) {
  auto* label = new QLabel(QtText(text + ":"), parent);
  label->setFixedWidth(kLabelWidth);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// The two-sided control may come under either name; choose reports both as "Duplex".
bool IsTwoSided(const std::string& option) {
  return option == "Duplex" || option == "sides";
}

// An item's data: its choice, or for two-sided the front ends' word.
QString ItemData(const HostControl& control, const std::string& choice) {
  // Both makeWidget and show take their data from here, so the current value is looked up in the
  // same form as the items were stored. A value without a two-sided entry stays as it is.
  if (IsTwoSided(control.option))
    if (const TwoSided* twoSided = TwoSidedForSavedValue(choice)) return twoSided->word;
  return QtText(choice);
}

}  // namespace

GeneralTab::GeneralTab(PrintDialog& dialog, QWidget* parent) : QWidget(parent), dialog_(dialog) {
  auto* pane = new QWidget(this);
  pane->setFixedWidth(kPaneWidth);
  auto* form = new QFormLayout(pane);
  // The right margin is what the fields leave over: 460 - 190 - 240 = 30.
  form->setContentsMargins(20, 18, kPaneWidth - 190 - kFieldWidth, 18);
  // The gap between the columns: labels end at 20 + 164 = 184 and fields start at 190, which
  // leaves 6.
  form->setHorizontalSpacing(190 - 20 - kLabelWidth);
  // Rows 26 high with 6 between them start 32 apart, so each widget made below must keep to
  // kRowHeight.
  form->setVerticalSpacing(32 - kRowHeight);
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  for (const HostControl& control : GeneralControls(dialog_)) {
    QWidget* widget = makeWidget(control, pane);
    widget->setObjectName(QtText(control.option));
    widgets_[control.option] = widget;
    form->addRow(RowLabel(control.text, pane), widget);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pane, 0, Qt::AlignHCenter | Qt::AlignTop);
  layout->addStretch(1);
  refresh();
}

QWidget* GeneralTab::makeWidget(const HostControl& control, QWidget* parent) {
  const std::string option = control.option;
  switch (control.kind) {
    case HostControl::Kind::kNumber: {
      // Stays null when no control is a number; copies() then answers 1.
      copies_ = new QSpinBox(parent);
      // Raising the minimum to 1 moves the box off its initial 0, so the range is set before the
      // handler is connected and the dialog is not told of it.
      copies_->setRange(1, 9999);
      copies_->setFixedSize(80, kRowHeight);
      // Unlike clicked and activated, valueChanged also follows setValue in code, hence the test
      // of refreshing_.
      connect(copies_, &QSpinBox::valueChanged, this, [this](int value) {
        if (!refreshing_) SetCopies(dialog_, value);
      });
      return copies_;
    }
    case HostControl::Kind::kText: {
      auto* edit = new QLineEdit(parent);
      edit->setFixedSize(kFieldWidth, kRowHeight);
      edit->setPlaceholderText(tr("All"));
      // Sent on Enter or when the field loses focus, not at each key, so half-typed ranges are not
      // tried. The refresh afterwards replaces a refused text with the ranges the dialog holds.
      connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
        DialogStatus status = SetPageRanges(dialog_, edit->text().trimmed().toStdString());
        if (!status.ok()) emit refused(QtText(status.message));
        refresh();
      });
      return edit;
    }
    case HostControl::Kind::kCheckBox: {
      auto* box = new QCheckBox(parent);
      box->setFixedHeight(kRowHeight);
      connect(box, &QCheckBox::clicked, this,
              [this, option](bool on) { choose(option, on ? "True" : "False"); });
      return box;
    }
    // Pop-ups leave the switch and are built below it.
    case HostControl::Kind::kPopUp:
      break;
  }
  auto* combo = new QComboBox(parent);
  combo->setFixedSize(kFieldWidth, kRowHeight);
  for (const HostItem& item : control.items)
    combo->addItem(QtText(item.text), ItemData(control, item.choice));
  connect(combo, &QComboBox::activated, this, [this, combo, option](int index) {
    choose(option, combo->itemData(index).toString().toStdString());
  });
  return combo;
}

// Sends a choice to the setter for its option; options without a setter of their own go to
// ChooseHostOption as a keyword and choice. For "number-up" the choice must start with a number,
// or std::stoi throws.
void GeneralTab::choose(const std::string& option, const std::string& choice) {
  DialogStatus status;
  if (option == "collate")
    status = SetCollate(dialog_, choice == "True");
  else if (option == "orientation-requested")
    status = SetOrientation(dialog_, choice);
  else if (option == "number-up")
    status = SetNumberUp(dialog_, std::stoi(choice));
  else if (option == "number-up-layout")
    status = SetNumberUpLayout(dialog_, choice);
  else if (IsTwoSided(option))
    SetHostDuplex(dialog_, choice);
  else
    status = ChooseHostOption(dialog_, {option, choice}, option + "=" + choice + " refused", "");
  if (!status.ok()) emit refused(QtText(status.message));
  // Sent after a refusal too, so that a listener which refreshes on it also puts the widget back
  // to the value in force.
  emit hostChanged(IsTwoSided(option) ? QString("Duplex") : QtText(option));
}

QComboBox* GeneralTab::duplexBox() const {
  QComboBox* combo = comboFor("Duplex");
  return combo ? combo : comboFor("sides");
}

// Uses find because operator[] would add a null entry for an unknown option.
QWidget* GeneralTab::widgetFor(const std::string& option) const {
  auto found = widgets_.find(option);
  return found == widgets_.end() ? nullptr : found->second;
}

QComboBox* GeneralTab::comboFor(const std::string& option) const {
  // The cast gives null both for an unknown option and for a widget of another kind, such as the
  // copies box.
  return qobject_cast<QComboBox*>(widgetFor(option));
}

void GeneralTab::refresh() {
  refreshing_ = true;
  for (const HostControl& control : GeneralControls(dialog_)) show(control);
  refreshing_ = false;
}

// A control that had no widget when the tab was built is skipped, since rows are made only in the
// constructor.
void GeneralTab::show(const HostControl& control) {
  QWidget* widget = widgetFor(control.option);
  if (!widget) return;
  const QSignalBlocker blocker(widget);
  if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
    spin->setValue(std::stoi(control.current));
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    edit->setText(QtText(control.current));
  } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
    ShowCheckBox(box, control);
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    ShowComboItems(combo, control);
    // With no matching item findData gives -1 and the combo box shows no choice.
    combo->setCurrentIndex(combo->findData(ItemData(control, control.current)));
  }
}

/*
 * Builds a section per feature group and records each option with its widget in rows_, from which
 * refresh later updates them all. A user's choice goes through choose to the dialog, and the
 * outcome leaves as hostChanged or choiceRefused. Nothing in choose redraws the tab: the widgets
 * follow the dialog's state only when refresh is called.
 */
#include "pdedialog/FeaturesTab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialog/opening/UserActions.h"
#include "pdedialog/HostControlWidgets.h"
#include "pdedialog/QtText.h"

namespace {

// The fields are as wide as General's and the panels' pop-ups.
constexpr int kFieldWidth = 240;

}  // namespace

FeaturesTab::FeaturesTab(PrintDialog& dialog, const std::vector<FeatureGroup>& groups,
                         QWidget* parent)
    : QScrollArea(parent), dialog_(dialog) {
  auto* pane = new QWidget(this);
  auto* layout = new QVBoxLayout(pane);
  for (const FeatureGroup& group : groups) layout->addWidget(buildSection(group));
  layout->addStretch(1);
  setWidget(pane);
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  // The sections take the tab's width and scroll down, never sideways.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The builders make the widgets without current values or greying; this first refresh fills them
  // in.
  refresh();
}

QWidget* FeaturesTab::buildSection(const FeatureGroup& group) {
  auto* section = new QGroupBox(QtText(group.text));
  section->setObjectName(QtText(group.name));
  auto* form = new QFormLayout(section);
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  form->setLabelAlignment(Qt::AlignRight);
  if (group.installable) {
    auto* note = new QLabel(tr("The print server's administrator sets these options."), section);
    note->setObjectName("administratorNote");
    note->setWordWrap(true);
    form->addRow(note);
  }
  // Controls and group.options are paired by index, so the description must keep the order and
  // number of the options it was given.
  std::vector<HostControl> controls = DescribeHostControls(dialog_, group.options);
  for (size_t i = 0; i < controls.size(); ++i) {
    QWidget* field = buildField(controls[i], group.installable, section);
    rows_.push_back({group.options[i], field});
    // A check box carries its own text, so its label column stays empty.
    if (qobject_cast<QCheckBox*>(field))
      form->addRow(QString(), field);
    else
      form->addRow(QtText(controls[i].text) + ':', field);
  }
  return section;
}

QWidget* FeaturesTab::buildField(const HostControl& control, bool installable, QWidget* parent) {
  // The handlers keep a copy of the keyword because the control is a local of buildSection and is
  // gone when the user clicks.
  const std::string keyword = control.option;
  QWidget* field = nullptr;
  // Tested before the kind, so an installable option gets a plain label even where its control
  // would be a check box.
  if (installable) {
    field = new QLabel(parent);
  } else if (control.kind == HostControl::Kind::kCheckBox) {
    auto* box = new QCheckBox(QtText(control.text), parent);
    // clicked comes from the user's click and not from setChecked, so refresh cannot send a choice
    // back to the dialog.
    connect(box, &QCheckBox::clicked, this,
            [this, keyword](bool on) { choose(keyword, on ? "True" : "False"); });
    field = box;
  } else {
    auto* combo = new QComboBox(parent);
    combo->setFixedWidth(kFieldWidth);
    for (const HostItem& item : control.items)
      combo->addItem(QtText(item.text), QtText(item.choice));
    connect(combo, &QComboBox::activated, this, [this, combo, keyword](int index) {
      choose(keyword, combo->itemData(index).toString().toStdString());
    });
    field = combo;
  }
  // The keyword as object name is what comboFor, checkBoxFor and settingOf search by.
  field->setObjectName(QtText(keyword));
  return field;
}

void FeaturesTab::choose(const std::string& option, const std::string& choice) {
  // As --set does it: a greyed choice is refused and nothing changes.
  DialogStatus status = ChooseInControl(dialog_, {option, choice});
  if (status.ok())
    emit hostChanged(QtText(option));
  else
    emit choiceRefused(QtText(status.message));
}

// Describes the options of all sections in one call and walks rows_ by the same index, so that
// every widget shows the dialog's state from the same moment.
void FeaturesTab::refresh() {
  std::vector<ppd_option_t*> options;
  for (const Row& row : rows_) options.push_back(row.option);
  std::vector<HostControl> controls = DescribeHostControls(dialog_, options);
  for (size_t i = 0; i < rows_.size(); ++i) {
    const HostControl& control = controls[i];
    QWidget* field = rows_[i].field;
    const QSignalBlocker quiet(field);
    if (auto* combo = qobject_cast<QComboBox*>(field)) {
      ShowComboItems(combo, control);
      // A current choice that is not among the items gives index -1, which leaves the combo box
      // blank instead of showing a wrong choice.
      combo->setCurrentIndex(combo->findData(QtText(control.current)));
    } else if (auto* box = qobject_cast<QCheckBox*>(field)) {
      ShowCheckBox(box, control);
    } else if (auto* setting = qobject_cast<QLabel*>(field)) {
      // Without a matching item the label shows the bare choice keyword.
      const HostItem* current = FindHostItem(control, control.current);
      setting->setText(current ? QtText(current->text) : QtText(control.current));
    }
  }
}

// Searches the scrolled pane by name and widget type together, so an option shown as another kind
// of widget gives null.
QComboBox* FeaturesTab::comboFor(const char* keyword) const {
  return widget()->findChild<QComboBox*>(keyword);
}

QCheckBox* FeaturesTab::checkBoxFor(const char* keyword) const {
  return widget()->findChild<QCheckBox*>(keyword);
}

QLabel* FeaturesTab::settingOf(const char* keyword) const {
  return widget()->findChild<QLabel*>(keyword);
}

#include "pdedialog/FeaturesTab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "dialog/explain/ExplanationText.h"
#include "dialog/opening/UserActions.h"
#include "pdedialog/QtText.h"

namespace {

// The fields are as wide as General's and the panels' pop-ups.
constexpr int kFieldWidth = 240;

void FillCombo(QComboBox* combo, const HostControl& control) {
  QSignalBlocker quiet(combo);
  auto* model = qobject_cast<QStandardItemModel*>(combo->model());
  model->clear();
  for (const HostItem& item : control.items) {
    auto* row = new QStandardItem(QtText(item.text));
    row->setData(QtText(item.choice), Qt::UserRole);
    row->setEnabled(item.enabled);
    row->setToolTip(QtText(ReasonsSentence(item.reasons)));
    model->appendRow(row);
    if (item.choice == control.current) combo->setCurrentIndex(model->rowCount() - 1);
  }
}

// A check box is on for True, greyed when the choice a click makes is.
void FillCheckBox(QCheckBox* box, const HostControl& control) {
  QSignalBlocker quiet(box);
  box->setChecked(control.current == "True");
  const HostItem* toggle = CheckBoxToggle(control);
  box->setEnabled(toggle && toggle->enabled);
  box->setToolTip(toggle ? QtText(ReasonsSentence(toggle->reasons)) : QString());
}

}  // namespace

FeaturesTab::FeaturesTab(PrintDialog& dialog, std::vector<FeatureGroup> groups, QWidget* parent)
    : QScrollArea(parent), dialog_(dialog), groups_(std::move(groups)) {
  auto* pane = new QWidget(this);
  auto* layout = new QVBoxLayout(pane);
  for (const FeatureGroup& group : groups_) layout->addWidget(buildSection(group));
  layout->addStretch(1);
  setWidget(pane);
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  // The sections take the tab's width and scroll down, never sideways.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
  for (ppd_option_t* option : group.options) {
    QWidget* field = buildField(option, group.installable, section);
    rows_.push_back({option, field});
    if (qobject_cast<QCheckBox*>(field))
      form->addRow(QString(), field);
    else
      form->addRow(QtText(OptionText(option, option->keyword)) + ':', field);
  }
  return section;
}

QWidget* FeaturesTab::buildField(ppd_option_t* option, bool installable, QWidget* parent) {
  const std::string keyword = option->keyword;
  QWidget* field = nullptr;
  if (installable) {
    field = new QLabel(parent);
  } else if (option->ui == PPD_UI_BOOLEAN) {
    auto* box = new QCheckBox(QtText(OptionText(option, option->keyword)), parent);
    connect(box, &QCheckBox::clicked, this,
            [this, keyword](bool on) { choose(keyword, on ? "True" : "False"); });
    field = box;
  } else {
    auto* combo = new QComboBox(parent);
    combo->setModel(new QStandardItemModel(combo));
    combo->setFixedWidth(kFieldWidth);
    connect(combo, &QComboBox::activated, this, [this, combo, keyword](int index) {
      choose(keyword, combo->itemData(index).toString().toStdString());
    });
    field = combo;
  }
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

void FeaturesTab::refresh() {
  std::vector<ppd_option_t*> options;
  for (const Row& row : rows_) options.push_back(row.option);
  std::vector<HostControl> controls = DescribeHostControls(dialog_, options);
  for (size_t i = 0; i < rows_.size(); ++i) {
    const HostControl& control = controls[i];
    QWidget* field = rows_[i].field;
    if (auto* combo = qobject_cast<QComboBox*>(field)) {
      FillCombo(combo, control);
    } else if (auto* box = qobject_cast<QCheckBox*>(field)) {
      FillCheckBox(box, control);
    } else if (auto* setting = qobject_cast<QLabel*>(field)) {
      const HostItem* current = FindHostItem(control, control.current);
      setting->setText(current ? QtText(current->text) : QtText(control.current));
    }
  }
}

QComboBox* FeaturesTab::comboFor(const char* keyword) const {
  return widget()->findChild<QComboBox*>(keyword);
}

QCheckBox* FeaturesTab::checkBoxFor(const char* keyword) const {
  return widget()->findChild<QCheckBox*>(keyword);
}

QLabel* FeaturesTab::settingOf(const char* keyword) const {
  return widget()->findChild<QLabel*>(keyword);
}

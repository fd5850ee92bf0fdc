/*
 * Builds the form and ties its Save button to a check that runs on each change of the text. The
 * constructor lays out the widgets, connects the signals and calls check() once; from then on the
 * line edit drives it. Accepting just closes the box, and the text stays in the line edit for
 * name() to return.
 */
#include "pdedialog/PresetDialog.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dialog/cups/Destinations.h"

PresetDialog::PresetDialog(QWidget* parent)
    : QDialog(parent),
      name_(new QLineEdit(this)),
      problem_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this)) {
  setWindowTitle(tr("Save as Preset"));
  name_->setObjectName("presetName");
  problem_->setObjectName("presetProblem");
  auto* label = new QLabel(tr("Preset &name:"), this);
  label->setBuddy(name_);
  auto* rule =
      new QLabel(tr("A name takes letters, digits and punctuation, but no spaces, /, #, quotes or "
                    "backslashes."),
                 this);
  rule->setWordWrap(true);
  problem_->setWordWrap(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(name_);
  layout->addWidget(rule);
  layout->addWidget(problem_);
  layout->addWidget(buttons_);
  // The buttons speak the window's language, not Qt's own.
  saveButton()->setText(tr("&Save"));
  buttons_->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(name_, &QLineEdit::textChanged, this, &PresetDialog::check);
  // The empty field has sent no textChanged yet, so this first call sets Save's starting state.
  check();

  // The title bar shows the whole title: the box is at least as wide as
  // the title with room for the window manager's buttons.
  const QFontMetrics metrics(font());
  // With a title 100 pixels wide and a font 16 high, the title asks for 100 + 8 * 16 = 228 pixels;
  // a larger layout minimum wins.
  setMinimumWidth(std::max(minimumSizeHint().width(),
                           metrics.horizontalAdvance(windowTitle()) + 8 * metrics.height()));
}

void PresetDialog::check() {
  const InstanceNameFault fault = FindInstanceNameFault(name_->text().toStdString());
  problem_->setText(fault == InstanceNameFault::kTooLong ? tr("The name is too long.")
                    : fault == InstanceNameFault::kForbiddenCharacter
                        ? tr("The name has a character that a name cannot take.")
                        : QString());
  // A fault other than the two worded above shows no text but still disables Save. accept() does
  // not look at the name, so it relies on this line.
  saveButton()->setEnabled(fault == InstanceNameFault::kNone);
}

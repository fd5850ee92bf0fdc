// The box that asks for a preset's name. The name is checked as it is
// typed: the box says which characters a name takes, says what is wrong
// with the name so far, and lets it be saved only when it is a name an
// lpoptions line can carry.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>

class PresetDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PresetDialog(QWidget* parent = nullptr);

  QString name() const { return name_->text(); }
  QLineEdit* nameField() const { return name_; }
  QLabel* problemLine() const { return problem_; }
  QPushButton* saveButton() const { return buttons_->button(QDialogButtonBox::Save); }

 private:
  void check();

  QLineEdit* name_;
  QLabel* problem_;
  QDialogButtonBox* buttons_;
};

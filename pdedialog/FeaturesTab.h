// The Printer Features tab: the printer's options that neither a panel nor
// the General tab shows, a section per PPD group in a scrolling pane. Each
// option is a pop-up of its choices or a check box, greyed as General's
// options are, with the reasons as tool tips; the installable options show
// their setting only, which the print server's administrator makes.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <vector>

#include "dialog/features/FeatureGroups.h"
#include "dialog/options/HostControl.h"

class FeaturesTab : public QScrollArea {
  Q_OBJECT

 public:
  // `dialog` outlives the tab; `groups` are its feature groups (not empty).
  FeaturesTab(PrintDialog& dialog, const std::vector<FeatureGroup>& groups,
              QWidget* parent = nullptr);

  static QString title() { return tr("Printer Features"); }

  // The widgets by PPD keyword: a combo box (items carry the choice keyword
  // as their data), a check box, or an installable option's setting; null
  // when the tab has no such widget.
  QComboBox* comboFor(const char* keyword) const;
  QCheckBox* checkBoxFor(const char* keyword) const;
  QLabel* settingOf(const char* keyword) const;

  // Every control takes the choice in force and its greyed items again.
  void refresh();

 signals:
  // The user chose in the control of the PPD option.
  void hostChanged(const QString& option);
  // The dialog refused the choice, which the tab shows no longer.
  void choiceRefused(const QString& message);

 private:
  struct Row {
    ppd_option_t* option;
    QWidget* field;
  };
  QWidget* buildSection(const FeatureGroup& group);
  QWidget* buildField(const HostControl& control, bool installable, QWidget* parent);
  void choose(const std::string& option, const std::string& choice);

  PrintDialog& dialog_;
  std::vector<Row> rows_;
};

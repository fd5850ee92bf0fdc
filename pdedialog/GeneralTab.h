// The General tab: the dialog's own options (see GeneralControls): copies,
// collation, pages, orientation, pages per sheet and their order, paper
// size, source and type, two-sided. Every change goes to the dialog, which
// tells the panels; after every change anywhere `refresh` greys the items
// that libcups finds in conflict, with the reasons as their tool tips.
#pragma once

#include <QComboBox>
#include <QSpinBox>
#include <QWidget>
#include <map>
#include <string>

#include "dialog/opening/PrintDialog.h"
#include "dialog/options/HostControl.h"

class GeneralTab : public QWidget {
  Q_OBJECT

 public:
  // `dialog` outlives the tab.
  explicit GeneralTab(PrintDialog& dialog, QWidget* parent = nullptr);

  int copies() const { return copies_ ? copies_->value() : 1; }
  QSpinBox* copiesBox() const { return copies_; }
  // Items carry the PageSize choice keyword as their data.
  QComboBox* paperBox() const { return comboFor("PageSize"); }
  // Items carry "none", "long-edge" or "short-edge" as their data.
  QComboBox* duplexBox() const;
  // The widget of a control by its option (PPD keyword or CUPS option), or null.
  QWidget* widgetFor(const std::string& option) const;
  QComboBox* comboFor(const std::string& option) const;

  // Takes the dialog's state again: current values, greyed items, tips.
  void refresh();

 signals:
  // A setting of the host changed; `option` is its PPD keyword, or empty.
  void hostChanged(const QString& option);
  // A value the dialog did not take, with the reason.
  void refused(const QString& message);

 private:
  QWidget* makeWidget(const HostControl& control, QWidget* parent);
  void choose(const std::string& option, const std::string& choice);
  void show(const HostControl& control);

  PrintDialog& dialog_;
  QSpinBox* copies_ = nullptr;
  std::map<std::string, QWidget*> widgets_;
  bool refreshing_ = false;
};

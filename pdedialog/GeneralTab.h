// The General tab: copies, the document paper and the two-sided setting.
// Paper and two-sided are the host's own settings; a change goes to the
// dialog, which tells the panels.
#pragma once

#include <QComboBox>
#include <QSpinBox>
#include <QWidget>

#include "dialog/opening/PrintDialog.h"

class GeneralTab : public QWidget {
  Q_OBJECT

 public:
  // `dialog` outlives the tab.
  explicit GeneralTab(PrintDialog& dialog, QWidget* parent = nullptr);

  int copies() const { return copies_->value(); }
  QSpinBox* copiesBox() const { return copies_; }
  // Items carry the PageSize choice keyword as their data.
  QComboBox* paperBox() const { return paper_; }
  // Items carry "none", "long-edge" or "short-edge" as their data.
  QComboBox* duplexBox() const { return duplex_; }

 signals:
  // The host's paper or two-sided setting changed.
  void hostChanged();

 private:
  void fillPaper();
  void fillDuplex();

  PrintDialog& dialog_;
  QSpinBox* copies_;
  QComboBox* paper_;
  QComboBox* duplex_;
};

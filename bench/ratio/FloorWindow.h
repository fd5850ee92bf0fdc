// The bare-Qt floor of the window level: a dialog laid out like a given
// print window, with the same tabs, the same widgets on each page (combo
// boxes with their items, buttons, labels, fields, group boxes, the
// summary's tree) at the same places, the side pane's widgets and the
// button row, each a plain Qt widget with nothing behind it.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QTabWidget>
#include <map>

#include "pdedialog/PrintWindow.h"

class FloorWindow : public QDialog {
 public:
  // `target` is a combo box of `window`; twin() is its copy here.
  FloorWindow(PrintWindow& window, QComboBox* target);

  QTabWidget* tabs() const { return tabs_; }
  QComboBox* twin() const { return twin_; }

 private:
  // Copies the widgets below `real` that `root` shows into `copyRoot`,
  // at their places in `root`.
  void copyBelow(QWidget* real, QWidget* root, QWidget* copyRoot);

  // Each copied widget by the real one, for the labels' buddies.
  std::map<QWidget*, QWidget*> copies_;
  QTabWidget* tabs_ = nullptr;
  QTabWidget* realTabs_ = nullptr;
  QComboBox* target_ = nullptr;
  QComboBox* twin_ = nullptr;
};

// The Summary tab: every panel's summary, grouped by panel, in display order.
#pragma once

#include <QTreeWidget>
#include <vector>

#include "dialog/opening/PrintDialog.h"

class SummaryTab : public QTreeWidget {
  Q_OBJECT

 public:
  // `dialog` outlives the tab. It is filled at the first refresh().
  explicit SummaryTab(PrintDialog& dialog, QWidget* parent = nullptr);

  // Asks every panel for its summary again.
  void refresh();

 private:
  PrintDialog& dialog_;
};

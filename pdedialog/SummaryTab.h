// The Summary tab: the General tab's settings, then every panel's summary,
// grouped by panel, in display order.
#pragma once

#include <QTreeWidget>
#include <utility>
#include <vector>

#include "dialog/opening/PrintDialog.h"

class SummaryTab : public QTreeWidget {
  Q_OBJECT

 public:
  // `dialog` outlives the tab. It is filled at the first refresh().
  explicit SummaryTab(PrintDialog& dialog, QWidget* parent = nullptr);

  // Takes the General settings and asks every panel for its summary again;
  // the rows stay where they are, and only texts that differ change.
  void refresh();

 private:
  // The heading at `index` with `name`, made when there is none.
  QTreeWidgetItem* groupAt(int index, const QString& name);

  PrintDialog& dialog_;
};

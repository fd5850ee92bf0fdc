#include "pdedialog/SummaryTab.h"

#include <QHeaderView>

#include "dialog/options/GeneralControls.h"
#include "host/cf/CFArray.h"
#include "pdedialog/QtText.h"

SummaryTab::SummaryTab(PrintDialog& dialog, QWidget* parent)
    : QTreeWidget(parent), dialog_(dialog) {
  setColumnCount(2);
  setHeaderLabels({tr("Option"), tr("Value")});
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  setRootIsDecorated(false);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::NoFocus);
}

namespace {

void SetText(QTreeWidgetItem* item, int column, const QString& text) {
  if (item->text(column) != text) item->setText(column, text);
}

// The item's rows as `rows` says, in place: the items there keep their
// place, each text set only where it differs.
void ShowRows(QTreeWidgetItem* group, const std::vector<std::pair<QString, QString>>& rows) {
  const int count = static_cast<int>(rows.size());
  for (int i = 0; i < count; ++i) {
    QTreeWidgetItem* row = i < group->childCount() ? group->child(i) : new QTreeWidgetItem(group);
    SetText(row, 0, rows[i].first);
    SetText(row, 1, rows[i].second);
  }
  while (group->childCount() > count) delete group->takeChild(count);
}

}  // namespace

QTreeWidgetItem* SummaryTab::groupAt(int index, const QString& name) {
  if (index < topLevelItemCount()) {
    QTreeWidgetItem* group = topLevelItem(index);
    SetText(group, 0, name);
    return group;
  }
  auto* group = new QTreeWidgetItem(this, {name});
  QFont bold = group->font(0);
  bold.setBold(true);
  group->setFont(0, bold);
  group->setFirstColumnSpanned(true);
  return group;
}

void SummaryTab::refresh() {
  // The dialog's own settings first, as its General tab comes first.
  std::vector<std::pair<QString, QString>> rows;
  for (const HostControl& control : GeneralControls(dialog_))
    rows.emplace_back(QtText(control.text), QtText(SummaryValue(control)));
  int groups = 0;
  ShowRows(groupAt(groups++, tr("General")), rows);
  for (DialogPanel& entry : dialog_.panels()) {
    Owned<CFDictionaryRef> summary = entry.panel->summaryInfo();
    CFTypeRef order = CFDictionaryGetValue(summary, kPDESummaryDisplayOrderKey);
    // A panel with nothing to report gets no heading either.
    if (CFGetTypeID(order) != CFArrayGetTypeID() ||
        CFArrayGetCount(static_cast<CFArrayRef>(order)) == 0)
      continue;
    rows.clear();
    for (CFTypeRef title : static_cast<CFArrayRef>(order)->values())
      rows.emplace_back(QtText(title), QtText(CFDictionaryGetValue(summary, title)));
    ShowRows(groupAt(groups++, QtText(entry.panel->panelName())), rows);
  }
  while (topLevelItemCount() > groups) delete takeTopLevelItem(groups);
  // Every group open: one closed by a double click opens again here.
  for (int i = 0; i < groups; ++i) topLevelItem(i)->setExpanded(true);
}

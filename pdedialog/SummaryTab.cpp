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

QTreeWidgetItem* SummaryTab::addGroup(const QString& name) {
  auto* group = new QTreeWidgetItem(this, {name});
  QFont bold = group->font(0);
  bold.setBold(true);
  group->setFont(0, bold);
  group->setFirstColumnSpanned(true);
  return group;
}

void SummaryTab::refresh() {
  clear();
  // The dialog's own settings first, as its General tab comes first.
  QTreeWidgetItem* general = addGroup(tr("General"));
  for (const HostControl& control : GeneralControls(dialog_))
    new QTreeWidgetItem(general, {QtText(control.text), QtText(SummaryValue(control))});
  for (DialogPanel& entry : dialog_.panels()) {
    Owned<CFDictionaryRef> summary = entry.panel->summaryInfo();
    CFTypeRef order = CFDictionaryGetValue(summary, kPDESummaryDisplayOrderKey);
    // A panel with nothing to report gets no heading either.
    if (CFGetTypeID(order) != CFArrayGetTypeID() ||
        CFArrayGetCount(static_cast<CFArrayRef>(order)) == 0)
      continue;
    QTreeWidgetItem* group = addGroup(QtText(entry.panel->panelName()));
    for (CFTypeRef title : static_cast<CFArrayRef>(order)->values())
      new QTreeWidgetItem(group, {QtText(title), QtText(CFDictionaryGetValue(summary, title))});
  }
  expandAll();
}

#include "pdedialog/SummaryTab.h"

#include <QHeaderView>

#include "host/cf/CFArray.h"
#include "pdedialog/QtText.h"
#include "pdedialog/WindowStrings.h"

SummaryTab::SummaryTab(PrintDialog& dialog, QWidget* parent)
    : QTreeWidget(parent), dialog_(dialog) {
  setColumnCount(2);
  setHeaderLabels({WindowString("Option"), WindowString("Value")});
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  setRootIsDecorated(false);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::NoFocus);
}

void SummaryTab::refresh() {
  clear();
  for (DialogPanel& entry : dialog_.panels()) {
    Owned<CFDictionaryRef> summary = entry.panel->summaryInfo();
    CFTypeRef order = CFDictionaryGetValue(summary, kPDESummaryDisplayOrderKey);
    // A panel with nothing to report gets no heading either.
    if (CFGetTypeID(order) != CFArrayGetTypeID() ||
        CFArrayGetCount(static_cast<CFArrayRef>(order)) == 0)
      continue;
    auto* group = new QTreeWidgetItem(this, {QtText(entry.panel->panelName())});
    QFont bold = group->font(0);
    bold.setBold(true);
    group->setFont(0, bold);
    group->setFirstColumnSpanned(true);
    for (CFTypeRef title : static_cast<CFArrayRef>(order)->values())
      new QTreeWidgetItem(group, {QtText(title), QtText(CFDictionaryGetValue(summary, title))});
  }
  expandAll();
}

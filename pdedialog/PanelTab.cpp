#include "pdedialog/PanelTab.h"

#include <QVBoxLayout>

#include "pdedialog/QtText.h"
#include "pdedialog/ToolkitSync.h"

PanelTab::PanelTab(DialogPanel& panel, QWidget* parent) : QWidget(parent), panel_(panel) {
  // The panel view keeps its own size and sits centred at the top of the
  // tab, as print dialogs show their panes.
  auto* container = new QWidget(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(container, 0, Qt::AlignHCenter | Qt::AlignTop);
  layout->addStretch(1);
  mirror_ = BuildToolkitMirror(panel_.view, container, [this](NSView* control) {
    emit userChanged(QtText(control->identifier()));
  });
}

QString PanelTab::title() const {
  return QtText(panel_.panel->panelName());
}

QString PanelTab::fileName() const {
  QString kind = QtText(panel_.panel->panelKind());
  return kind.section('.', -1);
}

void PanelTab::willShow() {
  panel_.panel->willShow();
}

void PanelTab::shouldHide() {
  panel_.panel->shouldHide();
}

void PanelTab::sync() {
  SyncToolkitMirror(mirror_);
}

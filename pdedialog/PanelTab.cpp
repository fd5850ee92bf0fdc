#include "pdedialog/PanelTab.h"

#include <QLabel>
#include <QVBoxLayout>

#include "pdedialog/QtText.h"
#include "pdedialog/ReasonTips.h"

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
  // A panel without any of its options on this printer says so, rather
  // than showing an empty pane.
  Owned<CFArrayRef> keys = panel_.panel->supportedPPDOptionKeys();
  if (!keys || CFArrayGetCount(keys) == 0) {
    container->hide();
    auto* none = new QLabel(tr("This printer has none of the %1 options.").arg(title()), this);
    none->setObjectName("noOptions");
    layout->insertWidget(0, none, 0, Qt::AlignHCenter | Qt::AlignTop);
  }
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

MirrorChanges PanelTab::sync() {
  return SyncToolkitMirror(mirror_);
}

void PanelTab::showReasons(const PanelExplanation& explanation, MirrorChanges* changes) {
  ShowReasonTips(mirror_, explanation, changes);
}

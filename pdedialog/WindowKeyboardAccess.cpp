#include "pdedialog/WindowKeyboardAccess.h"

#include <QTabBar>

#include "pdedialog/KeyboardAccess.h"
#include "pdedialog/PrintWindow.h"

QList<QWidget*> WindowKeyboardAccess::alwaysThere() const {
  QList<QWidget*> always = window_.printerBar()->findChildren<QWidget*>();
  for (QWidget* pane : window_.sidePanes()) always << pane->findChildren<QWidget*>();
  always << window_.saveButton() << window_.cancelButton() << window_.printButton();
  return always;
}

void WindowKeyboardAccess::rebuild() {
  BuddyFormLabels(&window_);
  QTabWidget* tabs = window_.tabs();
  // Tab titles with a mnemonic of their own keep it; the others come after
  // what is always there.
  taken_.clear();
  for (int index = 0; index < tabs->count(); ++index)
    taken_ += UsedMnemonicOf(tabs->tabText(index));
  AssignMnemonics(alwaysThere(), &taken_);
  for (int index = 0; index < tabs->count(); ++index) {
    const QString title = WithMnemonic(tabs->tabText(index), &taken_);
    // The tab bar lays itself out again at every new title.
    if (title != tabs->tabText(index)) tabs->setTabText(index, title);
  }
  pageStops_.clear();
  for (int index = 0; index < tabs->count(); ++index) {
    assignPage(index);
    pageStops_.push_back(TabStopsByPosition(window_.page(index)));
  }
  DescribeControls(&window_);
  // Return prints from any field: no other button takes it for itself.
  for (QPushButton* button : window_.findChildren<QPushButton*>())
    if (button != window_.printButton()) button->setAutoDefault(false);

  lineStops_ = TabStopsByPosition(window_.printerBar());
  paneStops_.clear();
  const QList<QWidget*> panes = window_.sidePanes();
  for (QWidget* pane : panes) paneStops_ << TabStopsByPosition(pane);
  sidePanes_ = panes.size();
  joinTabStops();
}

void WindowKeyboardAccess::update(const std::vector<MirrorChanges>& pages) {
  // A new page or pane, or a text of what is always there that lost its
  // mnemonic (a button that says what it does next), changes the letters
  // left for every page.
  if (pages.size() != pageStops_.size() || window_.sidePanes().size() != sidePanes_ ||
      LacksMnemonic(alwaysThere())) {
    rebuild();
    return;
  }
  bool moved = false;
  for (int index = 0; index < static_cast<int>(pages.size()); ++index) {
    const MirrorChanges& changes = pages[index];
    if (changes.texts) assignPage(index);
    if (changes.texts || changes.states) {
      DescribeControls(window_.page(index));
    } else {
      for (QWidget* widget : changes.restated) {
        DescribeControl(widget);
        for (QWidget* inside : widget->findChildren<QWidget*>()) DescribeControl(inside);
      }
    }
    if (changes.places) {
      pageStops_[index] = TabStopsByPosition(window_.page(index));
      moved = true;
    }
  }
  if (moved) joinTabStops();
}

void WindowKeyboardAccess::assignPage(int index) {
  QWidget* page = window_.page(index);
  const QList<QWidget*> widgets = page->findChildren<QWidget*>();
  // A panel's texts come from its toolkit: the page's letters are handed
  // out afresh whenever one of them changed, as at the first time.
  if (qobject_cast<PanelTab*>(page)) ClearMnemonics(widgets);
  QString pageTaken = taken_;
  AssignMnemonics(widgets, &pageTaken);
}

void WindowKeyboardAccess::joinTabStops() {
  tabStops_ = lineStops_;
  tabStops_ << window_.tabs()->tabBar();
  for (const QList<QWidget*>& stops : pageStops_) tabStops_ << stops;
  tabStops_ << paneStops_;
  tabStops_ << window_.saveButton() << window_.cancelButton() << window_.printButton();
}

// The print window's keyboard access and accessible texts (see
// KeyboardAccess.h): the printer line, the side panes, the tab titles and
// the buttons are always there, so they take their mnemonics first; each
// page's controls take the letters left. It is built in whole when the
// window is shown or gains a page or pane, and after a change only where
// the widgets changed, so that the letters, the Tab order and the
// descriptions are the same as a whole rebuild would give.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <vector>

#include "pdedialog/ToolkitSync.h"

class PrintWindow;

class WindowKeyboardAccess {
 public:
  // `window` outlives this.
  explicit WindowKeyboardAccess(PrintWindow& window) : window_(window) {}

  // Mnemonics, accessible texts and the Tab order, all of them again.
  void rebuild();
  // After a refresh: what changed on each page, by tab index. A page whose
  // texts changed takes its mnemonics afresh, one whose texts or states
  // changed all its accessible texts, else its restated widgets theirs, one
  // whose widgets moved its Tab order.
  void update(const std::vector<MirrorChanges>& pages);

  // Where Tab goes: the printer line, the tab bar, each page's controls by
  // position, the side panes and the buttons.
  const QList<QWidget*>& tabStops() const { return tabStops_; }

 private:
  QList<QWidget*> alwaysThere() const;
  void assignPage(int index);
  void joinTabStops();

  PrintWindow& window_;
  QString taken_;  // the letters of what is always there and the tab titles
  qsizetype sidePanes_ = 0;
  QList<QWidget*> lineStops_;
  QList<QWidget*> paneStops_;
  std::vector<QList<QWidget*>> pageStops_;
  QList<QWidget*> tabStops_;
};

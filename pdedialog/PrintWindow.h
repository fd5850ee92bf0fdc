// The print dialog window: the printer line, the tabs (General, one per
// panel, Printer Features when the printer has more options, Summary) beside
// any side panes, a message line and the button row. It is a dialog: Print
// (the default button, so Return prints) accepts it, Cancel and Escape
// reject it.
//
// Every change, the user's in a panel or the host's in General, ends in
// `refresh`: every panel tab takes its toolkit's state again, with the
// reasons of its greyed controls and items as their tool tips and
// accessible descriptions; General, Printer Features and the summary are
// asked anew when they are in front, or else as they come to the front.
// Only what changed is set again, and the mnemonics, the Tab order and the
// accessible texts follow where it did. A panel tab that comes to the
// front is shown to its panel first (willShow), as a print dialog does.
// Choices that a change moved on its own are named on the message line
// until the next change, and so are those that the starting actions moved,
// once the window opens; the reasons of the control that has the keyboard
// focus follow them there.
#pragma once

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <set>
#include <string>
#include <vector>

#include "dialog/explain/ChoiceMoves.h"
#include "dialog/explain/Explanations.h"
#include "dialog/opening/DialogStatus.h"
#include "pdedialog/DialogSession.h"
#include "pdedialog/FeaturesTab.h"
#include "pdedialog/GeneralTab.h"
#include "pdedialog/PanelTab.h"
#include "pdedialog/PreviewPane.h"
#include "pdedialog/PrinterLine.h"
#include "pdedialog/SummaryTab.h"
#include "pdedialog/WindowKeyboardAccess.h"

class PrintWindow : public QDialog {
  Q_OBJECT

 public:
  // `session` outlives the window.
  explicit PrintWindow(DialogSession& session, QWidget* parent = nullptr);
  ~PrintWindow() override;

  QTabWidget* tabs() const { return tabs_; }
  // The page of tab `index` (each sits in a scroll area of its tab).
  QWidget* page(int index) const;
  int indexOfPage(QWidget* page) const;
  GeneralTab* generalTab() const { return general_; }
  const std::vector<PanelTab*>& panelTabs() const { return panelTabs_; }
  // Null when the printer has no options beyond the panels' and General's.
  FeaturesTab* featuresTab() const { return features_; }
  SummaryTab* summaryTab() const { return summary_; }
  PreviewPane* previewPane() const { return preview_; }
  PrinterLine* printerBar() const { return printerLine_; }
  QComboBox* printerLine() const { return printerLine_->printerBox(); }
  QLabel* messageLine() const { return messageLine_; }
  QPushButton* cancelButton() const { return cancel_; }
  QPushButton* saveButton() const { return save_; }
  QPushButton* printButton() const { return print_; }
  // The server's ID of the job that Print sent last; 0 before.
  int lastJobID() const { return lastJobID_; }

  // A tab after the others, its page scrolling when the window is smaller.
  void addPage(QWidget* page, const QString& title);
  // A pane beside the tabs.
  void addSidePane(QWidget* pane);
  QList<QWidget*> sidePanes() const;

  // Brings the panel tabs and the tab in front in line with the dialog's
  // state; the other tabs follow as they come to the front.
  void refresh();
  // Renders every tab, the window showing it, to DIR/<name>.png (General,
  // Summary, and each panel by the last part of its kind), and the preview
  // pane to DIR/Preview.png.
  DialogStatus saveScreenshots(const std::string& dir);
  // The window's natural size, wide enough for every tab title.
  QSize sizeHint() const override;
  // The message line: `success` when the status is one, else its message.
  void showStatus(const DialogStatus& status, const QString& success);
  // Lines for the message line, above what it says.
  void addNote(const QString& note);

 protected:
  void showEvent(QShowEvent* event) override;
  // Tab and Shift+Tab run through the printer line, the tab bar, the
  // pages' controls by position, the side panes and the buttons.
  bool focusNextPrevChild(bool next) override;

 private:
  QWidget* buildButtonRow();
  void tabChanged(int index);
  // A host tab or the summary that a change came after is brought in
  // line; false when it was.
  bool bringInLine(QWidget* page);
  void changed(const std::string& option);
  // The moves since the last change on the message line: they replace the
  // last change's moves, or, after a tab came to the front, are added.
  void reportMoves(bool newChange);
  // The message line: the status, then the focused control's reasons.
  void showMessage();
  void focusChanged(QWidget* now);
  // The size the window's contents ask for, within the screen's room.
  void fitToScreen();
  // Print is disabled while the choices conflict, the conflict on the
  // message line and as Print's tool tip.
  void showConflicts();
  void saveSettings();
  void printJob();
  // Whether the user still wants to print on a queue that would hold or
  // refuse the job.
  bool confirmQueueState();

  DialogSession& session_;
  PrinterLine* printerLine_ = nullptr;
  QHBoxLayout* body_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  GeneralTab* general_ = nullptr;
  std::vector<PanelTab*> panelTabs_;
  std::set<QWidget*> hostPagesBehind_;  // not in line since the last change
  FeaturesTab* features_ = nullptr;
  SummaryTab* summary_ = nullptr;
  PreviewPane* preview_ = nullptr;
  QLabel* messageLine_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* print_ = nullptr;
  DialogExplainer explainer_;
  ChoiceMoves moves_;
  WindowKeyboardAccess keyboard_;
  QMetaObject::Connection focusWatch_;
  QString status_;        // moves, a save's result, notes
  QString focusReasons_;  // why the focused control or its items are greyed
  bool showingMoves_ = false;
  bool fitted_ = false;
  QString conflictShown_;  // the conflict line on the message line, if any
  int shownTab_ = -1;
  int lastJobID_ = 0;
};

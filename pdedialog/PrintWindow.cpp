#include "pdedialog/PrintWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "dialog/explain/ExplanationText.h"
#include "dialog/options/JobConflicts.h"
#include "dialog/settings/UserSettings.h"
#include "pdedialog/KeyboardAccess.h"
#include "pdedialog/QtText.h"
#include "pdedialog/WindowTranslator.h"

namespace {

// A tab's page in a scroll area that asks for the page's whole size, so
// that the window opens at its natural size, and scrolls only when the
// window is made smaller than that.
class TabPage : public QScrollArea {
 public:
  explicit TabPage(QWidget* page) {
    setWidget(page);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // Tab goes to the page's controls; the area scrolls to the one it reaches.
    setFocusPolicy(Qt::NoFocus);
  }
  QSize sizeHint() const override { return widget()->sizeHint().expandedTo(QSize(1, 1)); }
};

}  // namespace

PrintWindow::PrintWindow(DialogSession& session, QWidget* parent)
    : QDialog(parent), session_(session), explainer_(session.dialog->ppd()), keyboard_(*this) {
  UseWindowLanguage();
  // The document's name tells one print window from another.
  setWindowTitle(session.document.empty()
                     ? tr("Print")
                     : tr("Print “%1”").arg(QFileInfo(QtText(session.document)).fileName()));
  setSizeGripEnabled(true);
  PrintDialog& dialog = *session_.dialog;

  printerLine_ = new PrinterLine(session_, this);
  connect(printerLine_, &PrinterLine::saved, this, &PrintWindow::showStatus);
  tabs_ = new QTabWidget(this);
  tabs_->setUsesScrollButtons(true);
  general_ = new GeneralTab(dialog);
  addPage(general_, tr("&General"));
  connect(general_, &GeneralTab::hostChanged, this,
          [this](const QString& option) { changed(option.toStdString()); });
  connect(general_, &GeneralTab::refused, this, [this](const QString& message) {
    showStatus(DialogStatus::Refused(message.toStdString()), {});
  });
  for (DialogPanel& panel : dialog.panels()) {
    auto* tab = new PanelTab(panel);
    addPage(tab, tab->title());
    connect(tab, &PanelTab::userChanged, this,
            [this](const QString& option) { changed(option.toStdString()); });
    panelTabs_.push_back(tab);
  }
  if (std::vector<FeatureGroup> groups = FindFeatureGroups(dialog); !groups.empty()) {
    features_ = new FeaturesTab(dialog, groups);
    addPage(features_, FeaturesTab::title());
    connect(features_, &FeaturesTab::hostChanged, this,
            [this](const QString& option) { changed(option.toStdString()); });
    connect(features_, &FeaturesTab::choiceRefused, this, [this](const QString& message) {
      refresh();
      messageLine_->setText(message);
    });
  }
  summary_ = new SummaryTab(dialog);
  addPage(summary_, tr("Su&mmary"));
  shownTab_ = tabs_->currentIndex();
  connect(tabs_, &QTabWidget::currentChanged, this, &PrintWindow::tabChanged);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(printerLine_);
  body_ = new QHBoxLayout();
  body_->addWidget(tabs_, 1);
  layout->addLayout(body_, 1);
  addSidePane(preview_ = new PreviewPane(session_, this));
  layout->addWidget(buildButtonRow());
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                        [this](QWidget*, QWidget* now) { focusChanged(now); });

  // What the starting actions moved is named as the window opens.
  moves_ = session_.startMoves;
  refresh();
  reportMoves(true);
  showConflicts();
  // The dialog's own saved choices win over the printer's saved options:
  // say so where the two differ.
  if (!session_.ticketOverrides.empty()) {
    QStringList names;
    for (const std::string& key : session_.ticketOverrides) {
      ppd_option_t* option = ppdFindOption(dialog.ppd(), key.c_str());
      names << (option ? QString::fromUtf8(option->text) : QtText(key));
    }
    addNote(tr("The choices this dialog saved for %1 are in force; the printer's saved options "
               "differ in %2. Presets ▸ Reset to Printer Defaults uses the printer's.")
                .arg(QtText(session_.destination.destination.id()), names.join(", ")));
  }
  // An unread settings file is said first, above those.
  if (!session_.settingsWarning.empty())
    addNote(tr("Your print settings could not be read (%1). The window starts with empty print "
               "settings; Save replaces the file.")
                .arg(QtText(session_.settingsWarning)));
}

PrintWindow::~PrintWindow() {
  // The widgets below give up the focus as they go, after this part of
  // the window is gone.
  disconnect(focusWatch_);
}

void PrintWindow::addPage(QWidget* page, const QString& title) {
  tabs_->addTab(new TabPage(page), title);
}

void PrintWindow::addSidePane(QWidget* pane) {
  // A pane scrolls too, so that the window fits a small screen.
  body_->addWidget(new TabPage(pane));
}

QList<QWidget*> PrintWindow::sidePanes() const {
  QList<QWidget*> panes;
  // The tabs come first in the body.
  for (int i = 1; i < body_->count(); ++i)
    if (QWidget* pane = body_->itemAt(i)->widget()) panes << pane;
  return panes;
}

QWidget* PrintWindow::page(int index) const {
  auto* area = qobject_cast<QScrollArea*>(tabs_->widget(index));
  return area ? area->widget() : nullptr;
}

int PrintWindow::indexOfPage(QWidget* page) const {
  for (int index = 0; index < tabs_->count(); ++index)
    if (this->page(index) == page) return index;
  return -1;
}

QWidget* PrintWindow::buildButtonRow() {
  auto* row = new QWidget(this);
  auto* layout = new QVBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  messageLine_ = new QLabel(row);
  messageLine_->setObjectName("message");
  messageLine_->setWordWrap(true);
  // The line keeps its room, so that a message does not resize the window.
  messageLine_->setMinimumHeight(messageLine_->fontMetrics().lineSpacing());
  layout->addWidget(messageLine_);

  auto* buttons = new QHBoxLayout();
  save_ = new QPushButton(tr("Sa&ve"), row);
  cancel_ = new QPushButton(tr("&Cancel"), row);
  print_ = new QPushButton(tr("&Print"), row);
  print_->setDefault(true);
  print_->setEnabled(!PrintDestination(session_).empty());
  buttons->addWidget(save_);
  buttons->addStretch(1);
  buttons->addWidget(cancel_);
  buttons->addWidget(print_);
  layout->addLayout(buttons);

  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(save_, &QPushButton::clicked, this, &PrintWindow::saveSettings);
  connect(print_, &QPushButton::clicked, this, &PrintWindow::printJob);
  return row;
}

void PrintWindow::refresh() {
  std::vector<MirrorChanges> changes(tabs_->count());
  for (PanelTab* tab : panelTabs_) {
    MirrorChanges& page = changes[indexOfPage(tab)];
    page = tab->sync();
    tab->showReasons(explainer_.Explain(*session_.dialog, tab->panel()), &page);
  }
  // The host's tabs and the summary ask the dialog library for every item
  // again: only the one in front does so now, the others as they come to
  // the front.
  hostPagesBehind_ = {general_, summary_};
  if (features_) hostPagesBehind_.insert(features_);
  const int shown = tabs_->currentIndex();
  if (bringInLine(page(shown))) changes[shown].places = changes[shown].states = true;
  preview_->refresh();
  keyboard_.update(changes);
  focusChanged(QApplication::focusWidget());
}

bool PrintWindow::bringInLine(QWidget* page) {
  if (!hostPagesBehind_.erase(page)) return false;
  if (page == general_)
    general_->refresh();
  else if (page == features_)
    features_->refresh();
  else if (page == summary_)
    summary_->refresh();
  return true;
}

bool PrintWindow::focusNextPrevChild(bool next) {
  QWidget* focused = QApplication::focusWidget();
  const QList<QWidget*>& stops = keyboard_.tabStops();
  const int at = stops.indexOf(focused);
  if (at < 0) return QDialog::focusNextPrevChild(next);
  for (int step = 1; step < stops.size(); ++step) {
    const int count = static_cast<int>(stops.size());
    QWidget* candidate = stops[((at + (next ? step : -step)) % count + count) % count];
    if (!candidate->isVisible() || !candidate->isEnabled()) continue;
    candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // A control further down a long tab scrolls into sight.
    for (QWidget* up = candidate->parentWidget(); up; up = up->parentWidget())
      if (auto* area = qobject_cast<QScrollArea*>(up)) area->ensureWidgetVisible(candidate);
    return true;
  }
  return false;
}

void PrintWindow::changed(const std::string& option) {
  moves_.ActedOn(*session_.dialog, option);
  refresh();
  reportMoves(true);
  showConflicts();
}

void PrintWindow::reportMoves(bool newChange) {
  QStringList lines;
  for (const ChoiceMove& move : moves_.Moves(*session_.dialog, explainer_))
    lines << QtText(MoveSentence(move));
  if (!lines.isEmpty()) {
    if (showingMoves_ && !newChange) lines.prepend(status_);
    status_ = lines.join('\n');
    showingMoves_ = true;
  } else if (showingMoves_ && newChange) {
    status_.clear();
    showingMoves_ = false;
  }
  showMessage();
  moves_.WillAct(*session_.dialog, "");
}

void PrintWindow::addNote(const QString& note) {
  status_ = status_.isEmpty() ? note : note + '\n' + status_;
  showMessage();
}

void PrintWindow::showMessage() {
  QStringList parts;
  if (!status_.isEmpty()) parts << status_;
  if (!focusReasons_.isEmpty()) parts << focusReasons_;
  messageLine_->setText(parts.join('\n'));
  // Once shown, the line keeps the room of the longest message it has had,
  // up to three lines, so that messages coming and going with the user's
  // changes do not move the tabs (and lay out and repaint the window) at
  // every change.
  if (!isVisible()) return;
  const int room = std::min(3 * messageLine_->fontMetrics().lineSpacing(),
                            messageLine_->heightForWidth(messageLine_->width()));
  if (room > messageLine_->minimumHeight()) messageLine_->setMinimumHeight(room);
}

void PrintWindow::focusChanged(QWidget* now) {
  // The style draws the focus frame only after a key moved the focus; it
  // shows whichever way the focus came, so that it is always seen.
  setAttribute(Qt::WA_KeyboardFocusChange);
  const QString reasons = now && isAncestorOf(now) ? now->accessibleDescription() : QString();
  if (reasons == focusReasons_) return;
  focusReasons_ = reasons;
  showMessage();
}

void PrintWindow::tabChanged(int index) {
  if (auto* left = qobject_cast<PanelTab*>(page(shownTab_))) left->shouldHide();
  shownTab_ = index;
  if (auto* shown = qobject_cast<PanelTab*>(page(index))) shown->willShow();
  // Showing a panel may change what the others see (constraints across
  // panels move stored choices).
  refresh();
  reportMoves(false);
  showConflicts();
}

void PrintWindow::showConflicts() {
  std::vector<JobConflict> conflicts = FindCurrentConflicts(*session_.dialog);
  const QString text =
      conflicts.empty() ? QString()
                        : tr("Conflicting options: %1").arg(QtText(ConflictsSentence(conflicts)));
  print_->setEnabled(conflicts.empty() && !PrintDestination(session_).empty());
  print_->setToolTip(text);
  DescribeControl(print_);
  // Below the moves, if any; gone once the conflict is.
  QStringList lines = status_.split('\n', Qt::SkipEmptyParts);
  lines.removeAll(conflictShown_);
  if (!text.isEmpty()) lines << text;
  status_ = lines.join('\n');
  conflictShown_ = text;
  showMessage();
}

void PrintWindow::showStatus(const DialogStatus& status, const QString& success) {
  status_ = status.ok() ? success : QtText(status.message);
  showingMoves_ = false;
  showMessage();
}

void PrintWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (fitted_) return;
  fitted_ = true;
  fitToScreen();
  // Positions are known now: the Tab order follows them.
  keyboard_.rebuild();
  focusChanged(QApplication::focusWidget());
}

QSize PrintWindow::sizeHint() const {
  // A tab widget with scroll buttons asks for little of its tab bar's
  // width: the window asks for what every tab title needs, so that no tab
  // hides behind the arrows where the screen has room.
  QSize natural = QDialog::sizeHint();
  natural.rwidth() += std::max(0, tabs_->tabBar()->sizeHint().width() - tabs_->sizeHint().width());
  return natural;
}

void PrintWindow::fitToScreen() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  QSize natural = sizeHint();
  if (screen) {
    // The window manager's frame takes its share of the screen too.
    const QSize frame = frameGeometry().size() - geometry().size();
    natural = natural.boundedTo(screen->availableGeometry().size() - frame);
  }
  resize(natural);
}

void PrintWindow::saveSettings() {
  DialogStatus status = SaveDialogSettings(*session_.dialog, session_.settingsPath);
  showStatus(status, tr("Print settings saved to %1.").arg(QtText(session_.settingsPath)));
}

bool PrintWindow::confirmQueueState() {
  if (session_.queue.empty()) return true;
  printerLine_->refreshQueueState();
  const QueueState& state = printerLine_->queueState();
  if (!state.holdsJobs()) return true;
  const QString queue = QtText(session_.queue);
  const QString why = PrinterLine::StateText(state);
  const QString question =
      !state.acceptingJobs
          ? tr("%1 does not accept jobs now (%2). Send the job anyway?").arg(queue, why)
          : tr("%1 is stopped (%2). The job will wait until the queue is started again. Print "
               "anyway?")
                .arg(queue, why);
  QMessageBox box(QMessageBox::Warning, tr("Print"), question, QMessageBox::NoButton, this);
  QPushButton* print = box.addButton(tr("&Print Anyway"), QMessageBox::AcceptRole);
  box.addButton(tr("&Don't Print"), QMessageBox::RejectRole);
  box.setDefaultButton(print);
  box.exec();
  return box.clickedButton() == print;
}

void PrintWindow::printJob() {
  if (!confirmQueueState()) {
    showStatus(DialogStatus::Success(), tr("Nothing was printed."));
    return;
  }
  int jobID = 0;
  // The copies as the dialog has them, whichever tab is in front.
  bringInLine(general_);
  DialogStatus status = PrintSession(session_, general_->copies(), &jobID);
  refresh();
  showStatus(status, tr("Job %1 sent to %2.").arg(jobID).arg(QtText(PrintDestination(session_))));
  if (!status.ok()) return;
  lastJobID_ = jobID;
  accept();
}

DialogStatus PrintWindow::saveScreenshots(const std::string& dir) {
  if (!QDir().mkpath(QtText(dir))) return DialogStatus::Failed("cannot make folder " + dir);
  // Drawn in memory: the window at its natural size, whatever the screen.
  resize(sizeHint());
  for (int index = 0; index < tabs_->count(); ++index) {
    tabs_->setCurrentIndex(index);
    QWidget* shown = page(index);
    auto* panelTab = qobject_cast<PanelTab*>(shown);
    QString name = panelTab             ? panelTab->fileName()
                   : shown == general_  ? "General"
                   : shown == features_ ? "PrinterFeatures"
                                        : "Summary";
    QString path = QDir(QtText(dir)).filePath(name + ".png");
    // The resize and the tab switch lay the window out through posted
    // events: drawn before they run, the scroll areas show stale bars.
    QCoreApplication::sendPostedEvents();
    if (!grab().save(path, "PNG"))
      return DialogStatus::Failed("cannot write " + path.toStdString());
  }
  QString preview = QDir(QtText(dir)).filePath("Preview.png");
  if (!preview_->grab().save(preview, "PNG"))
    return DialogStatus::Failed("cannot write " + preview.toStdString());
  return DialogStatus::Success();
}

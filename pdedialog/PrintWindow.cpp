#include "pdedialog/PrintWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>

#include "dialog/explain/ExplanationText.h"
#include "dialog/options/JobConflicts.h"
#include "dialog/settings/UserSettings.h"
#include "pdedialog/QtText.h"
#include "pdedialog/ReasonTips.h"
#include "pdedialog/WindowStrings.h"

PrintWindow::PrintWindow(DialogSession& session, QWidget* parent)
    : QWidget(parent), session_(session), explainer_(session.dialog->ppd()) {
  // The document's name tells one print window from another.
  setWindowTitle(session.document.empty()
                     ? WindowString("WindowTitle")
                     : WindowString("WindowTitleDocument")
                           .arg(QFileInfo(QtText(session.document)).fileName()));
  PrintDialog& dialog = *session_.dialog;

  tabs_ = new QTabWidget(this);
  general_ = new GeneralTab(dialog, tabs_);
  tabs_->addTab(general_, WindowString("General"));
  connect(general_, &GeneralTab::hostChanged, this,
          [this](const QString& option) { changed(option.toStdString()); });
  connect(general_, &GeneralTab::refused, this,
          [this](const QString& message) { messageLine_->setText(message); });
  for (DialogPanel& panel : dialog.panels()) {
    auto* tab = new PanelTab(panel, tabs_);
    tabs_->addTab(tab, tab->title());
    connect(tab, &PanelTab::userChanged, this,
            [this](const QString& option) { changed(option.toStdString()); });
    panelTabs_.push_back(tab);
  }
  if (std::vector<FeatureGroup> groups = FindFeatureGroups(dialog); !groups.empty()) {
    features_ = new FeaturesTab(dialog, groups, tabs_);
    tabs_->addTab(features_, FeaturesTab::title());
    connect(features_, &FeaturesTab::hostChanged, this,
            [this](const QString& option) { changed(option.toStdString()); });
    connect(features_, &FeaturesTab::choiceRefused, this, [this](const QString& message) {
      refresh();
      messageLine_->setText(message);
    });
  }
  summary_ = new SummaryTab(dialog, tabs_);
  tabs_->addTab(summary_, WindowString("Summary"));
  shownTab_ = tabs_->currentIndex();
  connect(tabs_, &QTabWidget::currentChanged, this, &PrintWindow::tabChanged);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(buildPrinterLine());
  auto* middle = new QHBoxLayout();
  middle->addWidget(tabs_);
  middle->addWidget(preview_ = new PreviewPane(session_, this));
  layout->addLayout(middle);
  layout->addWidget(buildButtonRow());
  // A print dialog has the size its tallest pane needs, and no other.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // What the starting actions moved is named as the window opens.
  moves_ = session_.startMoves;
  refresh();
  reportMoves(true);
  showConflicts();
  // An unread settings file is said first, above those moves.
  if (!session_.settingsWarning.empty()) {
    QString warning = WindowString("SettingsUnread").arg(QtText(session_.settingsWarning));
    messageLine_->setText(showingMoves_ ? warning + '\n' + messageLine_->text() : warning);
  }
}

QWidget* PrintWindow::buildPrinterLine() {
  printerLine_ = new PrinterLine(session_, this);
  connect(printerLine_, &PrinterLine::saved, this, &PrintWindow::showStatus);
  return printerLine_;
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
  save_ = new QPushButton(WindowString("Save"), row);
  cancel_ = new QPushButton(WindowString("Cancel"), row);
  print_ = new QPushButton(WindowString("Print"), row);
  print_->setDefault(true);
  print_->setEnabled(!PrintDestination(session_).empty());
  buttons->addWidget(save_);
  buttons->addStretch(1);
  buttons->addWidget(cancel_);
  buttons->addWidget(print_);
  layout->addLayout(buttons);

  connect(cancel_, &QPushButton::clicked, this, &QWidget::close);
  connect(save_, &QPushButton::clicked, this, &PrintWindow::saveSettings);
  connect(print_, &QPushButton::clicked, this, &PrintWindow::printJob);
  return row;
}

void PrintWindow::refresh() {
  general_->refresh();
  for (PanelTab* tab : panelTabs_) {
    tab->sync();
    ShowReasonTips(tab->mirror(),
                   explainer_.Explain(*session_.dialog, tab->panel(), moves_.choicesBefore()));
  }
  if (features_) features_->refresh();
  summary_->refresh();
  preview_->refresh();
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
    if (showingMoves_ && !newChange) lines.prepend(messageLine_->text());
    messageLine_->setText(lines.join('\n'));
    showingMoves_ = true;
  } else if (showingMoves_ && newChange) {
    messageLine_->clear();
    showingMoves_ = false;
  }
  moves_.WillAct(*session_.dialog, "");
}

void PrintWindow::tabChanged(int index) {
  if (auto* left = qobject_cast<PanelTab*>(tabs_->widget(shownTab_))) left->shouldHide();
  shownTab_ = index;
  if (auto* shown = qobject_cast<PanelTab*>(tabs_->widget(index))) shown->willShow();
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
  // Below the moves, if any; gone once the conflict is.
  QStringList lines = messageLine_->text().split('\n', Qt::SkipEmptyParts);
  lines.removeAll(conflictShown_);
  if (!text.isEmpty()) lines << text;
  messageLine_->setText(lines.join('\n'));
  conflictShown_ = text;
}

void PrintWindow::showStatus(const DialogStatus& status, const QString& success) {
  messageLine_->setText(status.ok() ? success : QtText(status.message));
  showingMoves_ = false;
}

void PrintWindow::saveSettings() {
  DialogStatus status = SaveDialogSettings(*session_.dialog, session_.settingsPath);
  showStatus(status, WindowString("Saved").arg(QtText(session_.settingsPath)));
}

void PrintWindow::printJob() {
  int jobID = 0;
  DialogStatus status = PrintSession(session_, general_->copies(), &jobID);
  refresh();
  showStatus(status, WindowString("Sent").arg(jobID).arg(QtText(PrintDestination(session_))));
  if (!status.ok()) return;
  lastJobID_ = jobID;
  close();
}

DialogStatus PrintWindow::saveScreenshots(const std::string& dir) {
  if (!QDir().mkpath(QtText(dir))) return DialogStatus::Failed("cannot make folder " + dir);
  for (int index = 0; index < tabs_->count(); ++index) {
    tabs_->setCurrentIndex(index);
    QWidget* page = tabs_->widget(index);
    auto* panelTab = qobject_cast<PanelTab*>(page);
    QString name = panelTab            ? panelTab->fileName()
                   : page == general_  ? "General"
                   : page == features_ ? "PrinterFeatures"
                                       : "Summary";
    QString path = QDir(QtText(dir)).filePath(name + ".png");
    if (!grab().save(path, "PNG")) return DialogStatus::Failed("cannot write " + path.toStdString());
  }
  QString preview = QDir(QtText(dir)).filePath("Preview.png");
  if (!preview_->grab().save(preview, "PNG"))
    return DialogStatus::Failed("cannot write " + preview.toStdString());
  return DialogStatus::Success();
}

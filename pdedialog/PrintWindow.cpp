#include "pdedialog/PrintWindow.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>

#include "dialog/UserSettings.h"
#include "pdedialog/WindowStrings.h"

namespace {

QString QtText(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

PrintWindow::PrintWindow(DialogSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
  setWindowTitle(WindowString("WindowTitle"));
  PrintDialog& dialog = *session_.dialog;

  tabs_ = new QTabWidget(this);
  general_ = new GeneralTab(dialog, tabs_);
  tabs_->addTab(general_, WindowString("General"));
  connect(general_, &GeneralTab::hostChanged, this, &PrintWindow::refresh);
  for (DialogPanel& panel : dialog.panels()) {
    auto* tab = new PanelTab(panel, tabs_);
    tabs_->addTab(tab, tab->title());
    connect(tab, &PanelTab::userChanged, this, &PrintWindow::refresh);
    panelTabs_.push_back(tab);
  }
  summary_ = new SummaryTab(dialog, tabs_);
  tabs_->addTab(summary_, WindowString("Summary"));
  shownTab_ = tabs_->currentIndex();
  connect(tabs_, &QTabWidget::currentChanged, this, &PrintWindow::tabChanged);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(buildPrinterLine());
  layout->addWidget(tabs_);
  layout->addWidget(buildButtonRow());
  // A print dialog has the size its tallest pane needs, and no other.
  layout->setSizeConstraint(QLayout::SetFixedSize);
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
  messageLine_->hide();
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
  for (PanelTab* tab : panelTabs_) tab->sync();
  summary_->refresh();
}

void PrintWindow::tabChanged(int index) {
  for (PanelTab* tab : panelTabs_) {
    if (tabs_->indexOf(tab) == shownTab_) tab->shouldHide();
  }
  shownTab_ = index;
  for (PanelTab* tab : panelTabs_) {
    if (tabs_->indexOf(tab) == index) tab->willShow();
  }
  // Showing a panel may change what the others see (constraints across
  // panels move stored choices).
  refresh();
}

void PrintWindow::showStatus(const HostStatus& status, const QString& success) {
  messageLine_->setText(status.ok() ? success : QtText(status.message));
  messageLine_->show();
}

void PrintWindow::saveSettings() {
  HostStatus status = SaveDialogSettings(*session_.dialog, session_.settingsPath);
  showStatus(status, WindowString("Saved").arg(QtText(session_.settingsPath)));
}

void PrintWindow::printJob() {
  int jobID = 0;
  HostStatus status = PrintSession(session_, general_->copies(), &jobID);
  refresh();
  showStatus(status, WindowString("Sent").arg(jobID).arg(QtText(PrintDestination(session_))));
  if (!status.ok()) return;
  lastJobID_ = jobID;
  close();
}

HostStatus PrintWindow::saveScreenshots(const std::string& dir) {
  if (!QDir().mkpath(QtText(dir))) return HostStatus::Failed("cannot make folder " + dir);
  for (int index = 0; index < tabs_->count(); ++index) {
    tabs_->setCurrentIndex(index);
    QWidget* page = tabs_->widget(index);
    auto* panelTab = qobject_cast<PanelTab*>(page);
    QString name = panelTab ? panelTab->fileName() : page == general_ ? "General" : "Summary";
    QString path = QDir(QtText(dir)).filePath(name + ".png");
    if (!grab().save(path, "PNG")) return HostStatus::Failed("cannot write " + path.toStdString());
  }
  return HostStatus::Success();
}

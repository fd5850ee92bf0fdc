#include "pdedialog/PrinterLine.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QMenu>
#include <vector>

#include "dialog/cups/DestinationOrder.h"
#include "dialog/cups/LpoptionsFile.h"
#include "dialog/job/PrintJob.h"
#include "dialog/options/JobConflicts.h"
#include "pdedialog/PresetDialog.h"
#include "pdedialog/QtText.h"

namespace {

// The open destination's item data: "" for the PPD file.
QString OpenDestination(const DialogSession& session) {
  return session.queue.empty() ? QString() : QtText(session.destination.destination.id());
}

// A queue as "NAME — MAKE AND MODEL — LOCATION"; an instance indented
// under its queue.
QString ItemText(const DestinationEntry& entry) {
  if (!entry.destination.instance.empty())
    return QString(2, QChar(0x2003)) + QtText(entry.destination.id());
  QStringList parts{QtText(entry.destination.name)};
  if (!entry.makeAndModel.empty()) parts << QtText(entry.makeAndModel);
  if (!entry.location.empty()) parts << QtText(entry.location);
  return parts.join(QString::fromUtf8(" — "));
}

}  // namespace

void PrinterBox::showPopup() {
  if (beforePopup) beforePopup();
  QComboBox::showPopup();
}

PrinterLine::PrinterLine(DialogSession& session, QWidget* parent)
    : QWidget(parent),
      session_(session),
      printer_(new PrinterBox(this)),
      state_(new QLabel(this)),
      presets_(new QToolButton(this)),
      saveDefaults_(new QAction(tr("Save as &Defaults"), this)),
      savePreset_(new QAction(tr("Save as &Preset…"), this)),
      removePreset_(new QAction(tr("&Remove Preset"), this)),
      reset_(new QAction(tr("Reset to Printer De&faults"), this)) {
  printer_->setObjectName("printer");
  state_->setObjectName("queueState");
  presets_->setObjectName("presets");
  // A long name, model or path is cut in the closed pop-up rather than
  // widening the window.
  printer_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  printer_->setMinimumContentsLength(16);
  state_->setWordWrap(true);
  auto* label = new QLabel(tr("P&rinter:"), this);
  label->setBuddy(printer_);

  auto* menu = new QMenu(presets_);
  menu->addAction(saveDefaults_);
  menu->addAction(savePreset_);
  menu->addAction(removePreset_);
  menu->addSeparator();
  menu->addAction(reset_);
  presets_->setText(tr("Pre&sets"));
  presets_->setMenu(menu);
  presets_->setPopupMode(QToolButton::InstantPopup);
  presets_->setToolButtonStyle(Qt::ToolButtonTextOnly);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label, 0, 0);
  layout->addWidget(printer_, 0, 1);
  layout->addWidget(presets_, 0, 2);
  layout->addWidget(state_, 1, 1, 1, 2);
  layout->setColumnStretch(1, 1);

  fillPrinters();
  refreshQueueState();
  // Saved options belong to a destination; a PPD file has none.
  const bool queue = !session_.queue.empty();
  saveDefaults_->setEnabled(queue);
  savePreset_->setEnabled(queue);
  reset_->setEnabled(queue);
  removePreset_->setEnabled(queue && !session_.destination.destination.instance.empty());

  printer_->beforePopup = [this] { refreshDestinations(); };
  connect(printer_, &QComboBox::activated, this, [this](int index) {
    QString chosen = printer_->itemData(index).toString();
    if (chosen != OpenDestination(session_)) emit destinationChosen(chosen);
  });
  connect(saveDefaults_, &QAction::triggered, this, [this] { saveAsDefaults(); });
  connect(savePreset_, &QAction::triggered, this, &PrinterLine::askForPreset);
  connect(removePreset_, &QAction::triggered, this, [this] { removePreset(); });
  connect(reset_, &QAction::triggered, this, &PrinterLine::resetRequested);
}

void PrinterLine::fillPrinters() {
  printer_->clear();
  if (!session_.ppdPath.empty()) {
    const QString path = QtText(session_.ppdPath);
    printer_->addItem(QFileInfo(path).fileName(), QString());
    printer_->setItemData(0, path, Qt::ToolTipRole);
  }
  // Without a server the pop-up holds what the window was opened on.
  std::vector<DestinationEntry> entries;
  if (ListDestinations(&entries).ok()) {
    SortForPrinterList(&entries);
    for (const DestinationEntry& entry : entries)
      printer_->addItem(ItemText(entry), QtText(entry.destination.id()));
  }
  const QString open = OpenDestination(session_);
  if (printer_->findData(open) < 0) printer_->addItem(open, open);
  showOpenDestination();
}

void PrinterLine::showOpenDestination() {
  printer_->setCurrentIndex(printer_->findData(OpenDestination(session_)));
  printer_->setToolTip(printer_->currentData(Qt::ToolTipRole).toString());
}

void PrinterLine::refreshDestinations() {
  fillPrinters();
  refreshQueueState();
}

QString PrinterLine::StateText(const QueueState& state) {
  QString text = state.activity == QueueActivity::kStopped    ? tr("Stopped")
                 : state.activity == QueueActivity::kPrinting ? tr("Printing")
                                                              : tr("Idle");
  if (!state.acceptingJobs) text = tr("%1, not accepting jobs").arg(text);
  if (!state.message.empty()) text = tr("%1: %2").arg(text, QtText(state.message));
  if (!state.reasons.empty()) {
    QStringList reasons;
    for (const std::string& reason : state.reasons) reasons << QtText(reason);
    text = tr("%1 (%2)").arg(text, reasons.join(", "));
  }
  return text;
}

void PrinterLine::refreshQueueState() {
  queueState_ = {};
  if (session_.queue.empty()) {
    state_->hide();
    return;
  }
  DialogStatus status = GetQueueState(session_.queue, &queueState_);
  state_->setText(status.ok() ? StateText(queueState_) : QtText(status.message));
  state_->show();
}

DialogStatus PrinterLine::saveAsDefaults() {
  const DestinationName& destination = session_.destination.destination;
  DialogStatus status = saveJobOptions(destination);
  emit saved(status, tr("Saved as the defaults of %1 in %2.")
                         .arg(QtText(destination.id()), QtText(UserLpoptionsPath())));
  return status;
}

DialogStatus PrinterLine::saveAsPreset(const std::string& name) {
  DestinationName preset{session_.destination.destination.name, name};
  DialogStatus status = CheckInstanceName(name, "preset \"" + name + "\" refused");
  if (status.ok()) status = saveJobOptions(preset);
  if (status.ok()) fillPrinters();
  emit saved(status,
             tr("Saved as %1 in %2.").arg(QtText(preset.id()), QtText(UserLpoptionsPath())));
  return status;
}

DialogStatus PrinterLine::saveJobOptions(const DestinationName& destination) {
  PrintDialog& dialog = *session_.dialog;
  RunPrintStep(dialog);
  JobOptions options = CollectJobOptions(dialog);
  // Options the PPD forbids together are not saved for every later job.
  DialogStatus status = CheckJobConflicts(dialog.ppd(), options);
  return status.ok() ? SaveDestinationOptions(destination, options) : status;
}

DialogStatus PrinterLine::removePreset() {
  const DestinationName instance = session_.destination.destination;
  DialogStatus status = RemoveSavedInstance(instance);
  if (!status.ok()) {
    emit saved(status, {});
    return status;
  }
  emit presetRemoved(
      QtText(instance.name),
      tr("Removed %1 from %2.").arg(QtText(instance.id()), QtText(UserLpoptionsPath())));
  return status;
}

void PrinterLine::askForPreset() {
  PresetDialog box(this);
  if (box.exec() == QDialog::Accepted) saveAsPreset(box.name().toStdString());
}

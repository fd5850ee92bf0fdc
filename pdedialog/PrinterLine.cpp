/*
 * Fills the printer pop-up and writes the job's options under a destination name, ending every
 * save in the `saved` signal whether it went well or not. The open destination is read from the
 * shared session at each use rather than kept here. Both saves meet in `saveJobOptions`, which
 * runs the print step, collects the options and writes them only if they do not conflict.
 */
#include "pdedialog/PrinterLine.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <vector>

#include "dialog/cups/LpoptionsFile.h"
#include "dialog/job/PrintJob.h"
#include "dialog/options/JobConflicts.h"
#include "pdedialog/QtText.h"
#include "pdedialog/WindowStrings.h"

namespace {

// The open destination's item data: "" for the PPD file.
QString OpenDestination(const DialogSession& session) {
  return session.queue.empty() ? QString() : QtText(session.destination.destination.id());
}

}  // namespace

PrinterLine::PrinterLine(DialogSession& session, QWidget* parent)
    : QWidget(parent),
      session_(session),
      printer_(new QComboBox(this)),
      saveDefaults_(new QPushButton(WindowString("SaveAsDefaults"), this)),
      savePreset_(new QPushButton(WindowString("SaveAsPreset"), this)) {
  printer_->setObjectName("printer");
  saveDefaults_->setObjectName("saveDefaults");
  savePreset_->setObjectName("savePreset");
  auto* label = new QLabel(WindowString("Printer"), this);
  label->setBuddy(printer_);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label);
  layout->addWidget(printer_, 1);
  layout->addWidget(saveDefaults_);
  layout->addWidget(savePreset_);

  fillPrinters();
  // Saved options belong to a destination; a PPD file has none.
  const bool queue = !session_.queue.empty();
  saveDefaults_->setEnabled(queue);
  savePreset_->setEnabled(queue);

  // `activated` comes only from the user's choice, not from `setCurrentIndex`, so filling the list
  // or going back to the open destination emits nothing. Choosing the open destination again is
  // ignored too.
  connect(printer_, &QComboBox::activated, this, [this](int index) {
    QString chosen = printer_->itemData(index).toString();
    if (chosen != OpenDestination(session_)) emit destinationChosen(chosen);
  });
  connect(saveDefaults_, &QPushButton::clicked, this, [this] { saveAsDefaults(); });
  connect(savePreset_, &QPushButton::clicked, this, &PrinterLine::askForPreset);
}

void PrinterLine::fillPrinters() {
  if (!session_.ppdPath.empty()) printer_->addItem(QtText(session_.ppdPath), QString());
  // Without a server the pop-up holds what the window was opened on.
  std::vector<DestinationEntry> entries;
  if (ListDestinations(&entries).ok()) {
    for (const DestinationEntry& entry : entries) {
      QString id = QtText(entry.destination.id());
      printer_->addItem(id, id);
    }
  }
  const QString open = OpenDestination(session_);
  // `findData` gives -1 when the open destination is not listed; it is added so that the selection
  // below has an item to land on.
  if (printer_->findData(open) < 0) printer_->addItem(open, open);
  showOpenDestination();
}

void PrinterLine::showOpenDestination() {
  printer_->setCurrentIndex(printer_->findData(OpenDestination(session_)));
}

DialogStatus PrinterLine::saveAsDefaults() {
  const DestinationName& destination = session_.destination.destination;
  DialogStatus status = saveJobOptions(destination);
  emit saved(
      status,
      WindowString("SavedDefaults").arg(QtText(destination.id()), QtText(UserLpoptionsPath())));
  return status;
}

DialogStatus PrinterLine::saveAsPreset(const std::string& name) {
  // Only the queue's name is taken over: with "Office/draft" open, the name "photo" gives
  // "Office/photo".
  DestinationName preset{session_.destination.destination.name, name};
  // The name is checked first, so a refused one runs no print step and writes nothing.
  DialogStatus status = CheckInstanceName(name, "preset \"" + name + "\" refused");
  if (status.ok()) status = saveJobOptions(preset);
  QString id = QtText(preset.id());
  // Saving again under a listed name adds no second item, and the selection stays on the open
  // destination.
  if (status.ok() && printer_->findData(id) < 0) printer_->addItem(id, id);
  emit saved(status, WindowString("SavedPreset").arg(id, QtText(UserLpoptionsPath())));
  return status;
}

DialogStatus PrinterLine::saveJobOptions(const DestinationName& destination) {
  PrintDialog& dialog = *session_.dialog;
  // This must come before the options are collected, so that they reflect what the step leaves in
  // the dialog.
  RunPrintStep(dialog);
  JobOptions options = CollectJobOptions(dialog);
  // Options the PPD forbids together are not saved for every later job.
  DialogStatus status = CheckJobConflicts(dialog.ppd(), options);
  return status.ok() ? SaveDestinationOptions(destination, options) : status;
}

void PrinterLine::askForPreset() {
  bool accepted = false;
  QString name =
      QInputDialog::getText(this, WindowString("SaveAsPreset"), WindowString("PresetName"),
                            QLineEdit::Normal, QString(), &accepted);
  // `accepted` tells Cancel from an empty entry; an empty name still goes to the name check.
  if (accepted) saveAsPreset(name.trimmed().toStdString());
}

// The window's printer line: a pop-up of the CUPS destinations (each queue
// and each instance saved in lpoptions), with the PPD file first when the
// window was opened on one, and the buttons that save the job's options for
// the open destination as every application finds them: as its defaults,
// or as an instance of its queue (a preset).
#pragma once

#include <QComboBox>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "dialog/opening/DialogStatus.h"
#include "pdedialog/DialogSession.h"

class PrinterLine : public QWidget {
  Q_OBJECT

 public:
  // `session` outlives the line.
  explicit PrinterLine(DialogSession& session, QWidget* parent = nullptr);

  // Items carry the destination ("NAME" or "NAME/INSTANCE") as their data,
  // the PPD file an empty string.
  QComboBox* printerBox() const { return printer_; }
  QPushButton* saveDefaultsButton() const { return saveDefaults_; }
  QPushButton* savePresetButton() const { return savePreset_; }

  // The print step, then the job's options into the user's lpoptions file:
  // for the open destination, or for the instance `name` of its queue,
  // which the pop-up then lists.
  DialogStatus saveAsDefaults();
  DialogStatus saveAsPreset(const std::string& name);
  // Selects the open destination again, after a choice that could not be
  // opened: the pop-up always names the printer the tabs are for.
  void showOpenDestination();

 signals:
  // The user chose another destination ("" for the PPD file).
  void destinationChosen(const QString& destination);
  // A save ended; `success` is the text to show when it went well.
  void saved(const DialogStatus& status, const QString& success);

 private:
  void fillPrinters();
  // The print step, then the job's options saved for `destination`, unless
  // they conflict.
  DialogStatus saveJobOptions(const DestinationName& destination);
  void askForPreset();

  DialogSession& session_;
  QComboBox* printer_;
  QPushButton* saveDefaults_;
  QPushButton* savePreset_;
};

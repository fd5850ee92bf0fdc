// The window's printer line: a pop-up of the PPD file (when the window was
// opened on one) and the CUPS destinations, each queue by its name, make
// and model and location, the default's queue first and each queue's
// instances under it; the open queue's state below it, asked anew whenever
// the pop-up opens; and the Presets menu, which saves the job's options
// for the open destination as every application finds them (its defaults,
// or an instance of its queue), removes the open instance, or drops the
// dialog's own saved choices for it.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <string>

#include "dialog/cups/QueueState.h"
#include "dialog/opening/DialogStatus.h"
#include "pdedialog/DialogSession.h"

// A combo box that says when its pop-up is about to open.
class PrinterBox : public QComboBox {
 public:
  using QComboBox::QComboBox;
  std::function<void()> beforePopup;
  void showPopup() override;
};

class PrinterLine : public QWidget {
  Q_OBJECT

 public:
  // `session` outlives the line.
  explicit PrinterLine(DialogSession& session, QWidget* parent = nullptr);

  // Items carry the destination ("NAME" or "NAME/INSTANCE") as their data,
  // the PPD file an empty string.
  QComboBox* printerBox() const { return printer_; }
  QLabel* stateLine() const { return state_; }
  QToolButton* presetsButton() const { return presets_; }
  QAction* saveDefaultsAction() const { return saveDefaults_; }
  QAction* savePresetAction() const { return savePreset_; }
  QAction* removePresetAction() const { return removePreset_; }
  QAction* resetAction() const { return reset_; }

  // The print step, then the job's options into the user's lpoptions file:
  // for the open destination, or for the instance `name` of its queue,
  // which the pop-up then lists.
  DialogStatus saveAsDefaults();
  DialogStatus saveAsPreset(const std::string& name);
  // Removes the open instance from the user's lpoptions file; the window
  // then opens on its queue.
  DialogStatus removePreset();
  // Selects the open destination again, after a choice that could not be
  // opened: the pop-up always names the printer the tabs are for.
  void showOpenDestination();
  // Lists the destinations and asks the open queue's state again.
  void refreshDestinations();
  // Asks the open queue's state again.
  void refreshQueueState();
  // The open queue's state as last asked; idle for a PPD file.
  const QueueState& queueState() const { return queueState_; }

  // The state in words: "Stopped: MESSAGE (REASONS)".
  static QString StateText(const QueueState& state);

 signals:
  // The user chose another destination ("" for the PPD file).
  void destinationChosen(const QString& destination);
  // The open instance is gone: the window goes to its queue and says `note`.
  void presetRemoved(const QString& queue, const QString& note);
  // The user asked to drop the dialog's saved choices for the destination.
  void resetRequested();
  // A save ended; `success` is the text to show when it went well.
  void saved(const DialogStatus& status, const QString& success);

 private:
  void fillPrinters();
  // The print step, then the job's options saved for `destination`, unless
  // they conflict.
  DialogStatus saveJobOptions(const DestinationName& destination);
  void askForPreset();

  DialogSession& session_;
  PrinterBox* printer_;
  QLabel* state_;
  QToolButton* presets_;
  QAction* saveDefaults_;
  QAction* savePreset_;
  QAction* removePreset_;
  QAction* reset_;
  QueueState queueState_;
};

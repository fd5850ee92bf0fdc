/*
 * Each opening builds a complete session and window before touching the pair in place, so a failed
 * one leaves the old window usable. The first opening, a destination chosen in the printer bar and
 * a reset all go through openOn. The pair it replaces is retired rather than destroyed, and goes
 * at the next successful switch. A successful open must come before the other calls, which read
 * session_ and window_.
 */
#include "pdedialog/DialogWindows.h"

#include "dialog/cups/StoredTicket.h"

DialogWindows::DialogWindows(const WindowOptions& options) : options_(options) {}

// Both windows go before either session, since each window was built on its session.
DialogWindows::~DialogWindows() {
  window_.reset();
  retiredWindow_.reset();
}

DialogStatus DialogWindows::open() {
  return openOn(options_, nullptr);
}

DialogStatus DialogWindows::switchTo(const std::string& destination) {
  WindowOptions next = options_;
  // The starting actions were for the first window only.
  next.actions = {};
  next.queue = destination;
  // The empty destination stands for the PPD file and leaves the printer ID from the options in
  // place.
  if (!destination.empty()) next.printerID = destination;
  DialogStatus status =
      destination.empty() && options_.ppdPath.empty()
          ? DialogStatus::Refused("the window was opened on a queue, not on a PPD file")
          : openOn(next, session_->dialog->settings());
  // After a failure window_ is still the old window, so its pop-up is set back to the destination
  // that is really open.
  if (!status.ok()) {
    window_->printerBar()->showOpenDestination();
    window_->showStatus(status, {});
  }
  return status;
}

DialogStatus DialogWindows::resetToPrinterDefaults() {
  WindowOptions same = options_;
  same.actions = {};
  same.queue = session_->destination.destination.id();
  same.printerID = same.queue;
  Owned<PMPrintSettings> settings = PMHostCreatePrintSettingsWithDictionary(
      PMHostPrintSettingsGetDictionary(session_->dialog->settings()));
  DropStoredTicket(settings, same.queue);
  DialogStatus status = openOn(same, settings);
  window_->showStatus(status, tr("The choices this dialog saved for %1 are dropped: its saved "
                                 "options and the server's defaults apply.")
                                  .arg(QString::fromStdString(same.queue)));
  return status;
}

DialogStatus DialogWindows::openOn(const WindowOptions& options, PMPrintSettings carried) {
  auto session = std::make_unique<DialogSession>();
  DialogStatus status = OpenDialogSession(options, session.get(), carried);
  if (!status.ok()) return status;
  auto window = std::make_unique<PrintWindow>(*session);
  connect(window->printerBar(), &PrinterLine::destinationChosen, this,
          [this](const QString& chosen) { switchTo(chosen.toStdString()); });
  connect(window->printerBar(), &PrinterLine::presetRemoved, this,
          [this](const QString& queue, const QString& note) {
            // By the time switchTo succeeds, window_ is the new window, so the note appears there
            // and not in the one that sent the signal.
            if (switchTo(queue.toStdString()).ok()) window_->addNote(note);
          });
  connect(window->printerBar(), &PrinterLine::resetRequested, this,
          &DialogWindows::resetToPrinterDefaults);
  connect(window.get(), &QDialog::finished, this, &DialogWindows::finished);

  // These are the pair left by the switch before this one. The window that may be sending the
  // current signal is still in window_ and survives.
  retiredWindow_.reset();
  retiredSession_.reset();
  if (window_) {
    // The new window shows before the old one hides, so a visible dialog never leaves a gap. At
    // the first opening nothing is shown here.
    window->move(window_->pos());
    if (window_->isVisible()) window->show();
    window_->hide();
  }
  retiredWindow_ = std::move(window_);
  retiredSession_ = std::move(session_);
  session_ = std::move(session);
  window_ = std::move(window);
  return DialogStatus::Success();
}

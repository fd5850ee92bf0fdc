// The window on one destination at a time: choosing another in the printer
// pop-up opens the dialog anew on it (its PPD, its saved options, its own
// job ticket), with the print settings as they are, and the new window
// takes the old one's place.
#pragma once

#include <QObject>
#include <memory>
#include <string>

#include "pdedialog/DialogSession.h"
#include "pdedialog/PrintWindow.h"
#include "pdedialog/WindowOptions.h"

class DialogWindows : public QObject {
  Q_OBJECT

 public:
  explicit DialogWindows(const WindowOptions& options);
  ~DialogWindows() override;

  // The first window, on the options' PPD file or queue.
  DialogStatus open();
  // Opens the dialog on the destination ("" for the PPD file given on the
  // command line). When that fails, the open window stays and says why.
  DialogStatus switchTo(const std::string& destination);

  // Opens the dialog anew on the open destination without the dialog's
  // own saved choices for it, so that its saved options apply again.
  DialogStatus resetToPrinterDefaults();

  PrintWindow* window() const { return window_.get(); }
  DialogSession& session() const { return *session_; }

 signals:
  // The window that is open finished: accepted after Print, rejected by
  // Cancel, Escape or closing it.
  void finished(int result);

 private:
  DialogStatus openOn(const WindowOptions& options, PMPrintSettings carried);

  WindowOptions options_;
  // Sessions outlive their windows: each is declared before its window.
  std::unique_ptr<DialogSession> session_;
  std::unique_ptr<PrintWindow> window_;
  // The window left last, kept until the next switch: it may still be in
  // the middle of the signal that asked for the switch.
  std::unique_ptr<DialogSession> retiredSession_;
  std::unique_ptr<PrintWindow> retiredWindow_;
};

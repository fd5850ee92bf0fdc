// pdedialog: the print dialog window for the panel plug-ins, on a PPD file
// or a CUPS queue. It opens the dialog as pdehost does, applies the starting
// actions, and shows the General tab, one tab per panel and the Summary;
// with --screenshot it renders every tab to PNG files instead, without a
// display.
//
// Exit status: 0 success, 2 refused input, 1 other failures.
#include <QApplication>
#include <iostream>

#include "dialog/opening/CommandLine.h"
#include "pdedialog/DialogWindows.h"
#include "pdedialog/QtPlatform.h"
#include "pdedialog/WindowOptions.h"

namespace {

int Finish(const DialogStatus& status) {
  if (!status.ok()) std::cerr << "pdedialog: " << status.message << "\n";
  return static_cast<int>(status.exit);
}

int Main(int argc, char** argv) {
  WindowOptions options;
  bool exitNow = false;
  DialogStatus status = ParseWindowOptions(argc, argv, &options, &exitNow);
  if (exitNow) {
    if (status.ok()) std::cout << status.message;
    return Finish(status);
  }
  if (options.printerID) status = CheckPrinterID(*options.printerID);
  if (!status.ok()) return Finish(status);
  SetDialogLanguage(options.language);
  // Screenshots need no display: Qt draws into memory. The window does,
  // and Qt's xcb plug-in aborts without one, so say so first.
  if (!options.screenshotDir.empty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  else if (!DisplayAvailable())
    return Finish(DialogStatus::Refused(kNeedsDisplayMessage));
  InstallQtMessageFilter();

  QApplication app(argc, argv);
  QApplication::setStyle("Fusion");
  DialogWindows windows(options);
  status = windows.open();
  if (!status.ok()) return Finish(status);

  windows.window()->show();
  if (!options.screenshotDir.empty())
    return Finish(windows.window()->saveScreenshots(options.screenshotDir));
  app.exec();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return RunFrontEnd("pdedialog", Main, argc, argv);
}

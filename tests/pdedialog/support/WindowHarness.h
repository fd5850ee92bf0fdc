// Opening the print dialog window in the test process as pdedialog does,
// and driving its Qt widgets as a user does: mouse clicks on tabs, combo
// box pop-ups, check boxes and buttons.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <memory>
#include <string>
#include <vector>

#include "common/TempDirectory.h"
#include "pdedialog/DialogSession.h"
#include "pdedialog/PrintWindow.h"

std::string SamplePPD();
std::string FixturePPD(const std::string& name);

// pdedialog's options `args` (without the program name) as its command line
// gives them, on the plug-ins of the build tree; false when the program
// would stop, with the reason in `status`.
bool ParseTestWindowOptions(const std::vector<std::string>& args, WindowOptions* options,
                            DialogStatus* status);

// A window over the session that `args` (pdedialog's options, without the
// program name) open. The plug-ins come from the build tree.
struct OpenedWindow {
  DialogStatus status;
  DialogSession session;
  std::unique_ptr<PrintWindow> window;
};
std::unique_ptr<OpenedWindow> OpenWindow(const std::vector<std::string>& args);

// Each test keeps its preferences folder to itself.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens and shows the window; fails the test when it does not open.
  PrintWindow* Open(const std::vector<std::string>& args = {});

  TempDirectory config_;
  std::unique_ptr<OpenedWindow> opened_;
};

// A window test on the private cupsd, skipped when it could not run here:
// CUPS_SERVER names it, HOME and CUPS_SERVERROOT point into the test's
// folder, so that the machine's lpoptions files are neither read nor
// written, and no default destination comes from LPDEST or PRINTER.
PanelTab* TabNamed(PrintWindow* window, const QString& fileName);
// Brings a tab to the front by clicking its tab in the tab bar.
void ClickTab(PrintWindow* window, QWidget* page);
// The widget that mirrors the value control of PPD option `key`; null when
// there is none.
QWidget* WidgetFor(PanelTab* tab, const char* key);
// The same as a combo box or a check box; the test fails when it is not one.
QComboBox* ComboFor(PanelTab* tab, const char* key);
QCheckBox* CheckBoxFor(PanelTab* tab, const char* key);
QWidget* WidgetForOutlet(PanelTab* tab, const char* outlet);
// The combo row whose item carries the choice keyword (the toolkit's
// represented object); -1 when none does.
int RowOfChoice(PanelTab* tab, const char* key, const char* choice);
// Opens the combo's pop-up and clicks the row in its list, as a user does.
void ClickComboRow(QComboBox* combo, int row);
// Every visible control of the tab agrees with its toolkit view: frame,
// hidden, enabled, texts, label colour, items with their enabled flags,
// selection and check-box state. Hidden views have hidden widgets.
void ExpectMirrorAgrees(PanelTab* tab);

// The PPD option keys of the tab's visible value controls (pop-ups and
// check boxes), in the panel's order.
std::vector<std::string> VisibleValueKeys(PanelTab* tab);
// The choice keyword the widget of `key` shows: its combo's current row's,
// or "True" and "False" for a check box; empty when there is none.
std::string ShownChoice(PanelTab* tab, const char* key);

// One thing a user does: in a panel tab (by file name), the choice of a
// pop-up row or a check box state ("True", "False"); in "General", the
// "duplex" or "paper" pop-up's item of that data.
struct WindowAction {
  const char* tab;
  const char* key;
  const char* choice;
};
// Brings the tab to the front and clicks as a user does.
void Perform(PrintWindow* window, const WindowAction& action);

// The choice stored in the job ticket for `key` of the window's printer;
// empty when there is none.
std::string TicketChoice(DialogSession& session, const char* key);

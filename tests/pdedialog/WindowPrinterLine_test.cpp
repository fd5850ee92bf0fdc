// The printer line against a private cupsd (tests/pdehost/cupsd-private.sh):
// destinations by name, make and model and location, the default's queue
// first and instances under their queue; the open queue's state, asked
// again when the pop-up opens; Print on a stopped or rejecting queue asks
// first; Return prints from a field; and the presets: remove and reset,
// and the word when the dialog's saved choices win over lpoptions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>

#include "pdedialog/DialogWindows.h"
#include "support/CupsWindowHarness.h"

namespace {

class WindowPrinterLine : public CupsWindowTest {
 protected:
  void SetUp() override {
    CupsWindowTest::SetUp();
    if (IsSkipped()) return;
    // A queue of its own, with a location, that the user's lpoptions makes
    // the default; and an instance of the server's QLTest.
    ASSERT_TRUE(AddQueue("QLStopped", SamplePPD()));
    ASSERT_TRUE(RunCups("lpadmin", {"-p", "QLStopped", "-L", "Room 2"}));
    config_.write(".cups/lpoptions",
                  "Default QLStopped\nDest QLTest/stapled ZRStapleLocation=TopRight\n");
  }

  DialogWindows* OpenOn(const std::vector<std::string>& args) { return OpenWindows(args); }
};

TEST_F(WindowPrinterLine, ListsDestinationsByNameModelAndLocationDefaultFirst) {
  DialogWindows* windows = OpenOn({SamplePPD()});
  ASSERT_NE(windows, nullptr);
  QComboBox* printer = windows->window()->printerLine();
  QStringList destinations;
  for (int row = 1; row < printer->count(); ++row)
    destinations << printer->itemData(row).toString();
  EXPECT_EQ(destinations, (QStringList{"QLStopped", "QLRaw", "QLTest", "QLTest/stapled"}));
  EXPECT_EQ(printer->itemText(1),
            QString::fromUtf8("QLStopped — QL Series 7200 Finisher — Room 2"));
  EXPECT_TRUE(printer->itemText(3).startsWith(QString::fromUtf8("QLTest — QL Series 7200")))
      << printer->itemText(3).toStdString();
  // The instance is set in under its queue.
  EXPECT_TRUE(printer->itemText(4).startsWith(QChar(0x2003))) << printer->itemText(4).toStdString();
  EXPECT_TRUE(printer->itemText(4).endsWith("QLTest/stapled"));
  // A PPD file has no state.
  EXPECT_FALSE(windows->window()->printerBar()->stateLine()->isVisible());
}

TEST_F(WindowPrinterLine, TheStateIsAskedAgainWhenThePopUpOpens) {
  DialogWindows* windows = OpenOn({"--queue", "QLStopped"});
  ASSERT_NE(windows, nullptr);
  QLabel* state = windows->window()->printerBar()->stateLine();
  // The server may add a word of its own (a filter it lacks here).
  EXPECT_TRUE(state->text().startsWith("Idle")) << state->text().toStdString();

  ASSERT_TRUE(RunCups("cupsdisable", {"-r", "Out of toner", "QLStopped"}));
  EXPECT_TRUE(state->text().startsWith("Idle")) << "not asked before the pop-up opens";
  QComboBox* printer = windows->window()->printerLine();
  printer->showPopup();
  printer->hidePopup();
  EXPECT_TRUE(state->text().startsWith("Stopped: Out of toner (")) << state->text().toStdString();
  EXPECT_TRUE(state->text().contains("paused")) << state->text().toStdString();
}

TEST_F(WindowPrinterLine, PrintOnAStoppedQueueAsksFirstAndSaysWhy) {
  ASSERT_TRUE(RunCups("cupsdisable", {"-r", "Out of toner", "QLStopped"}));
  DialogWindows* windows = OpenOn({"--queue", "QLStopped"});
  ASSERT_NE(windows, nullptr);
  PrintWindow* window = windows->window();
  QString question;
  AnswerNextMessageBox("Don't Print", &question);
  QTest::mouseClick(window->printButton(), Qt::LeftButton);
  EXPECT_TRUE(question.startsWith("QLStopped is stopped (Stopped: Out of toner ("))
      << question.toStdString();
  EXPECT_EQ(window->lastJobID(), 0);
  EXPECT_TRUE(window->isVisible());

  AnswerNextMessageBox("Print Anyway", &question);
  QTest::mouseClick(window->printButton(), Qt::LeftButton);
  EXPECT_GT(window->lastJobID(), 0) << window->messageLine()->text().toStdString();
  EXPECT_EQ(window->result(), QDialog::Accepted);
}

TEST_F(WindowPrinterLine, PrintOnARejectingQueueAsksFirstAndTheServerRefuses) {
  ASSERT_TRUE(RunCups("cupsreject", {"-r", "Moving office", "QLStopped"}));
  DialogWindows* windows = OpenOn({"--queue", "QLStopped"});
  ASSERT_NE(windows, nullptr);
  PrintWindow* window = windows->window();
  QString question;
  AnswerNextMessageBox("Print Anyway", &question);
  QTest::mouseClick(window->printButton(), Qt::LeftButton);
  EXPECT_TRUE(question.contains("QLStopped does not accept jobs now")) << question.toStdString();
  EXPECT_EQ(window->lastJobID(), 0);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->messageLine()->text().isEmpty());
}

TEST_F(WindowPrinterLine, ReturnInAFieldPrints) {
  DialogWindows* windows = OpenOn({"--queue", "QLTest"});
  ASSERT_NE(windows, nullptr);
  PrintWindow* window = windows->window();
  QSpinBox* copies = window->generalTab()->copiesBox();
  copies->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_GT(window->lastJobID(), 0) << window->messageLine()->text().toStdString();
  EXPECT_EQ(window->result(), QDialog::Accepted);
}

TEST_F(WindowPrinterLine, RemovePresetRemovesTheOpenInstanceAndGoesToItsQueue) {
  DialogWindows* windows = OpenOn({"--queue", "QLTest/stapled"});
  ASSERT_NE(windows, nullptr);
  EXPECT_FALSE(
      OpenOn({"--queue", "QLTest"})->window()->printerBar()->removePresetAction()->isEnabled())
      << "a queue is no preset";
  windows = OpenOn({"--queue", "QLTest/stapled"});
  QAction* remove = windows->window()->printerBar()->removePresetAction();
  ASSERT_TRUE(remove->isEnabled());
  remove->trigger();
  EXPECT_EQ(Lpoptions().find("QLTest/stapled"), std::string::npos) << Lpoptions();
  EXPECT_NE(Lpoptions().find("Default QLStopped"), std::string::npos) << Lpoptions();
  PrintWindow* window = windows->window();
  EXPECT_EQ(*windows->session().dialog->printerID(), "QLTest");
  EXPECT_EQ(window->printerLine()->currentData(), "QLTest");
  EXPECT_LT(window->printerLine()->findData("QLTest/stapled"), 0);
  EXPECT_TRUE(window->messageLine()->text().startsWith("Removed QLTest/stapled"))
      << window->messageLine()->text().toStdString();
}

TEST_F(WindowPrinterLine, SavedChoicesThatDifferFromLpoptionsAreSaidAndResetDropsThem) {
  config_.write(".cups/lpoptions", "Dest QLTest Jog=EndOfSet\n");
  const std::string settings = config_.path() + "/settings.plist";
  // The first time the queue's saved options apply; the user then picks
  // another offset and saves the window's settings.
  DialogWindows* windows = OpenOn({"--queue", "QLTest", "--settings", settings});
  ASSERT_NE(windows, nullptr);
  EXPECT_EQ(TicketChoice(windows->session(), "Jog"), "EndOfSet");
  EXPECT_FALSE(windows->window()->messageLine()->text().contains("in force"));
  PanelTab* finishing = TabNamed(windows->window(), "Finishing");
  ClickTab(windows->window(), finishing);
  ClickComboRow(ComboFor(finishing, "Jog"), RowOfChoice(finishing, "Jog", "EndOfJob"));
  QTest::mouseClick(windows->window()->saveButton(), Qt::LeftButton);

  // Opened again, the dialog's own choice wins, and the window says so.
  windows = OpenOn({"--queue", "QLTest", "--settings", settings});
  EXPECT_EQ(TicketChoice(windows->session(), "Jog"), "EndOfJob");
  const QString message = windows->window()->messageLine()->text();
  EXPECT_TRUE(message.contains("The choices this dialog saved for QLTest are in force"))
      << message.toStdString();
  EXPECT_TRUE(message.contains("Offset Output")) << message.toStdString();

  // Reset to Printer Defaults: the queue's saved options apply again.
  windows->window()->printerBar()->resetAction()->trigger();
  EXPECT_EQ(TicketChoice(windows->session(), "Jog"), "EndOfSet");
  finishing = TabNamed(windows->window(), "Finishing");
  EXPECT_EQ(ComboFor(finishing, "Jog")->currentIndex(), RowOfChoice(finishing, "Jog", "EndOfSet"));
  EXPECT_TRUE(windows->window()->messageLine()->text().contains("are dropped"))
      << windows->window()->messageLine()->text().toStdString();
}

}  // namespace

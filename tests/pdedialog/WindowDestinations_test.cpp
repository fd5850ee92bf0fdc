// The window among the CUPS destinations of a private cupsd: the printer
// pop-up lists them (and the PPD file), choosing one opens the dialog on it
// with its saved options, and the save buttons write the user's lpoptions
// file. HOME and CUPS_SERVERROOT point into the test's folder, so that the
// machine's lpoptions files are neither read nor written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <iterator>

#include "pdedialog/DialogWindows.h"
#include "support/PrivateServerWindow.h"

namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Types `name` into the next input dialog and accepts it, as a user does.
void AnswerNextInputDialog(const QString& name) {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, [poll, name] {
    auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (!input) return;
    poll->stop();
    poll->deleteLater();
    input->setTextValue(name);
    input->accept();
  });
  poll->start(10);
}

class WindowDestinations : public PrivateServerWindowTest {
 protected:
  void SetUp() override {
    PrivateServerWindowTest::SetUp();
    if (IsSkipped()) return;
    // An instance of the server's queue, saved as lpoptions saves it.
    config_.write(".cups/lpoptions", "Dest QLTest/stapled ZRStapleLocation=TopRight\n");
  }

  DialogWindows* Open(const std::vector<std::string>& args) {
    WindowOptions options;
    DialogStatus status;
    EXPECT_TRUE(ParseTestWindowOptions(args, &options, &status)) << status.message;
    windows_ = std::make_unique<DialogWindows>(options);
    status = windows_->open();
    EXPECT_TRUE(status.ok()) << status.message;
    if (!status.ok()) return nullptr;
    windows_->window()->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(windows_->window()));
    return windows_.get();
  }

  std::string Lpoptions() const { return ReadBytes(config_.path() + "/.cups/lpoptions"); }

  std::unique_ptr<DialogWindows> windows_;
};

TEST_F(WindowDestinations, PopUpListsThePPDFileAndTheDestinations) {
  DialogWindows* windows = Open({SamplePPD()});
  ASSERT_NE(windows, nullptr);
  QComboBox* printer = windows->window()->printerLine();
  EXPECT_EQ(printer->currentIndex(), 0);
  EXPECT_EQ(printer->itemText(0).toStdString(), SamplePPD());
  for (const char* destination : {"QLTest", "QLTest/stapled", "QLRaw"})
    EXPECT_GE(printer->findData(destination), 1) << destination;
  // A PPD file has no saved options to write.
  EXPECT_FALSE(windows->window()->printerBar()->saveDefaultsButton()->isEnabled());
}

TEST_F(WindowDestinations, ChoosingADestinationOpensItsSavedOptions) {
  DialogWindows* windows = Open({SamplePPD()});
  ASSERT_NE(windows, nullptr);
  PanelTab* finishing = TabNamed(windows->window(), "Finishing");
  ClickTab(windows->window(), finishing);
  ClickComboRow(ComboFor(finishing, "Jog"), RowOfChoice(finishing, "Jog", "EndOfSet"));

  QComboBox* printer = windows->window()->printerLine();
  ClickComboRow(printer, printer->findData("QLTest/stapled"));
  PrintWindow* window = windows->window();
  ASSERT_TRUE(window->isVisible());
  EXPECT_EQ(window->printerLine()->currentText(), "QLTest/stapled");
  EXPECT_EQ(*windows->session().dialog->printerID(), "QLTest/stapled");
  EXPECT_EQ(windows->session().queue, "QLTest");
  EXPECT_EQ(TicketChoice(windows->session(), "ZRStapleLocation"), "TopRight");
  finishing = TabNamed(window, "Finishing");
  EXPECT_EQ(ComboFor(finishing, "ZRStapleLocation")->currentIndex(),
            RowOfChoice(finishing, "ZRStapleLocation", "TopRight"));
  EXPECT_TRUE(window->printerBar()->saveDefaultsButton()->isEnabled());

  // Back on the PPD file, the choice made there is still there.
  printer = window->printerLine();
  ClickComboRow(printer, 0);
  EXPECT_EQ(TicketChoice(windows->session(), "Jog"), "EndOfSet");
}

TEST_F(WindowDestinations, AQueueWithoutAPPDLeavesTheWindowAsItWas) {
  DialogWindows* windows = Open({"--queue", "QLTest"});
  ASSERT_NE(windows, nullptr);
  QComboBox* printer = windows->window()->printerLine();
  ClickComboRow(printer, printer->findData("QLTest/stapled"));
  PrintWindow* window = windows->window();
  printer = window->printerLine();
  ClickComboRow(printer, printer->findData("QLRaw"));
  EXPECT_EQ(windows->window(), window);
  EXPECT_TRUE(window->messageLine()->text().contains("has no PPD"))
      << window->messageLine()->text().toStdString();
  // The pop-up names the printer the tabs are still for.
  EXPECT_EQ(printer->currentData(), "QLTest/stapled");
  EXPECT_EQ(printer->currentText(), "QLTest/stapled");
  EXPECT_EQ(*windows->session().dialog->printerID(), "QLTest/stapled");
}

TEST_F(WindowDestinations, SaveButtonsWriteTheUsersLpoptions) {
  DialogWindows* windows = Open({"--queue", "QLTest"});
  ASSERT_NE(windows, nullptr);
  PrintWindow* window = windows->window();
  PanelTab* finishing = TabNamed(window, "Finishing");
  ClickTab(window, finishing);
  ClickComboRow(ComboFor(finishing, "Jog"), RowOfChoice(finishing, "Jog", "EndOfSet"));

  QTest::mouseClick(window->printerBar()->saveDefaultsButton(), Qt::LeftButton);
  EXPECT_TRUE(window->messageLine()->text().startsWith("Saved as the defaults of QLTest"))
      << window->messageLine()->text().toStdString();
  EXPECT_NE(Lpoptions().find("Dest QLTest Jog=EndOfSet"), std::string::npos) << Lpoptions();
  EXPECT_NE(Lpoptions().find("Dest QLTest/stapled ZRStapleLocation=TopRight\n"), std::string::npos)
      << Lpoptions();

  AnswerNextInputDialog("offset");
  QTest::mouseClick(window->printerBar()->savePresetButton(), Qt::LeftButton);
  EXPECT_NE(Lpoptions().find("Dest QLTest/offset Jog=EndOfSet"), std::string::npos) << Lpoptions();
  EXPECT_GE(window->printerLine()->findData("QLTest/offset"), 0);

  // A name that an lpoptions line cannot carry is refused and saves nothing.
  std::string before = Lpoptions();
  AnswerNextInputDialog("two words");
  QTest::mouseClick(window->printerBar()->savePresetButton(), Qt::LeftButton);
  EXPECT_TRUE(window->messageLine()->text().contains("refused"))
      << window->messageLine()->text().toStdString();
  EXPECT_EQ(Lpoptions(), before);
}

}  // namespace

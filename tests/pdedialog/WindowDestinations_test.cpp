// The window among the CUPS destinations of a private cupsd: the printer
// pop-up lists them (and the PPD file), choosing one opens the dialog on it
// with its saved options, and the save buttons write the user's lpoptions
// file. HOME and CUPS_SERVERROOT point into the test's folder, so that the
// machine's lpoptions files are neither read nor written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "pdedialog/DialogWindows.h"
#include "pdedialog/PresetDialog.h"
#include "support/CupsWindowHarness.h"

namespace {

// Types `name` into the next preset box as a user does, key by key, hands
// the box to `check` and then clicks Save, or Cancel when Save is greyed.
void AnswerNextPresetBox(
    const QString& name, std::function<void(PresetDialog*)> check = [](PresetDialog*) {}) {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, [poll, name, check] {
    auto* box = qobject_cast<PresetDialog*>(QApplication::activeModalWidget());
    if (!box) return;
    poll->stop();
    poll->deleteLater();
    QTest::keyClicks(box->nameField(), name);
    check(box);
    if (box->saveButton()->isEnabled())
      QTest::mouseClick(box->saveButton(), Qt::LeftButton);
    else
      box->reject();
  });
  poll->start(10);
}

class WindowDestinations : public CupsWindowTest {
 protected:
  void SetUp() override {
    CupsWindowTest::SetUp();
    if (IsSkipped()) return;
    // An instance of the server's queue, saved as lpoptions saves it.
    config_.write(".cups/lpoptions", "Dest QLTest/stapled ZRStapleLocation=TopRight\n");
  }
  DialogWindows* Open(const std::vector<std::string>& args) { return OpenWindows(args); }
};

TEST_F(WindowDestinations, PopUpListsThePPDFileAndTheDestinations) {
  DialogWindows* windows = Open({SamplePPD()});
  ASSERT_NE(windows, nullptr);
  QComboBox* printer = windows->window()->printerLine();
  EXPECT_EQ(printer->currentIndex(), 0);
  // The PPD file by its name, with the whole path as its tool tip.
  EXPECT_EQ(printer->itemText(0), "QLSeries.ppd");
  EXPECT_EQ(printer->itemData(0, Qt::ToolTipRole).toString().toStdString(), SamplePPD());
  for (const char* destination : {"QLTest", "QLTest/stapled", "QLRaw"})
    EXPECT_GE(printer->findData(destination), 1) << destination;
  // A PPD file has no saved options to write.
  EXPECT_FALSE(windows->window()->printerBar()->saveDefaultsAction()->isEnabled());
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
  EXPECT_EQ(window->printerLine()->currentData(), "QLTest/stapled");
  EXPECT_EQ(*windows->session().dialog->printerID(), "QLTest/stapled");
  EXPECT_EQ(windows->session().queue, "QLTest");
  EXPECT_EQ(TicketChoice(windows->session(), "ZRStapleLocation"), "TopRight");
  finishing = TabNamed(window, "Finishing");
  EXPECT_EQ(ComboFor(finishing, "ZRStapleLocation")->currentIndex(),
            RowOfChoice(finishing, "ZRStapleLocation", "TopRight"));
  EXPECT_TRUE(window->printerBar()->saveDefaultsAction()->isEnabled());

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
  EXPECT_TRUE(printer->currentText().endsWith("QLTest/stapled"))
      << printer->currentText().toStdString();
  EXPECT_EQ(*windows->session().dialog->printerID(), "QLTest/stapled");
}

TEST_F(WindowDestinations, SaveButtonsWriteTheUsersLpoptions) {
  DialogWindows* windows = Open({"--queue", "QLTest"});
  ASSERT_NE(windows, nullptr);
  PrintWindow* window = windows->window();
  PanelTab* finishing = TabNamed(window, "Finishing");
  ClickTab(window, finishing);
  ClickComboRow(ComboFor(finishing, "Jog"), RowOfChoice(finishing, "Jog", "EndOfSet"));

  window->printerBar()->saveDefaultsAction()->trigger();
  EXPECT_TRUE(window->messageLine()->text().startsWith("Saved as the defaults of QLTest"))
      << window->messageLine()->text().toStdString();
  EXPECT_NE(Lpoptions().find("Dest QLTest Jog=EndOfSet"), std::string::npos) << Lpoptions();
  EXPECT_NE(Lpoptions().find("Dest QLTest/stapled ZRStapleLocation=TopRight\n"), std::string::npos)
      << Lpoptions();

  AnswerNextPresetBox("offset");
  window->printerBar()->savePresetAction()->trigger();
  EXPECT_NE(Lpoptions().find("Dest QLTest/offset Jog=EndOfSet"), std::string::npos) << Lpoptions();
  EXPECT_GE(window->printerLine()->findData("QLTest/offset"), 0);

  // A name that an lpoptions line cannot carry is refused as it is typed:
  // the box says why and cannot be saved, and nothing is written.
  std::string before = Lpoptions();
  bool checked = false;
  AnswerNextPresetBox("two words", [&](PresetDialog* box) {
    checked = true;
    EXPECT_FALSE(box->saveButton()->isEnabled());
    EXPECT_FALSE(box->problemLine()->text().isEmpty());
    // Taking the space back makes the name good again.
    QTest::keyClick(box->nameField(), Qt::Key_Backspace);
    QTest::keyClick(box->nameField(), Qt::Key_Home);
    EXPECT_FALSE(box->saveButton()->isEnabled()) << "still a space in it";
    box->nameField()->setText("twowords");
    EXPECT_TRUE(box->saveButton()->isEnabled());
    EXPECT_TRUE(box->problemLine()->text().isEmpty());
    box->nameField()->setText("two words");
  });
  window->printerBar()->savePresetAction()->trigger();
  EXPECT_TRUE(checked);
  EXPECT_EQ(Lpoptions(), before);
}

}  // namespace

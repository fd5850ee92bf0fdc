// The General tab against a private cupsd: the job printed from the window
// carries its settings as CUPS job options, and options that conflict are
// not saved as a destination's defaults.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <map>

#include "support/PrivateServerWindow.h"

namespace {

using WindowGeneralPrint = PrivateServerWindowTest;

TEST_F(WindowGeneralPrint, TheJobCarriesTheGeneralSettings) {
  std::string document = config_.write("memo.ps", "%!PS\nshowpage\n");
  PrintWindow* window = Open({"--queue", "QLTest", document});
  ASSERT_NE(window, nullptr);
  GeneralTab* general = window->generalTab();
  // The copies box is set directly, while the pop-ups below are clicked at the row found by its
  // data, so neither the row order nor the shown text matters.
  general->copiesBox()->setValue(3);
  QComboBox* orientation = general->comboFor("orientation-requested");
  ClickComboRow(orientation, orientation->findData("reverse-portrait"));
  QComboBox* numberUp = general->comboFor("number-up");
  ClickComboRow(numberUp, numberUp->findData("4"));
  QComboBox* source = general->comboFor("InputSlot");
  ClickComboRow(source, source->findData("Tray2"));
  QTest::mouseClick(window->printButton(), Qt::LeftButton);
  // A job ID above zero is needed before the job can be read back; on failure the window's message
  // line gives the reason.
  ASSERT_GT(window->lastJobID(), 0) << window->messageLine()->text().toStdString();

  std::string error;
  std::map<std::string, std::string> job = JobAttributes(window->lastJobID(), &error);
  ASSERT_FALSE(job.empty()) << error;
  // The test never touches number-up-layout: lrtb is what the job carries once number-up is 4. The
  // job-name is the document's file name without its folder.
  const std::map<std::string, std::string> expected = {
      {"copies", "3"},        {"orientation-requested", "reverse-portrait"},
      {"number-up", "4"},     {"number-up-layout", "lrtb"},
      {"InputSlot", "Tray2"}, {"job-name", "memo.ps"},
  };
  // Indexing adds an empty string for an attribute the job lacks, so a missing one fails here
  // under its name. Attributes beyond the expected six are ignored.
  for (const auto& [name, value] : expected) EXPECT_EQ(job[name], value) << name;
}

TEST_F(WindowGeneralPrint, ConflictingOptionsAreNotSaved) {
  PrintWindow* window = Open({"--queue", "QLTest", "--paper", "A5", "--duplex", "long-edge"});
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->printButton()->isEnabled());
  // Saving has its own refusal: the click reaches a different button from the disabled Print, and
  // the message line names the conflicting pair.
  QTest::mouseClick(window->printerBar()->saveDefaultsButton(), Qt::LeftButton);
  EXPECT_TRUE(window->messageLine()->text().contains(
      "the job's options conflict: Page Size: A5 conflicts with Two-Sided Printing: Long-Edge "
      "Binding"))
      << window->messageLine()->text().toStdString();
  // The test writes no lpoptions file itself, so finding one would mean the refused defaults were
  // stored anyway.
  EXPECT_FALSE(std::filesystem::exists(config_.path() + "/.cups/lpoptions"));
}

}  // namespace

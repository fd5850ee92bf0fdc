// Save writes the print settings, by default into the user's preferences
// folder, and the next window opens with the choices kept there.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "common/NestedArrays.h"
#include "support/WindowHarness.h"

namespace {

using WindowSettings = WindowTest;

// WindowSave and WindowFailedSave both run over these cases. The name becomes the last part of the
// test's name, so it may hold only letters, digits and underscores, and must differ within a
// suite.
struct SaveCase {
  const char* name;
  bool ownFile;  // --settings FILE instead of the user's file
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// SaveCase; without it a failing case would be printed as raw bytes.
void PrintTo(const SaveCase& param, std::ostream* out) {
  *out << param.name;
}

class WindowSave : public WindowTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(WindowSave, SaveAndReopenRestoresTheChoices) {
  std::string file = GetParam().ownFile ? config_.path() + "/elsewhere/s.plist"
                                        : config_.path() + "/qlseries/PrintSettings.plist";
  std::vector<std::string> args = {"--duplex", "long-edge"};
  // The option goes into args rather than into one call, so the second Open below reads the very
  // file that the first window saved.
  if (GetParam().ownFile) args.insert(args.end(), {"--settings", file});

  PrintWindow* window = Open(args);
  PanelTab* finishing = TabNamed(window, "Finishing");
  PanelTab* layout = TabNamed(window, "ImageLayout");
  ClickTab(window, finishing);
  ClickComboRow(ComboFor(finishing, "Jog"), RowOfChoice(finishing, "Jog", "EndOfSet"));
  ClickTab(window, layout);
  QCheckBox* shift = CheckBoxFor(layout, "ZRImageShift");
  // The click lands 8 pixels from the left edge, on the box itself: the middle of a wide check box
  // can lie beyond its title, where a click does nothing.
  QTest::mouseClick(shift, Qt::LeftButton, {}, QPoint(8, shift->height() / 2));
  QTest::mouseClick(window->saveButton(), Qt::LeftButton);
  // The test body makes neither elsewhere nor qlseries, so Save has to make the missing folder
  // before it can write the file.
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_TRUE(window->messageLine()->text().contains(QString::fromStdString(file)))
      << window->messageLine()->text().toStdString();

  // The tabs found above belong to the first window, so both are looked up again. Jog and
  // ZRImageShift are not in args: their values can only come back through the file.
  window = Open(args);
  finishing = TabNamed(window, "Finishing");
  layout = TabNamed(window, "ImageLayout");
  EXPECT_EQ(ComboFor(finishing, "Jog")->currentIndex(), RowOfChoice(finishing, "Jog", "EndOfSet"));
  EXPECT_TRUE(CheckBoxFor(layout, "ZRImageShift")->isChecked());
  EXPECT_EQ(window->generalTab()->duplexBox()->currentData(), "long-edge");
  ExpectMirrorAgrees(finishing);
  ExpectMirrorAgrees(layout);
}

// The lambda turns each case into a readable name, such as
// Files/WindowSave.SaveAndReopenRestoresTheChoices/SettingsOption, instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Files, WindowSave,
                         testing::Values(SaveCase{"PreferencesFolder", false},
                                         SaveCase{"SettingsOption", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowSettings, CancelSavesNothing) {
  PrintWindow* window = Open();
  QTest::mouseClick(window->cancelButton(), Qt::LeftButton);
  EXPECT_FALSE(window->isVisible());
  // Open was given no --settings, so this is the path a Save would have written, as the
  // PreferencesFolder case of WindowSave shows.
  EXPECT_FALSE(std::filesystem::exists(config_.path() + "/qlseries/PrintSettings.plist"));
}

class WindowFailedSave : public WindowTest, public testing::WithParamInterface<SaveCase> {};

// A plain file took the place of the settings file's folder while the
// window was open: the window stays open, the message line says why, and
// the file in the way and the choices are as they were.
TEST_P(WindowFailedSave, TheWindowStaysOpenAndSaysWhy) {
  // This is the folder part of the settings file: for elsewhere/s.plist the blocker is a plain
  // file named elsewhere.
  const std::string blocker = GetParam().ownFile ? "elsewhere" : "qlseries";
  std::vector<std::string> args = {"--set", "Jog=EndOfSet"};
  if (GetParam().ownFile)
    args.insert(args.end(), {"--settings", config_.path() + "/elsewhere/s.plist"});
  PrintWindow* window = Open(args);
  ASSERT_NE(window, nullptr);
  // Written only once the window is open, so that Save is the first step to meet the blocker and
  // opening is not disturbed by it.
  config_.write(blocker, "a file, not a folder\n");

  QTest::mouseClick(window->saveButton(), Qt::LeftButton);
  EXPECT_TRUE(window->isVisible());
  const std::string message = window->messageLine()->text().toStdString();
  // The whole text is compared: the folder that could not be made, then the system's own words for
  // a path whose folder is a plain file.
  EXPECT_EQ(message, "cannot make folder " + config_.path() + "/" + blocker + ": Not a directory");
  EXPECT_TRUE(std::filesystem::is_regular_file(config_.path() + "/" + blocker));
  EXPECT_EQ(TicketChoice(opened_->session, "Jog"), "EndOfSet");
}

INSTANTIATE_TEST_SUITE_P(Files, WindowFailedSave,
                         testing::Values(SaveCase{"PreferencesFolder", false},
                                         SaveCase{"SettingsOption", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DamagedCase {
  const char* name;
  std::string text;
};

// Prints the name alone, which keeps the huge text of the NestedTooDeeply case out of the test's
// output.
void PrintTo(const DamagedCase& param, std::ostream* out) {
  *out << param.name;
}

class WindowDamagedSettings : public WindowTest, public testing::WithParamInterface<DamagedCase> {};

// The user's own file is the window's: a damaged one is warned about, the
// window starts with empty print settings, and Save writes a sound file
// over it.
TEST_P(WindowDamagedSettings, TheUsersOwnFileIsReplacedOnSave) {
  // The file has to be in place before Open, because the settings are read while the window is
  // being opened.
  std::string file = config_.write("qlseries/PrintSettings.plist", GetParam().text);
  PrintWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(opened_->session.settingsWarning.empty());
  QString message = window->messageLine()->text();
  EXPECT_TRUE(message.startsWith("Your print settings could not be read")) << message.toStdString();
  EXPECT_TRUE(message.contains(QString::fromStdString(file))) << message.toStdString();

  PanelTab* finishing = TabNamed(window, "Finishing");
  ClickTab(window, finishing);
  ClickComboRow(ComboFor(finishing, "Jog"), RowOfChoice(finishing, "Jog", "EndOfSet"));
  QTest::mouseClick(window->saveButton(), Qt::LeftButton);

  // A second window without a warning proves that Save replaced the damaged text with a file that
  // can be read, and the Jog row proves that the choice is in it.
  window = Open();
  EXPECT_TRUE(opened_->session.settingsWarning.empty()) << opened_->session.settingsWarning;
  finishing = TabNamed(window, "Finishing");
  EXPECT_EQ(ComboFor(finishing, "Jog")->currentIndex(), RowOfChoice(finishing, "Jog", "EndOfSet"));
}

// The cases fail at different depths: text of another kind, no text at all, arrays nested 30,000
// deep, and a well-formed property list whose root is an array where a dictionary is needed.
INSTANTIATE_TEST_SUITE_P(
    Files, WindowDamagedSettings,
    testing::Values(DamagedCase{"NoPropertyList", "not a property list"}, DamagedCase{"Empty", ""},
                    DamagedCase{"NestedTooDeeply", NestedXMLArrays(30'000, true)},
                    DamagedCase{"NoDictionary",
                                "<plist version=\"1.0\"><array><string>Jog</string></array>"
                                "</plist>\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The warning and what the starting choices moved are both said, the
// warning first.
TEST_F(WindowSettings, TheWarningStandsAboveTheStartingMoves) {
  config_.write("qlseries/PrintSettings.plist", "not a property list");
  PrintWindow* window =
      Open({FixturePPD("explain.ppd"), "--set", "ZRFoldType=HalfFold", "--set", "Jog=EndOfJob"});
  ASSERT_NE(window, nullptr);
  // Each message takes one line of the label. The count is asserted first, since lines[1] must
  // exist before it is read.
  QStringList lines = window->messageLine()->text().split('\n');
  ASSERT_EQ(lines.size(), 2) << window->messageLine()->text().toStdString();
  EXPECT_TRUE(lines[0].startsWith("Your print settings could not be read"));
  EXPECT_TRUE(lines[1].startsWith("Fold: Half Fold -> Off")) << lines[1].toStdString();
}

// Unlike the user's own file, one named with --settings is not replaced when damaged: no window
// opens, and the message names the file.
TEST_F(WindowSettings, ADamagedSettingsOptionFileIsRefused) {
  std::string file = config_.write("elsewhere/s.plist", "not a property list");
  // OpenWindow is called directly, as the test looks at the status of a refusal and expects no
  // window.
  std::unique_ptr<OpenedWindow> opened = OpenWindow({"--settings", file});
  EXPECT_EQ(opened->status.exit, DialogExit::kRefused);
  EXPECT_NE(opened->status.message.find(file), std::string::npos) << opened->status.message;
  EXPECT_EQ(opened->window, nullptr);
}

}  // namespace

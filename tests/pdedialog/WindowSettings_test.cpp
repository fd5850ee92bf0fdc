// Save writes the print settings, by default into the user's preferences
// folder, and the next window opens with the choices kept there.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "support/WindowHarness.h"

namespace {

using WindowSettings = WindowTest;

struct SaveCase {
  const char* name;
  bool ownFile;  // --settings FILE instead of the user's file
};

void PrintTo(const SaveCase& param, std::ostream* out) {
  *out << param.name;
}

class WindowSave : public WindowTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(WindowSave, SaveAndReopenRestoresTheChoices) {
  std::string file = GetParam().ownFile ? config_.path() + "/elsewhere/s.plist"
                                        : config_.path() + "/qlseries/PrintSettings.plist";
  std::vector<std::string> args = {"--duplex", "long-edge"};
  if (GetParam().ownFile) args.insert(args.end(), {"--settings", file});

  PrintWindow* window = Open(args);
  PanelTab* finishing = TabNamed(window, "Finishing");
  PanelTab* layout = TabNamed(window, "ImageLayout");
  ClickTab(window, finishing);
  ClickComboRow(ComboFor(finishing, "Jog"), RowOfChoice(finishing, "Jog", "EndOfSet"));
  ClickTab(window, layout);
  QCheckBox* shift = CheckBoxFor(layout, "ZRImageShift");
  QTest::mouseClick(shift, Qt::LeftButton, {}, QPoint(8, shift->height() / 2));
  QTest::mouseClick(window->saveButton(), Qt::LeftButton);
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_TRUE(window->messageLine()->text().contains(QString::fromStdString(file)))
      << window->messageLine()->text().toStdString();

  window = Open(args);
  finishing = TabNamed(window, "Finishing");
  layout = TabNamed(window, "ImageLayout");
  EXPECT_EQ(ComboFor(finishing, "Jog")->currentIndex(), RowOfChoice(finishing, "Jog", "EndOfSet"));
  EXPECT_TRUE(CheckBoxFor(layout, "ZRImageShift")->isChecked());
  EXPECT_EQ(window->generalTab()->duplexBox()->currentData(), "long-edge");
  ExpectMirrorAgrees(finishing);
  ExpectMirrorAgrees(layout);
}

INSTANTIATE_TEST_SUITE_P(Files, WindowSave,
                         testing::Values(SaveCase{"PreferencesFolder", false},
                                         SaveCase{"SettingsOption", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowSettings, CancelSavesNothing) {
  PrintWindow* window = Open();
  QTest::mouseClick(window->cancelButton(), Qt::LeftButton);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(std::filesystem::exists(config_.path() + "/qlseries/PrintSettings.plist"));
}

TEST_F(WindowSettings, ASettingsFileThatIsNoPropertyListIsRefused) {
  std::string file = config_.write("qlseries/PrintSettings.plist", "not a property list");
  std::unique_ptr<OpenedWindow> opened = OpenWindow({});
  EXPECT_EQ(opened->status.exit, HostExit::kRefused);
  EXPECT_NE(opened->status.message.find(file), std::string::npos) << opened->status.message;
}

}  // namespace

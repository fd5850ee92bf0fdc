/*
 * Prepares a CUPS environment inside the test's own folder, opens the dialog's windows in it and
 * reads back the lpoptions file found there. SetUp sets the environment first, because OpenWindows
 * and Lpoptions both work from that folder.
 */
#include "support/CupsWindowHarness.h"

#include <QTest>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "common/CupsServer.h"

void CupsWindowTest::SetUp() {
  WindowTest::SetUp();
  std::string skipReason;
  std::string server = PrivateServerAddress(&skipReason);
  // The skip returns from SetUp here, so none of the CUPS variables below are touched.
  if (server.empty()) GTEST_SKIP() << skipReason;
  setenv("CUPS_SERVER", server.c_str(), 1);
  setenv("HOME", config_.path().c_str(), 1);
  setenv("CUPS_SERVERROOT", (config_.path() + "/etc").c_str(), 1);
  unsetenv("LPDEST");
  unsetenv("PRINTER");
}

void CupsWindowTest::TearDown() {
  // Destroyed first, while XDG_CONFIG_HOME is still set.
  windows_.reset();
  WindowTest::TearDown();
}

DialogWindows* CupsWindowTest::OpenWindows(const std::vector<std::string>& args) {
  WindowOptions options;
  DialogStatus status;
  EXPECT_TRUE(ParseTestWindowOptions(args, &options, &status)) << status.message;
  windows_ = std::make_unique<DialogWindows>(options);
  status = windows_->open();
  EXPECT_TRUE(status.ok()) << status.message;
  if (!status.ok()) return nullptr;
  windows_->window()->show();
  windows_->window()->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(windows_->window()));
  return windows_.get();
}

std::string CupsWindowTest::Lpoptions() const {
  // A missing file reads as an empty string.
  std::ifstream in(config_.path() + "/.cups/lpoptions", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

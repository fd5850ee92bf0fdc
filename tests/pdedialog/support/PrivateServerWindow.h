// Window tests on the private cupsd (tests/pdehost/cupsd-private.sh, a CTest
// fixture): CUPS_SERVER points at it, and a test may add queues of its own,
// which are removed after it.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/CupsServer.h"
#include "support/WindowHarness.h"

// Runs a CUPS command; fails with what it wrote when it does not succeed.
inline testing::AssertionResult RunCups(const std::string& command, const QStringList& args) {
  QProcess process;
  process.start(QString::fromStdString(CupsCommand(command)), args);
  if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
      process.exitCode() == 0)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << command << ": " << process.errorString().toStdString()
                                     << " " << process.readAllStandardError().toStdString();
}

class PrivateServerWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    std::string skipReason;
    server_ = PrivateServerAddress(&skipReason);
    if (server_.empty()) GTEST_SKIP() << skipReason;
    setenv("CUPS_SERVER", server_.c_str(), 1);
    // The test's own lpoptions and client files, and no default from the
    // environment: the destinations are the server's and the test's alone.
    setenv("HOME", config_.path().c_str(), 1);
    setenv("CUPS_SERVERROOT", (config_.path() + "/etc").c_str(), 1);
    unsetenv("LPDEST");
    unsetenv("PRINTER");
  }

  void TearDown() override {
    for (const std::string& queue : queues_) {
      EXPECT_TRUE(RunCups("lpadmin", {"-x", QString::fromStdString(queue)}));
    }
    WindowTest::TearDown();
  }

  // Adds the queue `name` on the PPD file `ppd`, with a device that
  // discards what it is sent.
  testing::AssertionResult AddQueue(const std::string& name, const std::string& ppd) {
    testing::AssertionResult added =
        RunCups("lpadmin", {"-p", QString::fromStdString(name), "-E", "-v", "file:///dev/null",
                            "-P", QString::fromStdString(ppd)});
    if (added) queues_.push_back(name);
    return added;
  }

  std::string server_;
  std::vector<std::string> queues_;
};

// A test of pdehost on the private cupsd (tests/pdehost/cupsd-private.sh, a
// CTest fixture) with a queue of its own on the sample PPD, named after the
// test, so that its defaults and jobs meet no other test's. HOME and
// CUPS_SERVERROOT point into the test's scratch folder, so that the
// machine's lpoptions files are neither read nor written, also when the
// test runs as root.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/CupsServer.h"
#include "support/HostRun.h"

class QueueOfItsOwn : public testing::Test {
 protected:
  void SetUp() override {
    std::string skipReason;
    server_ = PrivateServerAddress(&skipReason);
    if (server_.empty()) GTEST_SKIP() << skipReason;
    setenv("CUPS_SERVER", server_.c_str(), 1);
    setenv("HOME", scratch_.file("home").c_str(), 1);
    setenv("CUPS_SERVERROOT", scratch_.file("etc").c_str(), 1);
    unsetenv("LPDEST");
    unsetenv("PRINTER");
    std::filesystem::create_directories(scratch_.file("home"));
    std::filesystem::create_directories(scratch_.file("etc"));

    queue_ = std::string("QL") + testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : queue_)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    HostRun added =
        Cups({"lpadmin", "-p", queue_, "-E", "-v", "file:///dev/null", "-P", SamplePPD()});
    ASSERT_EQ(added.status, 0) << added.err;
  }

  void TearDown() override {
    if (!queue_.empty()) Cups({"lpadmin", "-x", queue_});
  }

  // Runs the CUPS command `words[0]` with the arguments that follow it.
  HostRun Cups(std::vector<std::string> words) {
    words[0] = CupsCommand(words[0]);
    return RunProgram(std::move(words));
  }

  // How many jobs the test's queue holds, done or not.
  int JobCount() {
    std::string error;
    int count = QueueJobCount(queue_, &error);
    EXPECT_GE(count, 0) << error;
    return count;
  }

  ScratchDir scratch_;
  std::string server_;
  std::string queue_;
};

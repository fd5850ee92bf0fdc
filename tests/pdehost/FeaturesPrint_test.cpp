// End to end: a choice in the printer's features goes with the job that
// pdehost prints on a queue of the private cupsd, beside the panels'.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "common/CupsServer.h"
#include "support/HostRun.h"

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

class FeaturesPrint : public testing::Test {
 protected:
  void SetUp() override {
    std::string skipReason;
    std::string server = PrivateServerAddress(&skipReason);
    if (server.empty()) GTEST_SKIP() << skipReason;
    setenv("CUPS_SERVER", server.c_str(), 1);
    HostRun added = RunProgram({CupsCommand("lpadmin"), "-p", kQueue, "-E", "-v",
                                "file:///dev/null", "-P", FixturePPD("features.ppd")});
    ASSERT_EQ(added.status, 0) << added.err;
    added_ = true;
  }
  void TearDown() override {
    if (added_) RunProgram({CupsCommand("lpadmin"), "-x", kQueue});
  }

  static constexpr const char* kQueue = "QLFeatures";
  bool added_ = false;
};

TEST_F(FeaturesPrint, TheJobCarriesTheChosenFeatures) {
  ScratchDir scratch;
  std::string document = scratch.write("job.ps", "%!PS\nshowpage\n");
  const std::map<std::string, std::string> chosen = {{"ZRGlossy", "True"},
                                                     {"ZRDensity", "Dark"},
                                                     {"ZRInserts", "Front"},
                                                     {"ZRStapleLocation", "TopLeft"},
                                                     {"ZRStapleType", "Flat"}};
  std::vector<std::string> args = {"--queue", kQueue, "--print", document, "--json"};
  for (const auto& [key, choice] : chosen) args.insert(args.end(), {"--set", key + "=" + choice});
  HostRun run = RunHost(args);
  ASSERT_EQ(run.status, 0) << run.err;
  int jobID = ParseState(run).value("jobID", 0);
  ASSERT_GT(jobID, 0) << run.out;

  std::string error;
  std::map<std::string, std::string> job = JobAttributes(jobID, &error);
  ASSERT_FALSE(job.empty()) << error;
  for (const auto& [key, choice] : chosen) {
    ASSERT_EQ(job.count(key), 1u) << key;
    // Boolean options come back as IPP booleans: "true" for True.
    EXPECT_EQ(Lower(job[key]), Lower(choice)) << key;
  }
  // A feature left alone is not sent: the queue's default applies.
  EXPECT_EQ(job.count("ZRColorMode"), 0u);
}

}  // namespace

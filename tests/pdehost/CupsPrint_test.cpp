// End to end: pdehost prints on a queue of a private cupsd (started by
// cupsd-private.sh as a CTest fixture), and the job read back from the
// server over IPP carries every panel option: the chosen ones and the PPD
// defaults of the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "host/print/cups_ppd.h"
#include "support/CupsServer.h"
#include "support/HostRun.h"

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

TEST(CupsPrint, JobCarriesChosenOptionsAndDefaults) {
  std::string skipReason;
  std::string server = PrivateServer(&skipReason);
  if (server.empty()) GTEST_SKIP() << skipReason;
  setenv("CUPS_SERVER", server.c_str(), 1);

  const std::map<std::string, std::string> chosen = {{"Jog", "EndOfJob"},
                                                     {"ZRStapleLocation", "TopLeft"},
                                                     {"OutputBin", "FinisherTray1"},
                                                     {"Resolution", "1200dpi"},
                                                     {"ZRImageShift", "True"}};
  ScratchDir scratch;
  std::string document = scratch.write("job.ps",
                                       "%!PS\n/Helvetica findfont 12 scalefont setfont\n"
                                       "72 720 moveto (pdehost) show showpage\n");
  std::vector<std::string> args = {"--queue", "QLTest", "--print", document, "--json"};
  for (const auto& [key, choice] : chosen) args.insert(args.end(), {"--set", key + "=" + choice});
  HostRun run = RunHost(args);
  ASSERT_EQ(run.status, 0) << run.err;
  nlohmann::json state = ParseState(run);
  EXPECT_EQ(state["ppd"], "QLTest");
  EXPECT_EQ(state["printer"], "QLTest");
  int jobID = state.value("jobID", 0);
  ASSERT_GT(jobID, 0) << run.out;

  std::string error;
  std::map<std::string, std::string> job = JobAttributes(jobID, &error);
  ASSERT_FALSE(job.empty()) << error;

  ppd_file_t* ppd = ppdOpenFile(SamplePPD().c_str());
  ASSERT_NE(ppd, nullptr);
  for (const char* key : {"Jog", "ZRStapleLocation", "ZRPunchSet", "ZRPunchHoles", "ZRFoldType",
                          "OutputBin", "OutputFaceup", "ZRBooklet", "ZRImageShift", "Resolution",
                          "ZRSmoothing", "ZRTonerSave", "ZRPrintPosition"}) {
    auto found = chosen.find(key);
    std::string expected =
        found != chosen.end() ? found->second : ppdFindOption(ppd, key)->defchoice;
    ASSERT_EQ(job.count(key), 1u) << key;
    // Boolean options come back as IPP booleans: "true" for True.
    EXPECT_EQ(Lower(job[key]), Lower(expected)) << key;
  }
  ppdClose(ppd);
}

}  // namespace

// End to end: pdehost prints on a queue of a private cupsd (started by
// cupsd-private.sh as a CTest fixture), and the job read back from the
// server over IPP carries every panel option: the chosen ones and the PPD
// defaults of the others; and the printer's features that were chosen.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "common/CupsServer.h"
#include "host/print/cups_ppd.h"
#include "support/HostRun.h"

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

#define USE_PRIVATE_SERVER()                              \
  std::string skipReason;                                 \
  std::string server = PrivateServerAddress(&skipReason); \
  if (server.empty()) GTEST_SKIP() << skipReason;         \
  setenv("CUPS_SERVER", server.c_str(), 1)

TEST(CupsPrint, JobCarriesChosenOptionsAndDefaults) {
  USE_PRIVATE_SERVER();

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
  EXPECT_EQ(state["queue"], "QLTest");
  EXPECT_EQ(state["server"], server);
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

// A choice in the printer's features goes with the job beside the panels',
// on a queue of the features fixture; a feature left alone is not sent, so
// the queue's default applies.
TEST(CupsPrint, JobCarriesTheChosenFeatures) {
  USE_PRIVATE_SERVER();
  const std::string queue = "QLFeatures";
  HostRun added = RunProgram({CupsCommand("lpadmin"), "-p", queue, "-E", "-v", "file:///dev/null",
                              "-P", FixturePPD("features.ppd")});
  ASSERT_EQ(added.status, 0) << added.err;
  // The queue goes, with its jobs, once the job has been read back.
  struct RemoveQueue {
    const std::string& queue;
    ~RemoveQueue() { RunProgram({CupsCommand("lpadmin"), "-x", queue}); }
  } removeQueue{queue};
  const std::map<std::string, std::string> chosen = {{"ZRGlossy", "True"},
                                                     {"ZRDensity", "Dark"},
                                                     {"ZRInserts", "Front"},
                                                     {"ZRStapleLocation", "TopLeft"},
                                                     {"ZRStapleType", "Flat"}};
  ScratchDir scratch;
  std::vector<std::string> args = {"--queue", queue, "--json", "--print",
                                   scratch.write("job.ps", "%!PS\nshowpage\n")};
  for (const auto& [key, choice] : chosen) args.insert(args.end(), {"--set", key + "=" + choice});
  HostRun run = RunHost(args);
  ASSERT_EQ(run.status, 0) << run.err;

  std::string error;
  std::map<std::string, std::string> job = JobAttributes(ParseState(run).value("jobID", 0), &error);
  ASSERT_FALSE(job.empty()) << error;
  for (const auto& [key, choice] : chosen) {
    ASSERT_EQ(job.count(key), 1u) << key;
    EXPECT_EQ(Lower(job[key]), Lower(choice)) << key;
  }
  EXPECT_EQ(job.count("ZRColorMode"), 0u);
}

// The causes a person at the command line is told: a queue the server does
// not know, one it has no PPD for, and a server that is not there.
TEST(CupsQueue, MessagesNameTheQueueAndTheServer) {
  USE_PRIVATE_SERVER();
  HostRun unknown = RunHost({"--queue", "NoSuchQueue"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("print server " + server + " has no queue NoSuchQueue"),
            std::string::npos)
      << unknown.err;
  HostRun raw = RunHost({"--queue", "QLRaw"});
  EXPECT_EQ(raw.status, 2);
  EXPECT_NE(raw.err.find("queue QLRaw has no PPD on server " + server), std::string::npos)
      << raw.err;

  HostRun text = RunHost({"--queue", "QLTest"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out.rfind("Queue: QLTest on server " + server + "\n", 0), 0u) << text.out;
}

TEST(CupsQueue, ServerThatDoesNotAnswerIsNamed) {
  // A loopback port that was free a moment ago: nothing listens on it.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
  close(fd);
  std::string server = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  setenv("CUPS_SERVER", server.c_str(), 1);

  // Opening a queue and listing the destinations give the same cause.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--queue", "QLTest"},
                                               {"--list-queues"},
                                               {"--list-queues", "--json"}}) {
    HostRun run = RunHost(args);
    EXPECT_EQ(run.status, 1) << args[0];
    EXPECT_EQ(run.err,
              "pdehost: cannot reach print server " + server + ": no print server answers there\n");
    EXPECT_EQ(run.out, "");
  }
}

// The job is out when the save fails: its ID is shown, and the message says
// it was sent.
TEST(CupsPrint, JobSentBeforeAFailedSaveIsReported) {
  USE_PRIVATE_SERVER();
  ScratchDir scratch;
  std::string document = scratch.write("job.ps", "%!PS\nshowpage\n");
  std::string settings = scratch.file("missing-folder/settings.plist");
  HostRun run = RunHost({"--queue", "QLTest", "--print", document, "--save", settings});
  EXPECT_EQ(run.status, 1);
  size_t at = run.out.find("Job ID: ");
  ASSERT_NE(at, std::string::npos) << run.out;
  std::string id = run.out.substr(at + 8, run.out.find('\n', at) - at - 8);
  EXPECT_NE(run.err.find("cannot write settings file " + settings), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("(job " + id + " was sent to queue QLTest)"), std::string::npos)
      << run.err;
}

}  // namespace

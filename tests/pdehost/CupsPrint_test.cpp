// End to end: pdehost prints on a queue of a private cupsd (started by
// cupsd-private.sh as a CTest fixture), and the job read back from the
// server over IPP carries every panel option: the chosen ones and the PPD
// defaults of the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>

#include "host/print/cups_ppd.h"
#include "support/HostRun.h"

namespace {

std::string ReadLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

TEST(CupsPrint, JobCarriesChosenOptionsAndDefaults) {
  std::string server = ReadLine(std::string(PDE_CUPSD_DIR) + "/server");
  if (server.empty())
    GTEST_SKIP() << "no private cupsd: " << ReadLine(std::string(PDE_CUPSD_DIR) + "/skip");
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

  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0,
                   "/jobs/%d", jobID);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  ASSERT_NE(response, nullptr) << cupsLastErrorString();
  ASSERT_LT(ippGetStatusCode(response), IPP_STATUS_REDIRECTION_OTHER_SITE) << cupsLastErrorString();

  ppd_file_t* ppd = ppdOpenFile(SamplePPD().c_str());
  ASSERT_NE(ppd, nullptr);
  for (const char* key : {"Jog", "ZRStapleLocation", "ZRPunchSet", "ZRPunchHoles", "ZRFoldType",
                          "OutputBin", "OutputFaceup", "ZRBooklet", "ZRImageShift", "Resolution",
                          "ZRSmoothing", "ZRTonerSave", "ZRPrintPosition"}) {
    auto found = chosen.find(key);
    std::string expected =
        found != chosen.end() ? found->second : ppdFindOption(ppd, key)->defchoice;
    ipp_attribute_t* attribute = ippFindAttribute(response, key, IPP_TAG_ZERO);
    ASSERT_NE(attribute, nullptr) << key;
    char value[256];
    ippAttributeString(attribute, value, sizeof(value));
    // Boolean options come back as IPP booleans: "true" for True.
    EXPECT_EQ(Lower(value), Lower(expected)) << key;
  }
  ppdClose(ppd);
  ippDelete(response);
}

}  // namespace

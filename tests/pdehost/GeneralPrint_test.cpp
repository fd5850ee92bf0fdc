// The General settings on a real server: the job read back over IPP carries
// them as CUPS job options, and options that conflict are neither printed
// nor saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "support/QueueOfItsOwn.h"

namespace {

// The queue, queue_, and the scratch folder, scratch_, come from QueueOfItsOwn; this class adds
// only the document that the tests print.
class GeneralPrint : public QueueOfItsOwn {
 protected:
  void SetUp() override {
    // A skip or fatal failure inside the base SetUp returns from that function alone, so the line
    // after it still runs; the test body does not.
    QueueOfItsOwn::SetUp();
    document_ = scratch_.write("report.ps", "%!PS\n72 720 moveto showpage\n");
  }

  std::string document_;
};

TEST_F(GeneralPrint, TheJobCarriesTheGeneralSettings) {
  // No --duplex is given, so the "sides" value expected below is the one the job gets without a
  // choice. The job name is likewise not passed: it is the document's file name.
  HostRun run =
      RunHost({"--queue", queue_, "--print", document_, "--json", "--copies", "2", "--collate",
               "--pages", "1-3,7", "--orientation", "landscape", "--number-up", "2",
               "--number-up-layout", "btlr", "--set", "InputSlot=Tray2"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::string error;
  std::map<std::string, std::string> job = JobAttributes(ParseState(run).value("jobID", 0), &error);
  ASSERT_FALSE(job.empty()) << error;
  const std::map<std::string, std::string> expected = {
      {"copies", "2"},
      {"collate", "true"},
      {"page-ranges", "1-3,7-7"},  // as IPP writes ranges
      {"orientation-requested", "landscape"},
      {"number-up", "2"},
      {"number-up-layout", "btlr"},
      {"InputSlot", "Tray2"},
      {"sides", "one-sided"},
      {"job-name", "report.ps"},
  };
  // A name the job lacks makes operator[] insert an empty string, which differs from each expected
  // value, so a missing attribute fails here under its own name.
  for (const auto& [name, value] : expected) EXPECT_EQ(job[name], value) << name;
}

TEST_F(GeneralPrint, ConflictingOptionsAreNeitherPrintedNorSaved) {
  const std::vector<std::string> conflict = {"--queue", queue_,     "--paper",
                                             "A5",      "--duplex", "long-edge"};
  // Each step is added to the same conflicting pair, A5 with long-edge binding, so printing,
  // saving defaults and saving a preset must all be refused with the same message.
  for (std::vector<std::string> step : {std::vector<std::string>{"--print", document_},
                                        {"--save-defaults"},
                                        {"--save-preset", "small"}}) {
    std::vector<std::string> args = conflict;
    args.insert(args.end(), step.begin(), step.end());
    HostRun run = RunHost(args);
    SCOPED_TRACE(step[0]);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("the job's options conflict: Page Size: A5 conflicts with Two-Sided "
                           "Printing: Long-Edge Binding"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, "");
    // Checked after the print step too: a refused run leaves no lpoptions file in the scratch
    // home, whatever it was asked to do.
    EXPECT_FALSE(std::filesystem::exists(scratch_.file("home/.cups/lpoptions")));
  }
}

}  // namespace

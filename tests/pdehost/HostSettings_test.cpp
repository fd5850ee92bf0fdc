// The print settings kept in a file from run to run: the job ticket stored
// for a queue comes back in the next run.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/HostRun.h"

namespace {

TEST(HostSettings, StoredChoicesComeBackForTheSameQueue) {
  ScratchDir scratch;
  std::string settings = scratch.file("settings.plist");
  // The file does not exist yet: the first run starts with empty settings.
  HostRun first = RunHost({"--settings", settings, "--set", "Jog=EndOfJob", "--set",
                           "ZRImageShift=True", "--save", settings});
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_TRUE(std::filesystem::exists(settings));

  HostRun again = RunHost({"--settings", settings, "--json"});
  ASSERT_EQ(again.status, 0) << again.err;
  nlohmann::json state = ParseState(again);
  EXPECT_EQ(SelectedChoice(FindControl(state, "Jog", "popup")), "EndOfJob");
  EXPECT_EQ(FindControl(state, "ZRImageShift", "checkbox").value("state", -2), 1);
  EXPECT_EQ(SelectedChoice(FindControl(state, "ZRStapleLocation", "popup")), "None");
  EXPECT_EQ(state["printSettings"]["QLSeries"]["QLSeries"]["Jog"], "EndOfJob");
}

TEST(HostSettings, ChoicesOfAnotherQueueStayWithIt) {
  ScratchDir scratch;
  std::string settings = scratch.file("settings.plist");
  ASSERT_EQ(RunHost({"--set", "Jog=EndOfSet", "--save", settings}).status, 0);

  HostRun other = RunHost({"--settings", settings, "--printer", "Office", "--json"});
  ASSERT_EQ(other.status, 0) << other.err;
  nlohmann::json state = ParseState(other);
  EXPECT_EQ(state["printer"], "Office");
  EXPECT_EQ(SelectedChoice(FindControl(state, "Jog", "popup")), "None");
  const nlohmann::json& series = state["printSettings"]["QLSeries"];
  EXPECT_EQ(series["QLSeries"]["Jog"], "EndOfSet");
  EXPECT_EQ(series["Office"]["Jog"], "None");
}

TEST(HostSettings, RestoreKeepsStoredChoices) {
  ScratchDir scratch;
  std::string settings = scratch.file("settings.plist");
  ASSERT_EQ(RunHost({"--set", "ZRFoldType=TriFold", "--save", settings}).status, 0);

  HostRun run = RunHost({"--settings", settings, "--restore", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(SelectedChoice(FindControl(ParseState(run), "ZRFoldType", "popup")), "TriFold");
}

// A ticket from an older PPD, or edited by hand, holds a choice the PPD
// lacks: the panel shows the default, and the job must not carry it either.
TEST(HostSettings, JobLeavesOutAStoredChoiceThePPDLacks) {
  ScratchDir scratch;
  std::string settings = scratch.write("settings.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>QLSeries</key><dict><key>QLSeries</key><dict>
<key>Jog</key><string>NoSuchChoice</string><key>ZRFoldType</key><string>TriFold</string>
</dict></dict></dict></plist>
)");
  HostRun run = RunHost({"--settings", settings, "--options", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  nlohmann::json state = ParseState(run);
  EXPECT_FALSE(state["jobOptions"].contains("Jog")) << state["jobOptions"];
  EXPECT_EQ(state["jobOptions"]["ZRFoldType"], "TriFold");
  // One warning line; the panel's own log lines may follow.
  const std::string warning =
      "pdehost: warning: the job leaves out Jog=NoSuchChoice: the PPD's option Jog has no "
      "choice NoSuchChoice\n";
  EXPECT_EQ(run.err.rfind(warning, 0), 0u) << run.err;
  EXPECT_EQ(run.err.find("warning", warning.size()), std::string::npos) << run.err;
  EXPECT_EQ(state["printSettings"]["QLSeries"]["QLSeries"]["Jog"], "NoSuchChoice");
}

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The save runs into a file size limit smaller than the settings: the
// program says so and the settings saved before are as they were.
TEST(HostSettings, FailedSaveLeavesTheOldFileAsItWas) {
  ScratchDir scratch;
  std::string settings = scratch.file("settings.plist");
  ASSERT_EQ(RunHost({"--set", "Jog=EndOfJob", "--save", settings}).status, 0);
  std::string before = Contents(settings);
  ASSERT_GT(before.size(), 512u);

  HostRun run = RunHost({"--settings", settings, "--set", "Jog=EndOfSet", "--save", settings},
                        HostLimits{.fileSizeBytes = 512});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("cannot write settings file " + settings + ": File too large"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(Contents(settings), before);
  // The unfinished new file is gone.
  auto entries = std::filesystem::directory_iterator(scratch.file(""));
  EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);
}

// The new file is written beside the old one and renamed over it, yet it
// ends up with the mode the old one had, or a created file's mode.
TEST(HostSettings, SavedFileHasTheModeOfTheOneItReplaces) {
  namespace fs = std::filesystem;
  ScratchDir scratch;
  std::string settings = scratch.file("settings.plist");
  mode_t mask = umask(022);
  ASSERT_EQ(RunHost({"--save", settings}).status, 0);
  umask(mask);
  EXPECT_EQ(fs::status(settings).permissions(), static_cast<fs::perms>(0644));

  fs::permissions(settings, static_cast<fs::perms>(0640));
  ASSERT_EQ(RunHost({"--set", "Jog=EndOfJob", "--save", settings}).status, 0);
  EXPECT_EQ(fs::status(settings).permissions(), static_cast<fs::perms>(0640));
}

// Entries of other applications, which the dialog does not read, go back out
// as they came in.
TEST(HostSettings, OtherEntriesComeBackAsTheyWent) {
  ScratchDir scratch;
  const std::vector<std::string> entries = {
      "<key>Created</key><date>1900-01-01T00:00:00Z</date>",
      "<key>Touched</key><date>2026-12-25T20:00:00Z</date>",
      "<key>Serial</key><integer>18446744073709551615</integer>",
      "<key>Lowest</key><integer>-9223372036854775808</integer>", "<key>Scale</key><real>2</real>"};
  std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>OtherApp</key><dict>)";
  for (const std::string& entry : entries) text += entry;
  text += "</dict></dict></plist>\n";
  std::string in = scratch.write("in.plist", text), out = scratch.file("out.plist");

  HostRun run = RunHost({"--settings", in, "--set", "Jog=EndOfJob", "--save", out, "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::string saved = Contents(out);
  for (const std::string& entry : entries) {
    size_t split = entry.find("</key>") + 6;
    std::string key = entry.substr(0, split), value = entry.substr(split);
    EXPECT_NE(saved.find(key + "\n\t\t" + value + "\n"), std::string::npos) << entry << saved;
  }
  nlohmann::json state = ParseState(run);
  ASSERT_FALSE(state.is_discarded()) << run.out;
  const nlohmann::json& other = state["printSettings"]["OtherApp"];
  EXPECT_EQ(other["Created"], "1900-01-01T00:00:00Z");
  EXPECT_EQ(other["Serial"], 18446744073709551615u);
  EXPECT_EQ(other["Scale"], 2.0);
}

}  // namespace

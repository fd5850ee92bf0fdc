// The print settings kept in a file from run to run: the job ticket stored
// for a queue comes back in the next run.
#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace

// pdehost's General options: the flags, --set on the PPD's own General
// options with each refusal, the `general` and `conflicts` JSON, the text
// view, and no job whose options the PPD forbids together.
#include <gtest/gtest.h>

#include <map>

#include "support/HostRun.h"

namespace {

using nlohmann::json;

// Runs pdehost with flags and --set choices, then checks the exit status, the error text, the JSON
// state and the text view for the controls the host offers itself. GeneralControl finds such a
// control by its option name and Item finds a choice in it; both return JSON null when nothing
// matches. Options take effect in the order given, so an earlier choice can grey a later one, and
// the job's options and conflicts are looked at in runs with --options. Only the settings test
// hands choices from one run to the next, through a file.
json GeneralControl(const json& state, const std::string& option) {
  for (const json& control : state["general"]["controls"])
    if (control["option"] == option) return control;
  return json();
}

// Null for a missing choice makes the callers' comparisons fail, since null equals neither false
// nor a text.
json Item(const json& control, const std::string& choice) {
  for (const json& item : control["items"])
    if (item["choice"] == choice) return item;
  return json();
}

// Thick paper serves twice: it is the selected item of a General pop-up, and it greys a choice in
// a panel.
TEST(GeneralOptions, JSONDescribesTheControlsInThePanelsShape) {
  HostRun run = RunHost({FixturePPD("host-options.ppd"), "--json", "--set", "MediaType=Thick",
                         "--orientation", "landscape", "--copies", "2"});
  ASSERT_EQ(run.status, 0) << run.err;
  json state = ParseState(run);
  std::vector<std::string> options;
  for (const json& control : state["general"]["controls"]) options.push_back(control["option"]);
  // The comparison is exact and ordered, so adding or moving a General control means changing this
  // list.
  EXPECT_EQ(options, (std::vector<std::string>{
                         "copies", "Collate", "page-ranges", "orientation-requested", "number-up",
                         "number-up-layout", "PageSize", "InputSlot", "MediaType", "Duplex"}));
  // Copies is a text field, so its value is the string "2" and not a number.
  EXPECT_EQ(GeneralControl(state, "copies")["text"], "2");
  json orientation = GeneralControl(state, "orientation-requested");
  // "selected" is an index into "items". It is itself a JSON value and has to become an int before
  // it can index the array.
  EXPECT_EQ(orientation["items"][orientation["selected"].get<int>()]["choice"], "landscape");
  json media = GeneralControl(state, "MediaType");
  EXPECT_EQ(media["type"], "popup");
  EXPECT_EQ(media["title"], "Paper Type");
  EXPECT_EQ(media["items"][media["selected"].get<int>()]["choice"], "Thick");
  EXPECT_EQ(GeneralControl(state, "Collate")["type"], "checkbox");
  // The panels' Staple: Top Left is greyed by the host's Thick Paper.
  EXPECT_FALSE(ItemEnabled(FindControl(state, "ZRStapleLocation", "popup"), "TopLeft"));
  // The summary is keyed by the shown title and holds the shown text, not the PPD's keywords.
  EXPECT_EQ(state["general"]["summary"]["values"]["Paper Type"], "Thick Paper");
  EXPECT_FALSE(state.contains("conflicts"));  // no print step
}

// The greyed items of General carry their reasons, an installable option's
// marked as such, in the JSON and the text view.
TEST(GeneralOptions, GreyedItemsCarryTheirReasons) {
  // One run with two causes: the missing duplex unit greys Long-Edge Binding, and the Jog choice
  // greys collating off.
  HostRun run = RunHost({FixturePPD("host-options.ppd"), "--json", "--host-option",
                         "ZRDuplexUnit=False", "--set", "Jog=EndOfSet"});
  ASSERT_EQ(run.status, 0) << run.err;
  json state = ParseState(run);
  json longEdge = Item(GeneralControl(state, "Duplex"), "DuplexNoTumble");
  EXPECT_EQ(longEdge["enabled"], false);
  EXPECT_EQ(longEdge["reasons"], json::array({{{"option", "ZRDuplexUnit"},
                                               {"choice", "False"},
                                               {"optionText", "Duplex Unit"},
                                               {"choiceText", "Not Installed"},
                                               {"installable", true}}}));
  // "why" is the sentence made from the reasons, without the surrounding brackets of the text
  // view.
  json collateOff = Item(GeneralControl(state, "Collate"), "False");
  EXPECT_EQ(collateOff["why"], "not with Offset Output: After Each Set");

  // A5 forbids both two-sided choices, and each greyed item repeats its own reason. The padding
  // after the title is part of the expected text, so a change to the column width shows up here.
  HostRun text = RunHost({FixturePPD("host-options.ppd"), "--paper", "A5"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("  Two-Sided Printing:           [Off] | ~Long-Edge Binding~ (not with "
                          "Page Size: A5) | ~Short-Edge Binding~ (not with Page Size: A5)\n"),
            std::string::npos)
      << text.out;
  // General comes first, its summary before the panels'.
  EXPECT_LT(text.out.find("\nGeneral\n"), text.out.find("\nFinishing\n")) << text.out;
  EXPECT_NE(text.out.find("    Page Size: A5\n"), std::string::npos) << text.out;
}

// Each case pairs arguments with the start of the expected message; a null message marks a case
// that must be accepted. With InputSlot=Manual and then DuplexTumble, the first choice is taken
// and greys the second, so the refusal names the second. The last case goes the other way, from a
// panel's Staple choice to the host's paper type.
TEST(GeneralOptions, SetRefusesEachCaseWithExitTwo) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--set", "NoSuchOption=On"},
       "--set NoSuchOption=On refused: the PPD has no option NoSuchOption; the dialog shows Jog, "},
      {{"--set", "PageRegion=A4"},
       "--set PageRegion=A4 refused: the dialog does not show the option PageRegion\n"},
      {{"--set", "MediaType=Glossy"},
       "--set MediaType=Glossy refused: the option MediaType has no choice Glossy; its choices: "
       "Plain \"Plain Paper\", Thick \"Thick Paper\", Transparency \"Transparency\"\n"},
      {{"--set", "InputSlot=Manual", "--set", "Duplex=DuplexTumble"},
       "--set Duplex=DuplexTumble refused: the choice is greyed (not with Paper Source: Bypass "
       "Tray)\n"},
      {{"--copies", "0"}, "--copies 0 refused: copies run from 1 to 9999\n"},
      {{"--pages", "4-2"},
       "--pages 4-2 refused: give pages and ranges of pages in ascending order, such as "
       "1-3,7\n"},
      {{"--orientation", "sideways"},
       "--orientation sideways refused: the orientations are portrait, landscape, "
       "reverse-landscape, reverse-portrait\n"},
      {{"--number-up", "3"}, "--number-up 3 refused: the pages per sheet are 1, 2, 4, 6, 9, 16\n"},
      {{"--set", "Jog=EndOfSet", "--collate"}, nullptr},  // collated: no conflict
      {{"--set", "ZRStapleLocation=TopLeft", "--set", "MediaType=Thick"},
       "--set MediaType=Thick refused: the choice is greyed (not with Staple: Top Left)\n"},
  };
  for (const auto& [args, message] : cases) {
    std::vector<std::string> all = {FixturePPD("host-options.ppd")};
    all.insert(all.end(), args.begin(), args.end());
    HostRun run = RunHost(all);
    SCOPED_TRACE(::testing::PrintToString(args));
    // This has to come before the std::string built from message below, which must not be given a
    // null pointer.
    if (!message) {
      EXPECT_EQ(run.status, 0) << run.err;
      continue;
    }
    // EXPECT lets the loop go on, so one wrong message does not hide the cases after it.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(std::string("pdehost: ") + message), std::string::npos) << run.err;
    // A refused run reports on standard error alone, even if earlier options on the same line were
    // accepted.
    EXPECT_EQ(run.out, "");
  }
}

// The host's two-sided setting may disagree with the paper (set by the
// host, not chosen in a greyed item): the job is refused, unless the user
// insists, and then printed with a warning.
TEST(GeneralOptions, NoJobWithConflictingOptions) {
  // Both values come from host flags and not from --set, so the refusal of greyed choices does not
  // stop them. The conflict is found when --options asks for the job.
  const std::vector<std::string> conflicting = {"--paper", "A5", "--duplex", "long-edge",
                                                "--options"};
  HostRun refused = RunHost(conflicting);
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_NE(refused.err.find("pdehost: the job's options conflict: Page Size: A5 conflicts with "
                             "Two-Sided Printing: Long-Edge Binding (--allow-conflicts prints "
                             "all the same)\n"),
            std::string::npos)
      << refused.err;

  // The same arguments again, so the only differences are the permission to go on and the JSON
  // output.
  std::vector<std::string> allowed = conflicting;
  allowed.insert(allowed.end(), {"--allow-conflicts", "--json"});
  HostRun run = RunHost(allowed);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("pdehost: warning: the job's options conflict: Page Size: A5"),
            std::string::npos)
      << run.err;
  json state = ParseState(run);
  // One record for the pair, with the keywords, the shown texts and the finished sentence. The
  // comparison is exact, so a second record or a further key would fail.
  EXPECT_EQ(state["conflicts"], json::array({{{"option1", "PageSize"},
                                              {"choice1", "A5"},
                                              {"option2", "Duplex"},
                                              {"choice2", "DuplexNoTumble"},
                                              {"option1Text", "Page Size"},
                                              {"choice1Text", "A5"},
                                              {"option2Text", "Two-Sided Printing"},
                                              {"choice2Text", "Long-Edge Binding"},
                                              {"text",
                                               "Page Size: A5 conflicts with Two-Sided "
                                               "Printing: Long-Edge Binding"}}}));
  // The permitted job goes out with the conflicting setting unchanged; the host does not switch it
  // to one-sided.
  EXPECT_EQ(state["jobOptions"]["sides"], "two-sided-long-edge");

  HostRun clean = RunHost({"--paper", "A5", "--options", "--json"});
  ASSERT_EQ(clean.status, 0) << clean.err;
  // After a print step without conflicts the key is present with an empty array; without a print
  // step it is absent, as the first test checks.
  EXPECT_EQ(ParseState(clean)["conflicts"], json::array());
}

// The host's choices are kept in the print settings and constrain again
// when read back.
TEST(GeneralOptions, SettingsCarryTheChoicesFromRunToRun) {
  ScratchDir dir;
  const std::string file = dir.file("settings.plist");
  // Manual feed is stored because it has an effect that can be checked later: it greys
  // DuplexTumble.
  HostRun save = RunHost({"--set", "InputSlot=Manual", "--copies", "4", "--pages", "2",
                          "--number-up", "2", "--save", file});
  ASSERT_EQ(save.status, 0) << save.err;
  // This run makes no choices of its own, so everything checked below must come from the file.
  HostRun run = RunHost({"--settings", file, "--json", "--options"});
  ASSERT_EQ(run.status, 0) << run.err;
  json state = ParseState(run);
  json duplex = GeneralControl(state, "Duplex");
  // The stored paper source has to be applied before the items are judged; showing it as selected
  // would not be enough.
  EXPECT_EQ(Item(duplex, "DuplexTumble")["why"], "not with Paper Source: Bypass Tray");
  EXPECT_EQ(GeneralControl(state, "copies")["text"], "4");
  EXPECT_EQ(state["jobOptions"]["InputSlot"], "Manual");
  EXPECT_EQ(state["jobOptions"]["page-ranges"], "2");
  EXPECT_EQ(state["jobOptions"]["number-up"], "2");
}

// The General settings as CUPS options; the PPD's Collate as its own.
TEST(GeneralOptions, JobOptionsCarryTheGeneralSettings) {
  HostRun run = RunHost({"--options", "--json", "--copies", "3", "--collate", "--pages", "1-3,7",
                         "--orientation", "reverse-landscape", "--number-up", "4",
                         "--number-up-layout", "tblr", "--set", "InputSlot=Tray2"});
  ASSERT_EQ(run.status, 0) << run.err;
  json job = ParseState(run)["jobOptions"];
  // The names and values are those CUPS expects, not the flags' words: reverse-landscape becomes
  // 5, the IPP number for that orientation.
  const std::map<std::string, std::string> expected = {
      {"copies", "3"},          {"collate", "true"},
      {"page-ranges", "1-3,7"}, {"orientation-requested", "5"},
      {"number-up", "4"},       {"number-up-layout", "tblr"},
      {"InputSlot", "Tray2"},
  };
  for (const auto& [name, value] : expected) EXPECT_EQ(job[name], value) << name;
  // One-sided, as the PPD's default Duplex says, from the start.
  EXPECT_EQ(job["sides"], "one-sided");

  // This PPD has a Collate option of its own. The flag turns it on, the first --set off and the
  // second on again, so the last one decides.
  HostRun collated = RunHost({FixturePPD("host-options.ppd"), "--options", "--json", "--collate",
                              "--set", "Collate=False", "--set", "Collate=True"});
  ASSERT_EQ(collated.status, 0) << collated.err;
  json ppdJob = ParseState(collated)["jobOptions"];
  EXPECT_EQ(ppdJob["Collate"], "True");
  // The lower-case CUPS option must be absent here, so that collating is requested once, through
  // the PPD's option.
  EXPECT_FALSE(ppdJob.contains("collate"));
}

}  // namespace

// The printer's features in the host program: the JSON `features` by the
// PPD's groups with the control shape of General's options, the text view
// after the panels, --set reaching them, and the greying between features,
// panels and installable options with its reasons.
#include <gtest/gtest.h>

#include "support/HostRun.h"

namespace {

using nlohmann::json;

std::string FeaturesPPD() {
  return FixturePPD("features.ppd");
}

// The PPD goes first and --json last around the caller's arguments. The status check is an EXPECT
// because ASSERT cannot be used in a function that returns a value, so a failed run still goes on
// to ParseState.
json RunJSON(std::vector<std::string> args) {
  args.insert(args.begin(), FeaturesPPD());
  args.push_back("--json");
  HostRun run = RunHost(args);
  EXPECT_EQ(run.status, 0) << run.err;
  return ParseState(run);
}

// Searches the groups in order and returns the first control for the option, or a null JSON value
// when no group has it. The tests use that null to show that an option is not a feature.
json Feature(const json& state, const std::string& option) {
  for (const json& group : state["features"])
    for (const json& control : group["controls"])
      if (control.value("option", "") == option) return control;
  return nullptr;
}

// The control must be an object: value() throws on a null, so an Item() call around a Feature()
// that found nothing ends the test with an exception. A choice that is not among the items gives
// null instead.
json Item(const json& control, const std::string& choice) {
  for (const json& item : control.value("items", json::array()))
    if (item.value("choice", "") == choice) return item;
  return nullptr;
}

TEST(HostFeatures, JSONListsTheGroupsWithTheirControls) {
  json state = RunJSON({});
  std::vector<std::string> groups;
  // Each group becomes one string, name/text with "!" added for an installable group, so a single
  // comparison covers names, texts, flags and the order of the groups.
  for (const json& group : state["features"])
    groups.push_back(group["name"].get<std::string>() + "/" + group["text"].get<std::string>() +
                     (group["installable"].get<bool>() ? "!" : ""));
  EXPECT_EQ(groups, (std::vector<std::string>{"InstallableOptions/Installable Options!",
                                              "Finishing/Finishing", "Quality/Print Quality",
                                              "Inserts/Insert Sheets"}));

  json density = Feature(state, "ZRDensity");
  EXPECT_EQ(density["type"], "popup");
  EXPECT_EQ(density["identifier"], "ZRDensity");
  EXPECT_EQ(density["title"], "Density");
  EXPECT_EQ(SelectedChoice(density), "Normal");
  ASSERT_EQ(density["items"].size(), 3u);
  // The whole object is compared, so an item that can be chosen must carry no further keys, such
  // as the "why" and "reasons" of a greyed one.
  EXPECT_EQ(density["items"][2],
            json({{"choice", "Dark"}, {"text", "Dark"}, {"title", "Dark"}, {"enabled", true}}));

  // With nothing set, stapling is Off, and that is what greys the flat clinch.
  json flat = Item(Feature(state, "ZRStapleType"), "Flat");
  EXPECT_EQ(flat["enabled"], false);
  EXPECT_EQ(flat["why"], "not with Staple: Off");
  // The comparison is exact: a reason that comes from an ordinary option has no "installable" key,
  // while the one for the Back insert below, which comes from the inserter unit, has it set to
  // true.
  EXPECT_EQ(flat["reasons"], json::parse(R"([{"option": "ZRStapleLocation", "choice": "None",
      "optionText": "Staple", "choiceText": "Off"}])"));
  EXPECT_EQ(Item(Feature(state, "ZRInserts"), "Back")["reasons"][0]["installable"], true);

  json glossy = Feature(state, "ZRGlossy");
  // A checkbox reports its value as a boolean "state", yet still lists its choices as items, so
  // greying can be looked up by choice as for a popup.
  EXPECT_EQ(glossy["type"], "checkbox");
  EXPECT_EQ(glossy["title"], "Glossy Finish");
  EXPECT_EQ(glossy["state"], false);
  EXPECT_EQ(Item(glossy, "True")["enabled"], true);

  json inserter = Feature(state, "ZRInserter");
  EXPECT_EQ(inserter["installable"], true);
  EXPECT_EQ(SelectedChoice(inserter), "False");
  // Nothing that a panel or General shows is a feature.
  for (const char* claimed :
       {"Jog", "ZRStapleLocation", "ZRFoldType", "PageSize", "PageRegion", "InputSlot", "Duplex"})
    EXPECT_TRUE(Feature(state, claimed).is_null()) << claimed;
}

TEST(HostFeatures, TheTextViewListsThemAfterThePanels) {
  // Half Fold is set so that the listing has a feature greyed by a panel's option: Glossy Finish
  // shows ~On~ with the fold as its reason.
  HostRun run = RunHost({FeaturesPPD(), "--set", "ZRFoldType=HalfFold"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Square brackets mark the current choice and tildes a greyed one, followed by its reason. The
  // block is searched for as one string, so the order of groups and options, the column width and
  // the absence of other lines between them are all checked.
  const std::string features =
      "\nPrinter Features\n"
      "  Installable Options\n"
      "    Finisher Unit:              (set by the administrator) Installed\n"
      "    Inserter Unit:              (set by the administrator) Not Installed\n"
      "  Finishing\n"
      "    Staple Type:                [Standard] | ~Flat Clinch~ (not with Staple: Off)\n"
      "  Print Quality\n"
      "    Color Mode:                 [Color] | Grayscale\n"
      "    Glossy Finish:              [Off] | ~On~ (not with Fold: Half Fold)\n"
      "    Density:                    Light | [Normal] | Dark\n"
      "  Insert Sheets\n"
      "    Insert Sheets:              [None] | Front Cover | ~Back Cover~ (not with Inserter "
      "Unit: Not Installed)\n";
  size_t at = run.out.find(features);
  ASSERT_NE(at, std::string::npos) << run.out;
  // If the Image Layout heading were missing, find() would give npos, the largest value, and this
  // comparison would fail as well.
  EXPECT_GT(at, run.out.find("\nImage Layout\n"));
  // Image Layout has none of its options on this printer.
  EXPECT_NE(run.out.find("\nImage Layout\n  This printer has none of the Image Layout options.\n"),
            std::string::npos)
      << run.out;

  // This run sets no fold, so On appears here without tildes. With --keywords, each option and
  // choice has its PPD keyword in braces beside its text.
  HostRun keywords = RunHost({FeaturesPPD(), "--keywords"});
  ASSERT_EQ(keywords.status, 0) << keywords.err;
  for (const char* row :
       {"    Density:                    {ZRDensity} Light {Light} | [Normal {Normal}] | Dark "
        "{Dark}\n",
        "    Glossy Finish:              {ZRGlossy} [Off {False}] | On {True}\n",
        "    Inserter Unit:              (set by the administrator) {ZRInserter} Not Installed "
        "{False}\n"})
    EXPECT_NE(keywords.out.find(row), std::string::npos) << row << keywords.out;

  HostRun german = RunHost({FeaturesPPD(), "--lang", "de"});
  ASSERT_EQ(german.status, 0) << german.err;
  EXPECT_NE(
      german.out.find("\nDruckerfunktionen\n  Installierbare Optionen\n    Finisher-Einheit:"),
      std::string::npos)
      << german.out;
  EXPECT_NE(german.out.find("  Druckqualität\n    Farbmodus:"), std::string::npos) << german.out;
}

// Both ways between a feature and a panel's option, and from a feature to
// one of General's.
TEST(HostFeatures, FeaturesAndPanelsGreyEachOther) {
  // One conflict seen from both ends: here the feature is chosen and the panel's fold is greyed,
  // and in the next run the fold is chosen and the feature's On is greyed.
  json glossy = RunJSON({"--set", "ZRGlossy=True"});
  EXPECT_EQ(Feature(glossy, "ZRGlossy")["state"], true);
  json fold = FindControl(glossy, "ZRFoldType", "popup");
  EXPECT_FALSE(ItemEnabled(fold, "HalfFold"));
  EXPECT_EQ(Item(fold, "HalfFold")["why"], "not with Glossy Finish: On");

  json halfFold = RunJSON({"--set", "ZRFoldType=HalfFold"});
  json on = Item(Feature(halfFold, "ZRGlossy"), "True");
  EXPECT_EQ(on["enabled"], false);
  EXPECT_EQ(on["why"], "not with Fold: Half Fold");

  // Flat is greyed while the staple is Off; the staple position chosen in the same run removes
  // that reason, so the choice is accepted.
  json stapled = RunJSON({"--set", "ZRStapleLocation=TopLeft", "--set", "ZRStapleType=Flat"});
  EXPECT_EQ(SelectedChoice(Feature(stapled, "ZRStapleType")), "Flat");
}

TEST(HostFeatures, SetReachesThemAndTheJobCarriesThem) {
  HostRun run = RunHost({FeaturesPPD(), "--set", "ZRColorMode=Gray", "--set", "ZRInserts=Front",
                         "--options", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  json state = ParseState(run);
  EXPECT_EQ(state["jobOptions"]["ZRColorMode"], "Gray");
  EXPECT_EQ(state["jobOptions"]["ZRInserts"], "Front");
  EXPECT_EQ(SelectedChoice(Feature(state, "ZRColorMode")), "Gray");

  struct Refusal {
    const char* set;
    const char* says;
  };
  // Three different grounds for refusal: an installable option that is not the user's to set, a
  // choice the option does not have, and a choice that exists but is greyed in the current state.
  const Refusal refusals[] = {
      {"ZRInserter=True", "the print server's administrator sets the option ZRInserter"},
      {"ZRDensity=Custom",
       "the option ZRDensity has no choice Custom; its choices: Light "
       "\"Light\", Normal \"Normal\", Dark \"Dark\""},
      {"ZRInserts=Back", "the choice is greyed (not with Inserter Unit: Not Installed)"},
  };
  for (const Refusal& refusal : refusals) {
    HostRun refused = RunHost({FeaturesPPD(), "--set", refusal.set, "--options"});
    EXPECT_EQ(refused.status, 2) << refusal.set;
    EXPECT_EQ(refused.out, "");
    // Compared whole rather than searched, so the refusal must be the only thing written to the
    // error output.
    EXPECT_EQ(refused.err,
              std::string("pdehost: --set ") + refusal.set + " refused: " + refusal.says + "\n");
  }
}

// A feature's choice that the host relays past the greying meets the same
// guard as any other before a job goes out.
TEST(HostFeatures, TheConflictGuardCoversThem) {
  const std::string conflict =
      "the job's options conflict: Inserter Unit: Not Installed conflicts with Insert Sheets: Back "
      "Cover";
  // The same choice is refused by --set because it is greyed. Passed as --host-option it gets past
  // that check, and it is the conflict check on the job's options that stops it with status 2.
  HostRun refused = RunHost({FeaturesPPD(), "--host-option", "ZRInserts=Back", "--options"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "pdehost: " + conflict + " (--allow-conflicts prints all the same)\n");

  // With --allow-conflicts the same text becomes a warning, the run succeeds, and the conflicting
  // choice stays in the job's options.
  HostRun allowed = RunHost({FeaturesPPD(), "--host-option", "ZRInserts=Back", "--options",
                             "--allow-conflicts", "--json"});
  ASSERT_EQ(allowed.status, 0) << allowed.err;
  EXPECT_EQ(allowed.err, "pdehost: warning: " + conflict + "\n");
  json state = ParseState(allowed);
  EXPECT_EQ(state["jobOptions"]["ZRInserts"], "Back");
  // The conflict is also in the JSON, in the order of the message: the inserter unit first, the
  // insert sheets as option2.
  ASSERT_EQ(state["conflicts"].size(), 1u);
  EXPECT_EQ(state["conflicts"][0]["option2"], "ZRInserts");
}

// A feature's choice that the host relayed lives in the job ticket, which
// the print step copies into the job: the next dialog over the saved
// settings shows it as the job carries it.
TEST(HostFeatures, ARelayedChoiceIsShownAsTheJobCarriesIt) {
  ScratchDir scratch;
  const std::string settings = scratch.file("s.plist");
  HostRun saved = RunHost({FeaturesPPD(), "--host-option", "ZRInserts=Front", "--save", settings});
  ASSERT_EQ(saved.status, 0) << saved.err;
  // The second run gets only the settings file, not the --host-option, so Front can come only from
  // what the first run saved. Both the control and the job's options are checked because the two
  // must agree.
  json state = RunJSON({"--settings", settings, "--options"});
  EXPECT_EQ(SelectedChoice(Feature(state, "ZRInserts")), "Front");
  EXPECT_EQ(state["jobOptions"]["ZRInserts"], "Front");
}

}  // namespace

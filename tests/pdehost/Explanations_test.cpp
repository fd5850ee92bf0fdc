// Why the panels grey a choice or move one, as pdehost shows it: the reasons
// on disabled items and controls, the moved choices of the last action, and
// no disagreement between the host's reading and the panels' views.
#include <gtest/gtest.h>

#include "support/HostRun.h"

namespace {

using nlohmann::json;

// Runs the pdehost program with choices on its command line and checks the reasons it reports for
// greyed items and controls, and its record of moved choices. Each RunJSON or RunText call is a
// run of its own, so the JSON and text checks of a test come from two runs with the same
// arguments, and choices pass between runs only through a settings file. Item and FindControl pick
// parts out of the parsed state; Reason builds the expected objects, which are compared whole. The
// closing sweep applies the general rules to many argument lists.
std::string ExplainPPD() {
  return FixturePPD("explain.ppd");
}

// Takes the arguments by value, so --json lands on a copy and the caller can pass the same list to
// RunText. The checks are EXPECT because ASSERT needs a function returning void; after a failed
// run the caller still gets a value and goes on.
json RunJSON(std::vector<std::string> args) {
  args.push_back("--json");
  HostRun run = RunHost(args);
  EXPECT_EQ(run.status, 0) << run.err;
  json state = ParseState(run);
  // The JSON library marks text it could not parse, when told not to throw, as a discarded value;
  // the raw output is then printed to show why.
  EXPECT_FALSE(state.is_discarded()) << run.out;
  return state;
}

// Without --json the host prints its text view. The output is returned even when the status check
// fails, so a bad run shows up in the caller's text search as well.
std::string RunText(const std::vector<std::string>& args) {
  HostRun run = RunHost(args);
  EXPECT_EQ(run.status, 0) << run.err;
  return run.out;
}

// Gives a copy of the first item with this choice keyword, or JSON null. Null contains no key, so
// a check that an item has no reasons needs a keyword the control really offers. The pop-up must
// hold "items", because indexing a const JSON object does not add a missing key.
json Item(const json& popUp, const std::string& choice) {
  for (const json& item : popUp["items"])
    if (item["choice"] == choice) return item;
  return nullptr;
}

// Holds the keywords and the texts shown for them. Comparison is of whole objects, so a test
// expecting a further key, such as "installable" or "moved", must add it to the result.
json Reason(const std::string& option, const std::string& choice, const std::string& optionText,
            const std::string& choiceText) {
  return {{"option", option},
          {"choice", choice},
          {"optionText", optionText},
          {"choiceText", choiceText}};
}

// Every greyed item and control carries reasons, and nothing else does.
void ExpectReasonsExactlyOnGreyed(const json& state) {
  for (const json& panel : state["panels"]) {
    for (const json& control : panel["controls"]) {
      // The type is tested first, so "hidden" is not read on a label. Labels and hidden controls
      // are outside the rule.
      if (control["type"] == "label" || control["hidden"].get<bool>()) continue;
      // Comparing the two booleans checks both directions: a greyed control without reasons fails,
      // and so does an enabled one with them.
      EXPECT_EQ(control.contains("reasons"), !control["enabled"].get<bool>()) << control;
      // The key alone is not enough: an empty list would pass the comparison above yet explain
      // nothing.
      if (control.contains("reasons")) {
        EXPECT_FALSE(control["reasons"].empty()) << control;
      }
      // A control without items yields the empty array, so the loop does nothing. The value is a
      // temporary, which the range-based for keeps alive until the loop ends.
      for (const json& item : control.value("items", json::array())) {
        EXPECT_EQ(item.contains("reasons"), !item["enabled"].get<bool>()) << control;
        if (item.contains("reasons")) {
          EXPECT_FALSE(item["reasons"].empty()) << control;
        }
      }
    }
  }
}

// Two separate choices forbid Half Fold. Arrays compare in order, so the reasons must come as Jog,
// then ZRStapleLocation.
TEST(Explanations, ItemForbiddenByTwoRowsNamesBoth) {
  const std::vector<std::string> args = {ExplainPPD(), "--set", "Jog=EndOfJob", "--set",
                                         "ZRStapleLocation=TopLeft"};
  json state = RunJSON(args);
  json halfFold = Item(FindControl(state, "ZRFoldType", "popup"), "HalfFold");
  EXPECT_EQ(halfFold["reasons"],
            json::array({Reason("Jog", "EndOfJob", "Offset Output", "After Each Job"),
                         Reason("ZRStapleLocation", "TopLeft", "Staple", "Top Left")}));
  // Another item of the same pop-up stays without reasons, which shows that the constraints grey
  // one item and not the fold as a whole.
  EXPECT_FALSE(Item(FindControl(state, "ZRFoldType", "popup"), "TriFold").contains("reasons"));
  // The text view sets a greyed item between tildes and joins its reasons with a comma after a
  // single "not with".
  EXPECT_NE(
      RunText(args).find("~Half Fold~ (not with Offset Output: After Each Job, Staple: Top Left)"),
      std::string::npos);
}

// Here the control itself is disabled and carries the reason, while its items stay unmarked: the
// text shows Top Left and Top Right without tildes, and Off in brackets as the selected one.
TEST(Explanations, WholeOptionRowExplainsTheControl) {
  const std::vector<std::string> args = {ExplainPPD(), "--set", "Jog=EndOfSet"};
  json staple = FindControl(RunJSON(args), "ZRStapleLocation", "popup");
  EXPECT_FALSE(staple["enabled"].get<bool>());
  EXPECT_EQ(staple["reasons"],
            json::array({Reason("Jog", "EndOfSet", "Offset Output", "After Each Set")}));
  EXPECT_FALSE(Item(staple, "TopLeft").contains("reasons"));
  EXPECT_NE(RunText(args).find("(disabled: not with Offset Output: After Each Set) [Off] | Top "
                               "Left | Top Right\n"),
            std::string::npos);
}

// An uninstalled finisher leaves one usable output tray and forbids folding.
TEST(Explanations, InstallableOptionAndSingleUsableItem) {
  const std::vector<std::string> args = {ExplainPPD(), "--host-option", "ZRFinisher=False"};
  json state = RunJSON(args);
  json finisher = Reason("ZRFinisher", "False", "Finisher Unit", "Not Installed");
  // The host flags reasons that come from an installable option, and the exact comparison needs
  // the flag too.
  finisher["installable"] = true;

  json bin = FindControl(state, "OutputBin", "popup");
  // Two reasons, in this order: the kind entry, which names no option, says that only one item is
  // left, and the finisher says why. Finisher Tray 1 is greyed, so Standard alone remains.
  EXPECT_EQ(bin["reasons"], json::array({{{"kind", "single-choice"}}, finisher}));
  EXPECT_EQ(Item(bin, "FinisherTray1")["reasons"], json::array({finisher}));
  EXPECT_FALSE(Item(bin, "Standard").contains("reasons"));
  // Folding is forbidden outright by the missing finisher, so no single-choice entry precedes the
  // reason.
  EXPECT_EQ(FindControl(state, "ZRFoldType", "popup")["reasons"], json::array({finisher}));

  std::string text = RunText(args);
  // The text view gives the single-choice sentence at the control and leaves the finisher to the
  // greyed tray beside it.
  EXPECT_NE(text.find("(disabled: only one choice is available) [Standard Tray] | ~Finisher "
                      "Tray 1~ (not with Finisher Unit: Not Installed)"),
            std::string::npos)
      << text;
}

// The booklet is chosen in Image Layout; Finishing, shown afterwards, greys
// Top Right for it, and the Image Shift check box is greyed whole.
TEST(Explanations, ConstraintAcrossThePanels) {
  // Two-sided printing has to be on, since with Duplex off the booklet's On item is itself greyed,
  // as the next test checks.
  json state = RunJSON({ExplainPPD(), "--duplex", "long-edge", "--set", "ZRBooklet=True"});
  json booklet = Reason("ZRBooklet", "True", "Booklet", "On");
  EXPECT_EQ(Item(FindControl(state, "ZRStapleLocation", "popup"), "TopRight")["reasons"],
            json::array({booklet}));
  // A check box has its reasons on the control, where the pop-up above has them on the item.
  EXPECT_EQ(FindControl(state, "ZRImageShift", "checkbox")["reasons"], json::array({booklet}));
  EXPECT_EQ(state["moves"], json::array());
}

// Duplex as the first option: the host's two-sided setting, unless the job
// ticket holds a Duplex choice of its own.
TEST(Explanations, DuplexAsFirstOption) {
  // With Duplex off, On is forbidden and only Off is left, so the item names Duplex and the
  // control starts with the single-choice reason.
  json booklet = FindControl(RunJSON({ExplainPPD(), "--duplex", "none"}), "ZRBooklet", "popup");
  EXPECT_EQ(Item(booklet, "True")["reasons"],
            json::array({Reason("Duplex", "None", "Two-Sided Printing", "Off")}));
  EXPECT_EQ(booklet["reasons"][0], json({{"kind", "single-choice"}}));

  // The first list turns two-sided printing on by the host's setting. The second sets the host to
  // none but puts DuplexNoTumble in the job ticket, and On must still be usable.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{ExplainPPD(), "--duplex", "long-edge"},
        std::vector<std::string>{ExplainPPD(), "--duplex", "none", "--host-option",
                                 "Duplex=DuplexNoTumble"}}) {
    json state = RunJSON(args);
    EXPECT_TRUE(ItemEnabled(FindControl(state, "ZRBooklet", "popup"), "True"));
    EXPECT_EQ(state["mismatches"], json::array());
  }
}

TEST(Explanations, MovedStoredChoiceNamesWhatForbidsTheOldChoice) {
  ScratchDir dir;
  // Stores Half Fold while nothing forbids it. The next run reads the file and then sets
  // Jog=EndOfJob, which forbids the stored fold and so moves it to None.
  RunJSON({ExplainPPD(), "--set", "ZRFoldType=HalfFold", "--save", dir.file("stored.plist")});
  const std::vector<std::string> args = {ExplainPPD(), "--settings", dir.file("stored.plist"),
                                         "--set", "Jog=EndOfJob"};
  json state = RunJSON(args);
  // ASSERT stops the test here if the count is wrong, because the first element is read next.
  ASSERT_EQ(state["moves"].size(), 1u) << state["moves"];
  const json& move = state["moves"][0];
  EXPECT_EQ(move["option"], "ZRFoldType");
  EXPECT_EQ(move["from"], "HalfFold");
  EXPECT_EQ(move["to"], "None");
  EXPECT_EQ(move["reasons"],
            json::array({Reason("Jog", "EndOfJob", "Offset Output", "After Each Job")}));
  // The newlines at both ends tie the match to a complete line. The keyword None is shown under
  // its PPD text, Off.
  EXPECT_NE(
      RunText(args).find("\nFold: Half Fold -> Off (Half Fold is not available with Offset Output: "
                         "After Each Job)\n"),
      std::string::npos);

  // The last action counts: a later choice that moves nothing has no moves.
  json later = RunJSON({ExplainPPD(), "--settings", dir.file("stored.plist"), "--set",
                        "Jog=EndOfJob", "--set", "ZRStapleLocation=TopRight"});
  EXPECT_EQ(later["moves"], json::array());
}

// Stored choices that conflict already are moved when the dialog opens.
TEST(Explanations, OpeningTheDialogMovesAConflictingStoredChoice) {
  ScratchDir dir;
  // Written by hand because setting Jog over a stored Half Fold moves the fold, so a saved run
  // would not hold this pair. The inner key, explain, is the name the host shows for this
  // fixture's printer.
  std::string settings = dir.write("stored.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>QLSeries</key><dict><key>explain</key><dict>
<key>Jog</key><string>EndOfJob</string><key>ZRFoldType</key><string>HalfFold</string>
</dict></dict></dict></plist>
)");
  json state = RunJSON({ExplainPPD(), "--settings", settings});
  // No --set is given, so opening the dialog is the last action and the move belongs to it.
  ASSERT_EQ(state["moves"].size(), 1u) << state["moves"];
  EXPECT_EQ(state["moves"][0]["from"], "HalfFold");
  EXPECT_EQ(state["moves"][0]["reasons"][0]["option"], "Jog");
}

// Within one update Finishing greys 4 Holes by the Punch choice it read,
// Top, and a later row of the same update (booklet: no punching) moves Punch
// off Top: the reason is that Top, said to have changed since.
TEST(Explanations, ItemGreyedByAChoiceTheSameUpdateMoved) {
  // Both binding edges allow the booklet, and both must end with the same reason.
  for (const char* duplex : {"long-edge", "short-edge"}) {
    // No PPD path is given, so this runs on the sample. The order matters: Punch must stand at Top
    // before the booklet moves it.
    const std::vector<std::string> args = {"--duplex",       duplex,  "--set",
                                           "ZRPunchSet=Top", "--set", "ZRBooklet=True"};
    json state = RunJSON(args);
    json punchTop = Reason("ZRPunchSet", "Top", "Punch", "Top Edge");
    // Marks a reason whose choice no longer holds. Without it the exact comparison would expect
    // Top to be still selected.
    punchTop["moved"] = true;
    EXPECT_EQ(Item(FindControl(state, "ZRPunchHoles", "popup"), "4Holes")["reasons"],
              json::array({punchTop}));
    EXPECT_EQ(state["mismatches"], json::array());
    std::string text = RunText(args);
    EXPECT_NE(text.find("~4 Holes~ (not with Punch: Top Edge, which was then changed)"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Mismatch"), std::string::npos) << text;
  }
}

// A PPD option the host relays may be moved by the panels at once: that is
// a move from the relayed choice, with what forbids it.
TEST(Explanations, RelayedChoiceThatThePanelsMoved) {
  // The finisher is removed first, so the relayed Half Fold is already forbidden when the panels
  // get it.
  const std::vector<std::string> args = {ExplainPPD(), "--host-option", "ZRFinisher=False",
                                         "--host-option", "ZRFoldType=HalfFold"};
  json state = RunJSON(args);
  json finisher = Reason("ZRFinisher", "False", "Finisher Unit", "Not Installed");
  finisher["installable"] = true;
  ASSERT_EQ(state["moves"].size(), 1u) << state["moves"];
  EXPECT_EQ(state["moves"][0]["option"], "ZRFoldType");
  EXPECT_EQ(state["moves"][0]["from"], "HalfFold");
  EXPECT_EQ(state["moves"][0]["to"], "None");
  EXPECT_EQ(state["moves"][0]["reasons"], json::array({finisher}));
  // Top Left was greyed while the fold still read Half Fold. The fold then went to None, so this
  // reason also carries the moved flag.
  json halfFold = Reason("ZRFoldType", "HalfFold", "Fold", "Half Fold");
  halfFold["moved"] = true;
  EXPECT_EQ(Item(FindControl(state, "ZRStapleLocation", "popup"), "TopLeft")["reasons"],
            json::array({halfFold}));
  EXPECT_EQ(state["mismatches"], json::array());
  EXPECT_NE(RunText(args).find("\nFold: Half Fold -> Off (Half Fold is not available with "
                               "Finisher Unit: Not Installed)\n"),
            std::string::npos);

  // A relayed choice the panels keep is no move.
  EXPECT_EQ(RunJSON({ExplainPPD(), "--host-option", "ZRFoldType=HalfFold"})["moves"],
            json::array());
}

TEST(Explanations, GermanTextsFromThePPDAndTheHost) {
  ScratchDir dir;
  // The file is saved by a run without --lang and read by a German one: it works across languages
  // because the choices go by keyword.
  RunJSON({ExplainPPD(), "--set", "ZRFoldType=HalfFold", "--save", dir.file("stored.plist")});
  const std::vector<std::string> args = {
      ExplainPPD(), "--lang",      "de", "--settings", dir.file("stored.plist"),
      "--set",      "Jog=EndOfJob"};
  json state = RunJSON(args);
  // Only the two shown texts change with the language; the option and choice keywords stay as in
  // the PPD.
  EXPECT_EQ(Item(FindControl(state, "ZRFoldType", "popup"), "HalfFold")["reasons"],
            json::array({Reason("Jog", "EndOfJob", "Versetzte Ausgabe", "Nach jedem Auftrag")}));
  std::string text = RunText(args);
  EXPECT_NE(text.find("~Mittenfalz~ (nicht mit Versetzte Ausgabe: Nach jedem Auftrag)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Falzen: Mittenfalz -> Aus (Mittenfalz ist nicht möglich mit Versetzte "
                      "Ausgabe: Nach jedem Auftrag)"),
            std::string::npos)
      << text;
  // The host's own words too.
  for (const char* words :
       {"\nDrucker: explain\n", "\nZeichen: [gewählt]", "\n  Zusammenfassung:\n"})
    EXPECT_NE(text.find(words), std::string::npos) << words << "\n" << text;
  // Finding the German heading does not rule out that the English one is printed as well, hence
  // this check.
  EXPECT_EQ(text.find("Summary"), std::string::npos) << text;
  // This run, on the sample, brings up the two remaining phrases: a control greyed whole by the
  // booklet, and an item greyed by a Punch choice that was changed afterwards.
  std::string moved = RunText({"--lang", "de", "--duplex", "long-edge", "--set", "ZRPunchSet=Top",
                               "--set", "ZRBooklet=True"});
  for (const char* words : {"(gesperrt: nicht mit Broschüre: Ein) [Aus]",
                            "~4 Löcher~ (nicht mit Lochung: Obere Kante, danach geändert)"})
    EXPECT_NE(moved.find(words), std::string::npos) << words << "\n" << moved;
  json single = RunJSON({ExplainPPD(), "--lang", "de", "--duplex", "none"});
  // "why" holds the reason as a sentence, in the language of the run.
  EXPECT_EQ(FindControl(single, "ZRBooklet", "popup")["why"], "nur eine Auswahl ist möglich");
}

// The host's reading agrees with what the panels show, on the sample and the
// fixture, over actions that grey and move in both panels.
TEST(Explanations, NoMismatchOnTheSampleAndTheFixture) {
  ScratchDir dir;
  // Stores fold, tray and punch choices while the finisher is installed. Two cases below open the
  // file, one of them with the finisher removed.
  RunJSON({"--set", "ZRFoldType=TriFold", "--set", "OutputBin=FinisherTray1", "--set",
           "ZRPunchSet=Left", "--save", dir.file("sample.plist")});
  // Each list is a complete command line apart from --json, which RunJSON adds. Lists that name no
  // PPD run on the sample; the empty one is the plain dialog.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--duplex", "none"},
      {"--duplex", "short-edge", "--set", "ZRBooklet=True"},
      {"--duplex", "long-edge", "--set", "ZRBooklet=True", "--set", "ZRStapleLocation=DualLeft"},
      {"--set", "ZRStapleLocation=TopLeft", "--set", "ZRPunchSet=Left"},
      {"--set", "OutputFaceup=True"},
      {"--set", "Jog=EndOfSet", "--set", "ZRPunchSet=Top"},
      {"--set", "Resolution=1200dpi"},
      {"--set", "ZRImageShift=True"},
      {"--host-option", "ZRFinisher=False", "--host-option", "ZRPunchUnit=False"},
      {"--host-option", "ZRDuplexUnit=False", "--paper", "A5", "--duplex", "long-edge"},
      {"--settings", dir.file("sample.plist"), "--host-option", "ZRFinisher=False"},
      {"--settings", dir.file("sample.plist"), "--set", "ZRSmoothing=Enhanced", "--restore"},
      {"--no-printer", "--duplex", "none"},
      {ExplainPPD()},
      {ExplainPPD(), "--set", "Jog=EndOfJob", "--set", "ZRStapleLocation=TopLeft"},
      {ExplainPPD(), "--set", "Jog=EndOfSet", "--host-option", "ZRFinisher=False"},
      {ExplainPPD(), "--duplex", "none", "--set", "ZRImageShift=True"},
      {ExplainPPD(), "--duplex", "long-edge", "--set", "ZRBooklet=True", "--lang", "de"},
      {FixturePPD("cst-selection.ppd"), "--set", "Jog=EndOfJob"},
      {FixturePPD("cst-selection.ppd"), "--set", "Jog=EndOfSet"},
      {FixturePPD("jog-lower-case.ppd"), "--set", "OutputFaceup=True"},
      {FixturePPD("jog-lower-case.ppd"), "--set", "Jog=EndOfSet"},
      {FixturePPD("imageshift-true-first.ppd"), "--duplex", "long-edge", "--set", "ZRBooklet=True"},
      {"--duplex", "short-edge", "--set", "ZRPunchSet=Top", "--set", "ZRBooklet=True"},
      {"--duplex", "long-edge", "--set", "ZRPunchSet=Top", "--set", "ZRBooklet=True"},
      {ExplainPPD(), "--host-option", "ZRFinisher=False", "--host-option", "ZRFoldType=HalfFold"},
  };
  for (const std::vector<std::string>& args : cases) {
    json state = RunJSON(args);
    // RunJSON has already reported output that did not parse. Skipping it keeps the indexing below
    // from throwing, so the remaining cases still run.
    if (!state.is_object()) continue;
    EXPECT_EQ(state["mismatches"], json::array()) << ::testing::PrintToString(args);
    ExpectReasonsExactlyOnGreyed(state);
    // Whatever moved a choice, the record must name at least one thing that forbids the old one.
    for (const json& move : state["moves"]) EXPECT_FALSE(move["reasons"].empty()) << move;
  }
}

}  // namespace

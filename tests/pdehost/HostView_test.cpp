// What the host program shows: the JSON state and the text view of both
// panels, constraints after a choice, host-side changes, and the job's
// options after the print step.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "host/print/cups_ppd.h"
#include "support/HostRun.h"

namespace {

using nlohmann::json;

// The order counts: JSONDescribesBothPanels compares this list with the panel's
// supportedPPDOptionKeys as a JSON array, so the same keys in another order would fail.
const std::vector<std::string> kFinishingKeys = {"Jog",          "ZRStapleLocation", "ZRPunchSet",
                                                 "ZRPunchHoles", "ZRFoldType",       "OutputBin",
                                                 "OutputFaceup"};
const std::vector<std::string> kImageLayoutKeys = {
    "ZRBooklet", "ZRImageShift", "Resolution", "ZRSmoothing", "ZRTonerSave", "ZRPrintPosition"};

// The checks are EXPECT because GoogleTest's ASSERT can only stand in a function that returns
// void. After a failed run the calling test therefore goes on with whatever was parsed, and its
// later failures follow from the first.
json RunJSON(const std::vector<std::string>& args) {
  std::vector<std::string> all = args;
  all.push_back("--json");
  HostRun run = RunHost(all);
  EXPECT_EQ(run.status, 0) << run.err;
  json state = ParseState(run);
  EXPECT_FALSE(state.is_discarded()) << run.out;
  return state;
}

// Gives the first control with this outlet, or a JSON null when there is none. Reading "enabled"
// of that null as a bool throws, so a renamed outlet fails the test rather than passing for a
// disabled control.
json ControlByOutlet(const json& panel, const std::string& outlet) {
  for (const json& control : panel["controls"])
    if (control.value("outlet", "") == outlet) return control;
  return nullptr;
}

TEST(HostView, JSONDescribesBothPanels) {
  json state = RunJSON({});
  EXPECT_EQ(state["ppd"], SamplePPD());
  EXPECT_EQ(state["printer"], "QLSeries");
  // The job's options belong to the output only when the run has --options.
  EXPECT_FALSE(state.contains("jobOptions"));
  // Fatal, since the loop below indexes panels 0 and 1.
  ASSERT_EQ(state["panels"].size(), 2u);

  const std::set<std::string> types = {"popup", "checkbox", "label", "edittext", "radio", "image"};
  // Both arrays run parallel to state["panels"]: index 0 is Finishing, index 1 is Image Layout.
  const std::vector<std::string>* keys[] = {&kFinishingKeys, &kImageLayoutKeys};
  const char* kinds[] = {".print.pde.QLSeries.Finishing", ".print.pde.QLSeries.ImageLayout"};
  for (size_t p = 0; p < 2; ++p) {
    const json& panel = state["panels"][p];
    std::string kind = panel["kind"];
    EXPECT_TRUE(kind.ends_with(kinds[p])) << kind;
    EXPECT_TRUE(panel["name"].is_string());
    EXPECT_GT(panel["view"]["width"].get<double>(), 0);
    EXPECT_GT(panel["view"]["height"].get<double>(), 0);
    EXPECT_EQ(panel["supportedPPDOptionKeys"], json(*keys[p]));
    // The summary has one entry per option key, in its order and in its values alike: seven for
    // Finishing, six for Image Layout.
    EXPECT_EQ(panel["summary"]["order"].size(), keys[p]->size());
    EXPECT_EQ(panel["summary"]["values"].size(), keys[p]->size());

    for (const json& control : panel["controls"]) {
      std::string type = control["type"];
      EXPECT_TRUE(types.count(type)) << type;
      for (const char* field : {"x", "y", "width", "height"})
        EXPECT_TRUE(control["frame"][field].is_number()) << control;
      EXPECT_TRUE(control["hidden"].is_boolean());
      EXPECT_TRUE(control["enabled"].is_boolean());
      if (type == "popup") {
        // The value is an index into "items", so a pop-up that shows no selection fails here.
        EXPECT_GE(control["selected"].get<int>(), 0) << control;
        for (const json& item : control["items"]) {
          EXPECT_TRUE(item["title"].is_string());
          EXPECT_TRUE(item["choice"].is_string());
          EXPECT_TRUE(item["enabled"].is_boolean());
        }
      } else if (type == "label") {
        EXPECT_TRUE(control["text"].is_string());
        // One-sided by the PPD's default: a booklet, which needs two sides,
        // is the one label greyed.
        EXPECT_EQ(control["color"], control["text"] == "Booklet:" ? "gray" : "black") << control;
      } else if (type == "checkbox") {
        EXPECT_EQ(control["state"], 0);
        EXPECT_TRUE(control["title"].is_string());
      }
    }
    // Looks from the keys to the controls, which the loop above cannot do: a key whose control is
    // missing would go unnoticed there. ZRImageShift alone is a checkbox; even ZRBooklet, with its
    // True and False, is a pop-up.
    for (const std::string& key : *keys[p])
      EXPECT_FALSE(FindControl(state, key, key == "ZRImageShift" ? "checkbox" : "popup").is_null())
          << key;
  }
  // The PPD defaults, in the controls and in the job ticket.
  EXPECT_EQ(SelectedChoice(FindControl(state, "Resolution", "popup")), "600dpi");
  // The outer QLSeries is the model's dictionary, the inner one the queue's ticket, which here has
  // the same name. A queue named Office would have its ticket at ["QLSeries"]["Office"].
  EXPECT_EQ(state["printSettings"]["QLSeries"]["QLSeries"]["ZRPunchHoles"], "2Holes");
}

// A booklet is chosen in Image Layout; the Finishing panel, shown afterwards,
// disables the corner staples by its own view update.
TEST(HostView, ChoiceInOnePanelDisablesItemsOfTheOther) {
  // The run without a booklet is the control: it shows that the corner staple is available until
  // the booklet rules it out.
  json before = RunJSON({});
  EXPECT_TRUE(ItemEnabled(FindControl(before, "ZRStapleLocation", "popup"), "TopLeft"));

  json state = RunJSON({"--duplex", "long-edge", "--set", "ZRBooklet=True"});
  json staple = FindControl(state, "ZRStapleLocation", "popup");
  EXPECT_FALSE(ItemEnabled(staple, "TopLeft"));
  // The constraint greys single items and not the whole pop-up: two staples along the left edge
  // still go with a booklet, as does the centred position below.
  EXPECT_TRUE(ItemEnabled(staple, "DualLeft"));
  json position = FindControl(state, "ZRPrintPosition", "popup");
  EXPECT_FALSE(ItemEnabled(position, "TopLeft"));
  EXPECT_TRUE(ItemEnabled(position, "Center"));
  EXPECT_EQ(SelectedChoice(FindControl(state, "ZRBooklet", "popup")), "True");
}

TEST(HostView, HostOptionDisablesControlAndGreysItsLabel) {
  // ZRPunchUnit is in neither key list, so no panel has a control for it; only the host can change
  // it.
  json state = RunJSON({"--host-option", "ZRPunchUnit=False"});
  const json& finishing = state["panels"][0];
  EXPECT_FALSE(ControlByOutlet(finishing, "zrPunchSetPopUp")["enabled"].get<bool>());
  EXPECT_EQ(ControlByOutlet(finishing, "zrPunchSetStaticText")["color"], "gray");
  // An unrelated control must stay as it was, or a panel that disabled everything would pass.
  EXPECT_TRUE(ControlByOutlet(finishing, "jogPopUp")["enabled"].get<bool>());
  EXPECT_EQ(ControlByOutlet(finishing, "jogStaticText")["color"], "black");
}

TEST(HostView, PrintStepGivesTheJobOptions) {
  json state = RunJSON({"--options", "--set", "Jog=EndOfJob", "--set", "ZRImageShift=True",
                        "--paper", "A4", "--duplex", "short-edge"});
  const json& options = state["jobOptions"];
  EXPECT_EQ(options["Jog"], "EndOfJob");
  EXPECT_EQ(options["ZRImageShift"], "True");
  EXPECT_EQ(options["ZRFoldType"], "None");  // a default travels too
  // Only two of these thirteen options were set; the others must come from the defaults.
  for (const auto* keys : {&kFinishingKeys, &kImageLayoutKeys})
    for (const std::string& key : *keys) EXPECT_TRUE(options.contains(key)) << key;
  // Paper and two-sided printing are the host's own settings and in neither key list, yet they
  // join the panels' options in the job.
  EXPECT_EQ(options["PageSize"], "A4");
  EXPECT_EQ(options["sides"], "two-sided-short-edge");
  EXPECT_EQ(state["printSettings"]["com.apple.print.PrintSettings.PMDuplexing"], 3);
  // The print step copied the ticket to the top level of the print settings.
  EXPECT_EQ(state["printSettings"]["Jog"], "EndOfJob");
}

TEST(HostView, HostOptionTravelsWithTheJobUntilTheHostClearsIt) {
  json set = RunJSON({"--options", "--host-option", "Duplex=DuplexTumble"});
  EXPECT_EQ(set["jobOptions"]["Duplex"], "DuplexTumble");

  // Host options apply in the order given: the first sets Duplex and the second, with nothing
  // after the equals sign, removes it. The key must then be gone, not left with an empty value.
  json cleared =
      RunJSON({"--options", "--host-option", "Duplex=DuplexTumble", "--host-option", "Duplex="});
  EXPECT_FALSE(cleared["jobOptions"].contains("Duplex"));
  EXPECT_FALSE(cleared["printSettings"]["QLSeries"]["QLSeries"].contains("Duplex"));
}

TEST(HostView, TextViewShowsRowsSummaryAndJobOptions) {
  // The texts compared below are English, hence --lang en. The two-sided setting makes the booklet
  // available.
  HostRun run =
      RunHost({"--lang", "en", "--duplex", "long-edge", "--set", "ZRBooklet=True", "--options"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string& text = run.out;
  // With a newline on both sides only a whole line matches, not the same word inside a row.
  size_t finishing = text.find("\nFinishing\n");
  size_t imageLayout = text.find("\nImage Layout\n");
  ASSERT_NE(finishing, std::string::npos) << text;
  ASSERT_NE(imageLayout, std::string::npos) << text;
  EXPECT_LT(finishing, imageLayout);
  // Label and value on one row, the selected item and disabled items marked.
  EXPECT_NE(text.find("Offset Output:                [Off] | After Each Job"), std::string::npos)
      << text;
  EXPECT_NE(text.find("~Top Left~"), std::string::npos) << text;
  EXPECT_NE(text.find("Booklet:                      Off | [On]"), std::string::npos) << text;
  EXPECT_NE(text.find("  Summary:\n    Offset Output: Off\n"), std::string::npos) << text;
  // The space at the end shows that more options follow Jog, the first key of the first panel.
  EXPECT_NE(text.find("Job options: -o Jog=None "), std::string::npos) << text;
  EXPECT_NE(text.find(" -o ZRBooklet=True "), std::string::npos) << text;
}

// The line of the text view that starts with `start`, or "".
std::string LineStartingWith(const std::string& text, const std::string& start) {
  // The result has no newline. As the callers pass a text that is not empty, "" can only mean that
  // no line was found.
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with(start)) return line;
  return "";
}

TEST(HostView, TextViewKeepsOneValueColumnForLongLabels) {
  // The German Face-Up label is the longest of both panels.
  HostRun run = RunHost({"--lang", "de"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::string faceUp = LineStartingWith(run.out, "  Ausgabe Schriftseite oben:");
  std::string jog = LineStartingWith(run.out, "  Versetzte Ausgabe:");
  std::string resolution = LineStartingWith(run.out, "  Auflösung:");
  ASSERT_FALSE(faceUp.empty() || jog.empty() || resolution.empty()) << run.out;
  // The longest label sets the column, so its own value tells where the others must start. The
  // offset counts bytes, which equal columns here because this label is plain ASCII.
  size_t column = faceUp.find("[Aus (Schriftseite unten)]");
  ASSERT_NE(column, std::string::npos) << faceUp;
  EXPECT_EQ(jog.find("[Aus]"), column) << run.out;
  // One column for both panels; "ö" takes two bytes.
  EXPECT_EQ(resolution.find("300 dpi"), column + 1) << run.out;
}

TEST(HostView, KeywordsShowWhatSetTakes) {
  HostRun run =
      RunHost({"--lang", "en", "--keywords", "--duplex", "long-edge", "--set", "ZRBooklet=True"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("  {keyword} for --set KEY=CHOICE\n"), std::string::npos) << run.out;
  // The option's keyword stands before the items and a choice's keyword after its title, inside
  // the selection brackets. "[Off {None}]" thus reads as --set Jog=None.
  EXPECT_NE(run.out.find("  Offset Output:                {Jog} [Off {None}] | After Each Job "
                         "{EndOfJob} | After Each Set {EndOfSet}\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("~Top Left {TopLeft}~"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("{ZRImageShift} [ ] Image Shift {True|False}"), std::string::npos)
      << run.out;
  // Without the flag the view has no keywords.
  HostRun plain = RunHost({"--lang", "en"});
  EXPECT_EQ(plain.out.find('{'), std::string::npos) << plain.out;
}

TEST(HostView, LanguageLocalizesThePPDTexts) {
  json english = RunJSON({"--lang", "en"});
  json german = RunJSON({"--lang", "de"});
  EXPECT_EQ(FindControl(english, "Jog", "popup")["items"][0]["title"], "Off");
  // *de.Jog None/Aus in the sample PPD.
  EXPECT_EQ(FindControl(german, "Jog", "popup")["items"][0]["title"], "Aus");
  // Only the title is translated. The choice keeps the PPD's keyword, so --set and the job's
  // options do not depend on the language.
  EXPECT_EQ(FindControl(german, "Jog", "popup")["items"][0]["choice"], "None");
}

TEST(HostView, CompressedPPDOpensLikeThePlainOne) {
  ScratchDir scratch;
  std::string compressed = scratch.file("QLSeries.ppd.gz");
  {
    // Mode "r" reads plain and gzip files alike, while "w9" writes gzip at the highest compression
    // level.
    cups_file_t* in = cupsFileOpen(SamplePPD().c_str(), "r");
    cups_file_t* out = cupsFileOpen(compressed.c_str(), "w9");
    ASSERT_TRUE(in && out);
    char buffer[4096];
    ssize_t bytes;
    while ((bytes = cupsFileRead(in, buffer, sizeof(buffer))) > 0)
      cupsFileWrite(out, buffer, static_cast<size_t>(bytes));
    // Closing the output writes what is still buffered and ends the gzip stream, so it has to
    // happen before the program opens the file.
    cupsFileClose(in);
    cupsFileClose(out);
  }
  json plain = RunJSON({});
  json gz = RunJSON({compressed});
  EXPECT_EQ(gz["printer"], "QLSeries");
  // Compares the panels whole: frames, items, selections and summaries.
  EXPECT_EQ(gz["panels"], plain["panels"]);
}

TEST(HostView, WithoutPrinterThereIsNoJobTicket) {
  json state = RunJSON({"--no-printer", "--set", "Jog=EndOfJob", "--options"});
  EXPECT_TRUE(state["printer"].is_null());
  EXPECT_EQ(state["panels"].size(), 2u);
  // No queue, no model dictionary: nothing is stored and nothing copied.
  const json& series = state["printSettings"].value("QLSeries", json::object());
  // Accepts both a missing dictionary, for which value() gives an empty object, and one that is
  // there but empty.
  EXPECT_TRUE(series.empty()) << series;
  // The choice was given with --set and the print step ran, yet without a ticket it does not reach
  // the job.
  EXPECT_FALSE(state["jobOptions"].contains("Jog"));
}

TEST(HostView, RepeatedSystemLogLinesAreShownOnceWithTheirCount) {
  // Without a current printer every ticket access of the core is logged.
  HostRun run = RunHost({"--no-printer"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.err);
  std::vector<std::string> seen;
  for (std::string line; std::getline(lines, line);) seen.push_back(line);
  const std::string expected[] = {"pdehost: system log: PDECoreGetModelDictionary error3 (",
                                  "pdehost: system log: PDECoreGetModelDictionary ERR ("};
  // Exactly two lines: anything else on stderr fails, and the loop can index `expected` by the
  // same i.
  ASSERT_EQ(seen.size(), std::size(expected)) << run.err;
  for (size_t i = 0; i < seen.size(); ++i) {
    // rfind from position 0 can match only at the start of the line. The count itself is left
    // open; just its closing words are checked.
    EXPECT_EQ(seen[i].rfind(expected[i], 0), 0u) << seen[i];
    EXPECT_TRUE(seen[i].ends_with(" times)")) << seen[i];
  }
}

}  // namespace

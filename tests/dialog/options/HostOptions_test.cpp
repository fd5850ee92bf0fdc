// The host's own options on the dialog library with the real panels and
// libcups: which items libcups greys and why, --set on them with each
// refusal, and the conflicts of a job's options.
#include <gtest/gtest.h>

#include "dialog/explain/ExplanationText.h"
#include "dialog/opening/UserActions.h"
#include "dialog/options/HostControl.h"
#include "dialog/options/JobConflicts.h"
#include "dialog/options/ShownOptions.h"

namespace {

std::string Fixture(const std::string& name) {
  return std::string(PDE_FIXTURE_DIR) + "/ppd/" + name;
}

struct OpenDialog {
  explicit OpenDialog(const std::string& name = "host-options.ppd") {
    PPDHandle ppd;
    EXPECT_TRUE(OpenDialogPPD(Fixture(name), "", &ppd).ok()) << name;
    dialog = std::make_unique<PrintDialog>(std::move(ppd), PMHostCreatePrintSettings(), "host");
    EXPECT_TRUE(dialog->LoadPanels(PDE_PLUGIN_DIR).ok());
  }
  HostControl Control(const std::string& keyword) {
    ppd_option_t* option = ppdFindOption(dialog->ppd(), keyword.c_str());
    EXPECT_NE(option, nullptr) << keyword;
    return DescribeHostControls(*dialog, {option}).front();
  }
  std::unique_ptr<PrintDialog> dialog;
};

// One action each, as the front ends' command lines give them.
DialogActions Paper(const std::string& pageSize) {
  DialogActions actions;
  actions.paper = pageSize;
  return actions;
}
DialogActions TwoSided(const std::string& word) {
  DialogActions actions;
  actions.duplex = word;
  return actions;
}
DialogActions Sets(std::vector<KeyChoice> sets) {
  DialogActions actions;
  actions.sets = std::move(sets);
  return actions;
}
DialogActions HostOption(const std::string& key, const std::string& choice) {
  DialogActions actions;
  actions.hostOptions = {{key, choice}};
  return actions;
}

std::string Marked(ppd_file_t* ppd, const char* keyword) {
  const ppd_choice_t* choice = ppdFindMarkedChoice(ppd, keyword);
  return choice ? choice->choice : "";
}

TEST(HostOptions, GeneralShowsThePPDsOwnOptionsInTheTabsOrder) {
  OpenDialog open;
  std::vector<std::string> keywords;
  for (const ppd_option_t* option : GeneralOptions(open.dialog->ppd()))
    keywords.push_back(option->keyword);
  EXPECT_EQ(keywords,
            (std::vector<std::string>{"PageSize", "InputSlot", "MediaType", "Duplex", "Collate"}));
  HostControl collate = open.Control("Collate");
  EXPECT_EQ(collate.kind, HostControl::Kind::kCheckBox);
  EXPECT_EQ(collate.current, "True");
  HostControl media = open.Control("MediaType");
  EXPECT_EQ(media.kind, HostControl::Kind::kPopUp);
  EXPECT_EQ(media.text, "Paper Type");
  ASSERT_EQ(media.items.size(), 3u);
  EXPECT_EQ(media.items[1].text, "Thick Paper");
  for (const HostItem& item : media.items) EXPECT_TRUE(item.enabled) << item.choice;
}

struct GreyCase {
  const char* what;
  DialogActions actions;
  const char* option;  // the host's option
  const char* choice;  // its greyed item
  const char* why;     // the reasons' sentence
  bool installable;
};

// Each host item that libcups greys, by a host option, a panel option and
// an installable option, with both options' texts.
TEST(HostOptions, GreysTheItemsThatConflictWithTheCurrentChoices) {
  const GreyCase cases[] = {
      {"paper size against two-sided", Paper("A5"), "Duplex", "DuplexNoTumble",
       "not with Page Size: A5", false},
      {"two-sided against paper size", TwoSided("short-edge"), "PageSize", "A5",
       "not with Two-Sided Printing: Short-Edge Binding", false},
      {"paper source against two-sided", Sets({{"InputSlot", "Manual"}}), "Duplex", "DuplexTumble",
       "not with Paper Source: Bypass Tray", false},
      {"paper type against a whole option", Sets({{"MediaType", "Transparency"}}), "Duplex",
       "DuplexNoTumble", "not with Paper Type: Transparency", false},
      {"paper type against paper source", Sets({{"MediaType", "Transparency"}}), "InputSlot",
       "Tray2", "not with Paper Type: Transparency", false},
      {"a panel's choice against paper type", Sets({{"ZRStapleLocation", "TopLeft"}}), "MediaType",
       "Thick", "not with Staple: Top Left", false},
      {"a panel's choice against collation", Sets({{"Jog", "EndOfSet"}}), "Collate", "False",
       "not with Offset Output: After Each Set", false},
      {"an installable option against two-sided", HostOption("ZRDuplexUnit", "False"), "Duplex",
       "DuplexNoTumble", "not with Duplex Unit: Not Installed", true},
  };
  for (const GreyCase& test : cases) {
    SCOPED_TRACE(test.what);
    OpenDialog open;
    ASSERT_TRUE(ApplyActions(*open.dialog, test.actions).ok());
    HostControl control = open.Control(test.option);
    const HostItem* item = FindHostItem(control, test.choice);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->enabled);
    EXPECT_EQ(ReasonsSentence(item->reasons), test.why);
    ASSERT_EQ(item->reasons.size(), 1u);
    EXPECT_EQ(item->reasons[0].installable, test.installable);
    // Only the conflicting items are greyed.
    EXPECT_TRUE(control.items[0].enabled);
  }
}

// A conflict elsewhere (a settings file, another program's choices) greys
// nothing that has no part in it, and is no reason for what it does grey.
TEST(HostOptions, AConflictElsewhereIsNoReason) {
  OpenDialog open;
  PrintDialog& dialog = *open.dialog;
  SetHostChoice(dialog, ppdFindOption(dialog.ppd(), "PageSize"), "A5");
  SetHostChoice(dialog, ppdFindOption(dialog.ppd(), "Duplex"), "DuplexNoTumble");
  HostControl media = open.Control("MediaType");
  EXPECT_TRUE(FindHostItem(media, "Thick")->enabled);
  const HostItem* transparency = FindHostItem(media, "Transparency");
  EXPECT_FALSE(transparency->enabled);
  EXPECT_EQ(ReasonsSentence(transparency->reasons),
            "not with Two-Sided Printing: Long-Edge Binding");
}

// Asking libcups marks the PPD for a moment; the host's marks are back after.
TEST(HostOptions, DescribingLeavesTheHostsMarksAsTheyWere) {
  OpenDialog open;
  DialogActions actions = Sets({{"InputSlot", "Manual"}});
  actions.paper = "A4";
  ASSERT_TRUE(ApplyActions(*open.dialog, actions).ok());
  ppd_file_t* ppd = open.dialog->ppd();
  ASSERT_EQ(Marked(ppd, "PageSize"), "A4");
  auto allMarks = [ppd] {
    std::vector<std::string> marks;
    for (int g = 0; g < ppd->num_groups; ++g)
      for (int o = 0; o < ppd->groups[g].num_options; ++o)
        marks.push_back(std::string(ppd->groups[g].options[o].keyword) + "=" +
                        Marked(ppd, ppd->groups[g].options[o].keyword));
    return marks;
  };
  const std::vector<std::string> before = allMarks();
  DescribeHostControls(*open.dialog, HostShownOptions(*open.dialog));
  FindJobConflicts(ppd,
                   {{"PageSize", "A5"}, {"InputSlot", "Tray2"}, {"sides", "two-sided-long-edge"}});
  EXPECT_EQ(allMarks(), before);
  EXPECT_EQ(Marked(ppd, "PageSize"), "A4");
  EXPECT_EQ(Marked(ppd, "InputSlot"), "Manual");
}

// A choice goes where the option lives: the paper in the page format, two-
// sided in the host's setting, the others in the print settings and the PPD.
TEST(HostOptions, SetChoosesWhereTheOptionLives) {
  OpenDialog open;
  PrintDialog& dialog = *open.dialog;
  ASSERT_TRUE(
      ApplyActions(dialog,
                   Sets({{"PageSize", "A4"}, {"Duplex", "DuplexTumble"}, {"MediaType", "Thick"}}))
          .ok());
  EXPECT_EQ(open.Control("PageSize").current, "A4");
  SInt32 mode = 0;
  ASSERT_TRUE(GetHostDuplexMode(dialog.settings(), &mode));
  EXPECT_EQ(mode, SInt32(kPMDuplexTumble));
  CFTypeRef value = nullptr;
  ASSERT_EQ(PMPrintSettingsGetValue(dialog.settings(), CFSTR("MediaType"), &value), noErr);
  EXPECT_EQ(CFStringGetUTF8(static_cast<CFStringRef>(value)), "Thick");
  EXPECT_EQ(Marked(dialog.ppd(), "MediaType"), "Thick");
  EXPECT_EQ(open.Control("MediaType").current, "Thick");
  // The panels heard of it: their corner staple is now greyed.
  EXPECT_FALSE(ChooseInControl(dialog, {"ZRStapleLocation", "TopLeft"}).ok());
}

TEST(HostOptions, SetRefusesEachCaseSayingWhich) {
  struct Case {
    std::vector<KeyChoice> sets;
    const char* message;
  } cases[] = {
      {{{"NoSuchOption", "On"}},
       "--set NoSuchOption=On refused: the PPD has no option NoSuchOption; the dialog shows Jog,"},
      // PageRegion follows PageSize: no control shows it.
      {{{"PageRegion", "A4"}},
       "--set PageRegion=A4 refused: the dialog does not show the option PageRegion"},
      {{{"InputSlot", "Tray9"}},
       "--set InputSlot=Tray9 refused: the option InputSlot has no choice Tray9; its choices: "
       "Tray1 \"Tray 1\", Tray2 \"Tray 2\", Manual \"Bypass Tray\""},
      {{{"PageSize", "A5"}, {"Duplex", "DuplexNoTumble"}},
       "--set Duplex=DuplexNoTumble refused: the choice is greyed (not with Page Size: A5)"},
  };
  for (const Case& test : cases) {
    OpenDialog open;
    DialogStatus status = ApplyActions(*open.dialog, Sets(test.sets));
    EXPECT_EQ(status.exit, DialogExit::kRefused);
    EXPECT_EQ(status.message.rfind(test.message, 0), 0u) << status.message;
  }
}

TEST(HostOptions, FindsEachConflictingPairOfAJobOnce) {
  OpenDialog open;
  ppd_file_t* ppd = open.dialog->ppd();
  EXPECT_TRUE(FindJobConflicts(ppd, {{"PageSize", "A5"}, {"sides", "one-sided"}}).empty());

  // "sides" is marked as libcups marks it, as the Duplex choice.
  std::vector<JobConflict> conflicts =
      FindJobConflicts(ppd, {{"PageSize", "A5"}, {"sides", "two-sided-long-edge"}});
  ASSERT_EQ(conflicts.size(), 1u) << ConflictsSentence(conflicts);
  const JobConflict& conflict = conflicts[0];
  EXPECT_EQ(conflict.option1 + "=" + conflict.choice1, "PageSize=A5");
  EXPECT_EQ(conflict.option2 + "=" + conflict.choice2, "Duplex=DuplexNoTumble");
  EXPECT_EQ(ConflictSentence(conflict),
            "Page Size: A5 conflicts with Two-Sided Printing: Long-Edge Binding");

  // What the panels' single pass can leave: three options in two rows.
  conflicts = FindJobConflicts(ppd, {{"ZRBooklet", "True"},
                                     {"ZRImageShift", "True"},
                                     {"ZRFoldType", "TriFold"},
                                     {"sides", "two-sided-long-edge"}});
  EXPECT_EQ(
      ConflictsSentence(conflicts),
      "Fold: Tri-Fold conflicts with Booklet: On; Booklet: On conflicts with Image Shift: On");
}

}  // namespace

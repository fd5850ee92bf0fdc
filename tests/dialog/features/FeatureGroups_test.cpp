// Which of a PPD's options the dialog shows as the printer's features: those
// that neither a panel nor the General tab claims, by the PPD's groups.
#include <gtest/gtest.h>

#include "dialog/features/FeatureGroups.h"
#include "dialog/options/ShownOptions.h"

namespace {

std::string Fixture(const std::string& name) {
  return std::string(PDE_FIXTURE_DIR) + "/ppd/" + name;
}

std::unique_ptr<PrintDialog> OpenWithPanels(const std::string& path) {
  PPDHandle ppd;
  EXPECT_TRUE(OpenDialogPPD(path, "", &ppd).ok()) << path;
  auto dialog = std::make_unique<PrintDialog>(std::move(ppd), PMHostCreatePrintSettings(), "q");
  EXPECT_TRUE(dialog->LoadPanels(PDE_PLUGIN_DIR).ok());
  return dialog;
}

// Each group as "Name/Text: KEY KEY", installable ones marked with "!".
std::vector<std::string> Outline(const std::vector<FeatureGroup>& groups) {
  std::vector<std::string> lines;
  for (const FeatureGroup& group : groups) {
    std::string line = (group.installable ? "!" : "") + group.name + "/" + group.text + ":";
    for (const ppd_option_t* option : group.options) line += std::string(" ") + option->keyword;
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Keywords(const std::vector<ppd_option_t*>& options) {
  std::vector<std::string> keywords;
  for (const ppd_option_t* option : options) keywords.push_back(option->keyword);
  return keywords;
}

TEST(FeatureGroups, LeaveOutWhatPanelsAndGeneralShowAndEmptyGroups) {
  struct Case {
    const char* ppd;
    std::vector<std::string> outline;
  };
  const Case cases[] = {
      // General's group holds only General's options and PageRegion;
      // Finishing keeps the one option that the Finishing panel does not
      // show.
      {"features.ppd",
       {"!InstallableOptions/Installable Options: ZRFinisher ZRInserter",
        "Finishing/Finishing: ZRStapleType",
        "Quality/Print Quality: ZRColorMode ZRGlossy ZRDensity",
        "Inserts/Insert Sheets: ZRInserts"}},
      // The panels find `jog` as Jog, as CUPS finds options.
      {"jog-lower-case.ppd",
       {"!InstallableOptions/Installable Options: ZRFinisher ZRPunchUnit ZRDuplexUnit"}},
      // Without the panels' options the Finishing panel claims nothing of
      // the PPD, and there is nothing else to show.
      {"finishing-none.ppd", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ppd);
    std::unique_ptr<PrintDialog> dialog = OpenWithPanels(Fixture(c.ppd));
    EXPECT_EQ(Outline(FindFeatureGroups(*dialog)), c.outline);
  }
}

TEST(FeatureGroups, ThePanelsClaimTheirSupportedKeysOnly) {
  std::unique_ptr<PrintDialog> dialog = OpenWithPanels(Fixture("features.ppd"));
  ClaimedOptions claimed = FindClaimedOptions(*dialog);
  EXPECT_EQ(claimed.panelKeys, (std::vector<std::string>{"Jog", "ZRStapleLocation", "ZRFoldType"}));
  EXPECT_EQ(Keywords(claimed.general),
            (std::vector<std::string>{"PageSize", "InputSlot", "Duplex"}));
  ppd_file_t* ppd = dialog->ppd();
  EXPECT_TRUE(IsClaimedOption(claimed, ppdFindOption(ppd, "ZRFoldType")));
  EXPECT_TRUE(IsClaimedOption(claimed, ppdFindOption(ppd, "PageRegion")));
  EXPECT_FALSE(IsClaimedOption(claimed, ppdFindOption(ppd, "ZRStapleType")));
  // Without the panels the Finishing options are the printer's features.
  EXPECT_FALSE(IsClaimedOption({{}, claimed.general}, ppdFindOption(ppd, "Jog")));
}

// The host shows General's options and then the features the user chooses
// in; the installable options are only shown.
TEST(FeatureGroups, TheChoosableFeaturesAreShownByTheHostAfterGeneral) {
  std::unique_ptr<PrintDialog> dialog = OpenWithPanels(Fixture("features.ppd"));
  EXPECT_EQ(Keywords(ChoosableFeatureOptions(*dialog)),
            (std::vector<std::string>{"ZRStapleType", "ZRColorMode", "ZRGlossy", "ZRDensity",
                                      "ZRInserts"}));
  EXPECT_EQ(Keywords(HostShownOptions(*dialog)),
            (std::vector<std::string>{"PageSize", "InputSlot", "Duplex", "ZRStapleType",
                                      "ZRColorMode", "ZRGlossy", "ZRDensity", "ZRInserts"}));
}

}  // namespace

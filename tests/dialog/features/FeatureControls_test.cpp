// The printer's features as controls, under the same greying as General's
// options: libcups's conflicts with the panels' choices, the installable
// options and the other features, both ways between a feature and a panel
// option; and a choice in them reaches the job.
#include <gtest/gtest.h>

#include <algorithm>

#include "dialog/explain/ExplanationText.h"
#include "dialog/explain/Explanations.h"
#include "dialog/features/FeatureGroups.h"
#include "dialog/job/PrintJob.h"
#include "dialog/opening/UserActions.h"
#include "dialog/options/HostControl.h"
#include "host/appkit/NSPopUpButton.h"

namespace {

class FeatureControls : public testing::Test {
 protected:
  void SetUp() override {
    PPDHandle ppd;
    ASSERT_TRUE(OpenDialogPPD(std::string(PDE_FIXTURE_DIR) + "/ppd/features.ppd", "", &ppd).ok());
    dialog_ = std::make_unique<PrintDialog>(std::move(ppd), PMHostCreatePrintSettings(), "q");
    ASSERT_TRUE(dialog_->LoadPanels(PDE_PLUGIN_DIR).ok());
  }

  HostControl Control(const char* keyword) {
    return DescribeHostControls(*dialog_, {ppdFindOption(dialog_->ppd(), keyword)}).front();
  }

  // "not with ..." for a greyed item, "" for a usable one.
  std::string Why(const char* keyword, const char* choice) {
    HostControl control = Control(keyword);
    const HostItem* item = FindHostItem(control, choice);
    EXPECT_NE(item, nullptr) << keyword << "=" << choice;
    if (!item) return "(none)";
    EXPECT_EQ(item->enabled, item->reasons.empty());
    return ReasonsSentence(item->reasons);
  }

  void Set(const char* key, const char* choice) {
    DialogStatus status = ChooseInControl(*dialog_, {key, choice});
    ASSERT_TRUE(status.ok()) << status.message;
  }

  std::unique_ptr<PrintDialog> dialog_;
};

TEST_F(FeatureControls, PopUpsAndCheckBoxesOfTheFixedChoices) {
  HostControl density = Control("ZRDensity");
  EXPECT_EQ(density.kind, HostControl::Kind::kPopUp);
  EXPECT_EQ(density.text, "Density");
  EXPECT_EQ(density.current, "Normal");
  // The custom form that *CustomZRDensity adds is not offered.
  std::vector<std::string> choices;
  for (const HostItem& item : density.items) choices.push_back(item.choice + "/" + item.text);
  EXPECT_EQ(choices, (std::vector<std::string>{"Light/Light", "Normal/Normal", "Dark/Dark"}));
  EXPECT_EQ(Control("ZRGlossy").kind, HostControl::Kind::kCheckBox);
  // A PickMany option is a pop-up of its choices.
  EXPECT_EQ(Control("ZRInserts").kind, HostControl::Kind::kPopUp);
  EXPECT_TRUE(Control("ZRInserter").installable);
}

TEST_F(FeatureControls, GreyedItemsNameWhatForbidsThem) {
  // A panel's choice greys a feature item.
  EXPECT_EQ(Why("ZRStapleType", "Flat"), "not with Staple: Off");
  // An installable option's setting greys one, and is flagged as such.
  EXPECT_EQ(Why("ZRInserts", "Back"), "not with Inserter Unit: Not Installed");
  EXPECT_TRUE(FindHostItem(Control("ZRInserts"), "Back")->reasons.front().installable);
  EXPECT_EQ(Why("ZRGlossy", "True"), "");

  Set("ZRStapleLocation", "TopLeft");
  EXPECT_EQ(Why("ZRStapleType", "Flat"), "");
  Set("ZRFoldType", "HalfFold");
  EXPECT_EQ(Why("ZRGlossy", "True"), "not with Fold: Half Fold");

  // A feature's choice greys one of General's options, and back.
  Set("ZRColorMode", "Gray");
  HostControl slot =
      DescribeHostControls(*dialog_, {ppdFindOption(dialog_->ppd(), "InputSlot")}).front();
  EXPECT_EQ(ReasonsSentence(FindHostItem(slot, "Manual")->reasons),
            "not with Color Mode: Grayscale");
  Set("ZRColorMode", "Color");
  Set("InputSlot", "Manual");
  EXPECT_EQ(Why("ZRColorMode", "Gray"), "not with Paper Source: Manual Feed");
}

TEST_F(FeatureControls, AFeatureChoiceGreysAPanelItemAsThePanelsSeeIt) {
  Set("ZRGlossy", "True");
  DialogPanel& finishing = dialog_->panels()[0];
  finishing.panel->willShow();
  ControlExplanation fold;
  for (const ControlExplanation& control :
       DialogExplainer(dialog_->ppd()).Explain(*dialog_, finishing).controls)
    if (control.option == "ZRFoldType") fold = control;
  auto halfFold =
      std::find_if(fold.items.begin(), fold.items.end(),
                   [](const ItemExplanation& item) { return item.choice == "HalfFold"; });
  ASSERT_NE(halfFold, fold.items.end());
  EXPECT_EQ(ReasonsSentence(halfFold->reasons()), "not with Glossy Finish: On");
  // In the panel's own pop-up Half Fold was the only other choice, so the
  // panel disables the whole control.
  DialogStatus refused = ChooseInControl(*dialog_, {"ZRFoldType", "HalfFold"});
  EXPECT_EQ(refused.message, "--set ZRFoldType=HalfFold refused: the control is disabled");
}

TEST_F(FeatureControls, SetReachesTheFeaturesButNotTheAdministratorsOptions) {
  struct Refusal {
    KeyChoice choice;
    const char* says;
  };
  const Refusal refusals[] = {
      {{"ZRFinisher", "False"}, "the print server's administrator sets the option ZRFinisher"},
      {{"ZRDensity", "Custom"}, "has no choice Custom"},
      {{"ZRInserts", "Back"}, "the choice is greyed (not with Inserter Unit: Not Installed)"},
      {{"PageRegion", "Letter"}, "the dialog does not show the option PageRegion"},
  };
  for (const Refusal& refusal : refusals) {
    DialogStatus status = ChooseInControl(*dialog_, refusal.choice);
    EXPECT_EQ(status.exit, DialogExit::kRefused) << refusal.choice.key;
    EXPECT_NE(status.message.find(refusal.says), std::string::npos) << status.message;
  }

  Set("ZRDensity", "Dark");
  Set("zrinserts", "Front");
  EXPECT_EQ(Control("ZRDensity").current, "Dark");
  RunPrintStep(*dialog_);
  JobOptions job = CollectJobOptions(*dialog_);
  ASSERT_NE(FindCupsOption(job, "ZRDensity"), nullptr);
  EXPECT_EQ(FindCupsOption(job, "ZRDensity")->second, "Dark");
  ASSERT_NE(FindCupsOption(job, "ZRInserts"), nullptr);
  EXPECT_EQ(FindCupsOption(job, "ZRInserts")->second, "Front");
}

}  // namespace

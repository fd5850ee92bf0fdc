// The Image Layout plug-in, with its check box, and the job ticket it shares
// with the Finishing plug-in.
#include <gtest/gtest.h>

#include "support/PanelHarness.h"

namespace {

// Loads both plug-ins, because the later tests put a panel of each on one host to check the ticket
// and the constraints they share.
class ImageLayoutPanel : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { NSBundle::setCurrentLanguage(CFSTR("en")); }
  void SetUp() override {
    factory_ = LoadPanelFactory("ImageLayoutPDE");
    finishing_ = LoadPanelFactory("FinishingPDE");
    ASSERT_TRUE(factory_ && finishing_);
  }
  // The view's bottom edge in its parent, measured upwards. The outlet has to exist, as the view
  // found is used at once.
  static double Y(PDEPanel* panel, const char* outlet) {
    return ViewForOutlet(panel, outlet)->frame().origin.y;
  }
  Owned<PDEPlugIn*> factory_;
  Owned<PDEPlugIn*> finishing_;
};

// A check box goes through the same ticket as a pop-up: off and on are stored as the keywords
// False and True, while the summary shows the title "On".
TEST_F(ImageLayoutPanel, TheCheckBoxCarriesTheBooleanOption) {
  DialogHost host(SamplePPD());
  Owned<PDEPanel*> panel = host.makePanel(factory_);
  ASSERT_TRUE(panel);
  NSButton* checkBox = CheckBoxFor(panel, "ZRImageShift");
  ASSERT_NE(checkBox, nullptr);
  EXPECT_EQ(Utf8(checkBox->title()), "Image Shift");
  EXPECT_EQ(host.ticket("ZRImageShift"), "False");
  ASSERT_TRUE(checkBox->click());
  EXPECT_EQ(host.ticket("ZRImageShift"), "True");
  Owned<CFDictionaryRef> summary = panel->summaryInfo();
  EXPECT_EQ(Utf8(CFDictionaryGetValue(summary, CFSTR("Image Shift"))), "On");
  // The mixed state stands for neither choice, so the option drops out of the summary, just as a
  // pop-up without a selection does.
  checkBox->setState(NSMixedState);
  summary = panel->summaryInfo();
  EXPECT_FALSE(CFDictionaryContainsKey(summary, CFSTR("Image Shift")));
}

// The check box stands for the choices "True" and "False" by keyword, so a
// PPD that lists True first shows, stores and prints what was chosen.
TEST_F(ImageLayoutPanel, TheCheckBoxFollowsTheChoiceKeywordsInEitherOrder) {
  // The same steps run over both orders. With True listed first, a box that took its state as a
  // choice index would show the default False as on and store the opposite of a click.
  for (const std::string& ppd : {SamplePPD(), PanelFixture("imageshift-true-first.ppd")}) {
    SCOPED_TRACE(ppd);
    DialogHost host(ppd);
    Owned<PDEPanel*> panel = host.makePanel(factory_);
    ASSERT_TRUE(panel);
    NSButton* checkBox = CheckBoxFor(panel, "ZRImageShift");
    ASSERT_NE(checkBox, nullptr);
    EXPECT_EQ(checkBox->state(), NSOffState);  // the default, False
    ASSERT_TRUE(checkBox->click());
    EXPECT_EQ(host.ticket("ZRImageShift"), "True");
    EXPECT_EQ(checkBox->state(), NSOnState);
    Owned<CFDictionaryRef> summary = panel->summaryInfo();
    EXPECT_EQ(Utf8(CFDictionaryGetValue(summary, CFSTR("Image Shift"))), "On");
    // The mark in the PPD has to agree with the ticket, because constraints are judged by what is
    // marked.
    EXPECT_STREQ(ppdFindMarkedChoice(host.ppd(), "ZRImageShift")->choice, "True");
    // Runs before the constraint comes into play, so the job gets the True that the user chose.
    EXPECT_TRUE(panel->shouldPrint());
    EXPECT_EQ(host.root("ZRImageShift"), "True");

    // Booklet forbids Image Shift: the box turns off and False is stored.
    panel->PPDOptionKeyValueDidChange(CFSTR("ZRBooklet"), CFSTR("True"));
    EXPECT_EQ(checkBox->state(), NSOffState);
    EXPECT_FALSE(checkBox->isEnabled());
    EXPECT_EQ(host.ticket("ZRImageShift"), "False");
  }
}

// An option with True but no False is no Boolean pair: the box stands for
// its choices by index, off for the first (Off) and on for the second, so
// an untick is stored as the option's Off.
TEST_F(ImageLayoutPanel, ACheckBoxWithTrueButNoFalseStandsForItsChoicesByIndex) {
  DialogHost host(PanelFixture("imageshift-off-true.ppd"));
  Owned<PDEPanel*> panel = host.makePanel(factory_);
  ASSERT_TRUE(panel);
  NSButton* checkBox = CheckBoxFor(panel, "ZRImageShift");
  ASSERT_NE(checkBox, nullptr);
  EXPECT_EQ(checkBox->state(), NSOffState);
  EXPECT_EQ(host.ticket("ZRImageShift"), "Off");
  // Two clicks go through both choices: the box starts at index 0 (Off), the first click stores
  // index 1 (True), the second returns to index 0. The keyword written then is Off, not False,
  // which this option does not have.
  ASSERT_TRUE(checkBox->click());
  EXPECT_EQ(host.ticket("ZRImageShift"), "True");
  ASSERT_TRUE(checkBox->click());
  EXPECT_EQ(checkBox->state(), NSOffState);
  EXPECT_EQ(host.ticket("ZRImageShift"), "Off");
  EXPECT_TRUE(panel->shouldPrint());
  EXPECT_EQ(host.root("ZRImageShift"), "Off");
}

// Hides one row at a time and checks where the others land. The check box row is not spaced like
// the pop-up rows, so the result depends on which row is missing.
TEST_F(ImageLayoutPanel, MissingRowsGiveTheCompactedPositions) {
  struct Case {
    const char* ppd;
    const char* hiddenOutlet;
    std::vector<std::pair<const char*, double>> fromTop;  // outlet, h - y
  };
  // Designed distances are 44 for Booklet, 70 for the check box and 106 for Resolution. Without
  // Booklet the rows below keep their y, so 70 and 106 return. Without the check box, Booklet goes
  // from 44 to 76, keeping its place under the lowered top, and Resolution follows one row of 32
  // later at 108, not at its designed 106.
  const Case cases[] = {
      {"imagelayout-no-booklet.ppd",
       "zrBookletPopUp",
       {{"imageShiftCheckBox", 70},
        {"resolutionPopUp", 106},
        {"resolutionStaticText", 100},
        {"zrSmoothingPopUp", 138},
        {"zrTonerSavePopUp", 170},
        {"zrPrintPositionPopUp", 202}}},
      {"imagelayout-no-imageshift.ppd",
       "imageShiftCheckBox",
       {{"zrBookletPopUp", 76},
        {"resolutionPopUp", 108},
        {"zrSmoothingPopUp", 140},
        {"zrTonerSavePopUp", 172},
        {"zrPrintPositionPopUp", 204},
        {"zrPrintPositionStaticText", 198}}},
  };
  DialogHost full(SamplePPD());
  Owned<PDEPanel*> reference = full.makePanel(factory_);
  ASSERT_TRUE(reference);
  // The height of the full view, not of the shortened one. The distances in `fromTop` count from
  // this height: 76 for Booklet is 44 below the new top plus the 32 the view lost.
  double h = reference->panelView()->frame().size.height;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ppd);
    DialogHost host(PanelFixture(c.ppd));
    Owned<PDEPanel*> panel = host.makePanel(factory_);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(ViewForOutlet(panel, c.hiddenOutlet)->isHidden());
    EXPECT_EQ(panel->panelView()->frame().size.height, h - 32);
    for (const auto& [outlet, below] : c.fromTop) EXPECT_EQ(Y(panel, outlet), h - below) << outlet;
  }
}

TEST_F(ImageLayoutPanel, NothingHiddenKeepsTheDesignedLayout) {
  DialogHost host(SamplePPD());
  Owned<PDEPanel*> panel = host.makePanel(factory_);
  ASSERT_TRUE(panel);
  double h = panel->panelView()->frame().size.height;
  EXPECT_EQ(Y(panel, "zrBookletPopUp"), h - 44);
  EXPECT_EQ(Y(panel, "imageShiftCheckBox"), h - 70);
  EXPECT_EQ(Y(panel, "resolutionPopUp"), h - 106);
  // With no row hidden there is nothing to move, and the view's display count stays at zero.
  EXPECT_EQ(panel->panelView()->displayCount(), 0);
}

// One panel's shouldPrint is enough for the whole ticket. It is called on Image Layout alone, yet
// Finishing's click on OutputBin and its untouched default for Jog arrive at the top level too.
TEST_F(ImageLayoutPanel, ShouldPrintCarriesBothPanelsEntries) {
  DialogHost host(SamplePPD());
  Owned<PDEPanel*> finishing = host.makePanel(finishing_);
  Owned<PDEPanel*> imageLayout = host.makePanel(factory_);
  ASSERT_TRUE(finishing && imageLayout);
  ASSERT_TRUE(PopUpFor(finishing, "OutputBin")->clickItemAtIndex(1));
  ASSERT_TRUE(PopUpFor(imageLayout, "Resolution")->clickItemAtIndex(0));
  EXPECT_TRUE(imageLayout->shouldPrint());
  EXPECT_EQ(host.root("OutputBin"), "FinisherTray1");
  EXPECT_EQ(host.root("Resolution"), "300dpi");
  EXPECT_EQ(host.root("ZRImageShift"), "False");
  EXPECT_EQ(host.root("Jog"), "None");
}

TEST_F(ImageLayoutPanel, AChoiceInOnePanelConstrainsTheOtherAtItsNextUpdate) {
  DialogHost host(SamplePPD());
  int longEdge = 2;  // a booklet needs two-sided printing
  Owned<CFNumberRef> duplex = CFNumberCreate(kCFNumberIntType, &longEdge);
  // Set before the panels are made, so that they start with two-sided printing and Booklet's
  // second item is enabled. Otherwise the later check could not tell the staple's effect from that
  // of duplex.
  PMPrintSettingsSetValue(host.settings(), kPMDuplexingKey, duplex, false);
  Owned<PDEPanel*> finishing = host.makePanel(finishing_);
  Owned<PDEPanel*> imageLayout = host.makePanel(factory_);
  ASSERT_TRUE(finishing && imageLayout);
  NSPopUpButton* booklet = PopUpFor(imageLayout, "ZRBooklet");
  EXPECT_TRUE(booklet->itemAtIndex(1)->isEnabled());

  ASSERT_TRUE(PopUpFor(finishing, "ZRStapleLocation")->clickItemAtIndex(1));  // TopLeft
  EXPECT_TRUE(booklet->itemAtIndex(1)->isEnabled());  // not before its update
  // The panel works out its enabled items anew when it is about to show. Until then it keeps its
  // earlier view of the constraints, though the other panel has already changed the shared state.
  imageLayout->willShow();
  EXPECT_FALSE(booklet->itemAtIndex(1)->isEnabled());
  // A disabled item refuses the click and reports false, so the ticket keeps the default.
  EXPECT_FALSE(booklet->clickItemAtIndex(1));
  EXPECT_EQ(host.ticket("ZRBooklet"), "False");
}

}  // namespace

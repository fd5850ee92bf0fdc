// The Finishing plug-in loaded from its bundle and driven as the print
// dialog drives it.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/foundation/NSLog.h"
#include "host/foundation/NSNotificationCenter.h"
#include "pdecore/ppd/support/ManyChoices.h"
#include "support/PanelHarness.h"

namespace {

// The order counts: the creation test compares supportedPPDOptionKeys() with this array index by
// index, and the summary's order array follows it too, so index 1, ZRStapleLocation, is the
// summary's "Staple". A new Finishing option needs its place here and new counts in the tests that
// expect seven keys.
const char* const kFinishingKeys[] = {"Jog",          "ZRStapleLocation", "ZRPunchSet",
                                      "ZRPunchHoles", "ZRFoldType",       "OutputBin",
                                      "OutputFaceup"};

// Gives a test its own factory, already holding its bundle. A failed ASSERT in SetUp keeps the
// test body from running, so the bodies use factory_ without checking it again.
class FinishingPanel : public ::testing::Test {
 protected:
  // The tests compare localized titles such as "Offset Output:" and "Half Fold", so the language
  // is fixed before the first panel loads its strings.
  static void SetUpTestSuite() { NSBundle::setCurrentLanguage(CFSTR("en")); }
  void SetUp() override {
    factory_ = LoadPanelFactory("FinishingPDE");
    ASSERT_TRUE(factory_);
  }
  Owned<PDEPlugIn*> factory_;
};

// The two refusals differ: an unknown panel type gives an empty array, a host without a PPD gives
// null. A caller has to tell them apart before it counts the array.
TEST_F(FinishingPanel, FactoryAnswersOnlyTheDialogTypeAndOnlyWithAPPD) {
  DialogHost host(SamplePPD());
  Owned<CFArrayRef> other = factory_->PDEPanelsForType(CFSTR("other-type"), host.callback());
  ASSERT_TRUE(other);
  EXPECT_EQ(CFArrayGetCount(other), 0);

  DialogHost noPPD("");
  // The capture starts after the host is built, so it covers just the factory's call: a queue
  // without a PPD is an ordinary case and logs nothing.
  SystemLogCapture log;
  EXPECT_FALSE(factory_->PDEPanelsForType(kGeneralPrintDialogTypeIDStr, noPPD.callback()));
  EXPECT_TRUE(log.lines().empty());
}

// LoadPanelFactory has already called initWithBundle, so the call below is the second one and must
// have no effect. The panel's name and kind show which bundle the factory kept.
TEST_F(FinishingPanel, ASecondBundleDoesNotReplaceTheFirst) {
  Owned<PDEPlugIn*> other = LoadPanelFactory("ImageLayoutPDE");
  ASSERT_TRUE(other);
  Owned<CFStringRef> otherPath =
      CFStringCreateWithUTF8(std::string(PDE_PLUGIN_DIR) + "/ImageLayoutPDE.plugin");
  factory_->initWithBundle(NSBundle::bundleWithPath(otherPath));
  DialogHost host(SamplePPD());
  Owned<PDEPanel*> panel = host.makePanel(factory_);
  ASSERT_TRUE(panel);
  EXPECT_EQ(Utf8(panel->panelName()), "Finishing");
  EXPECT_EQ(Utf8(panel->panelKind()), "com.orvo.print.pde.QLSeries.Finishing");
}

// A host that asks for panels before handing the factory its bundle gets a
// panel without a view, which still answers every request.
TEST_F(FinishingPanel, AFactoryWithoutItsBundleMakesAPanelWithoutAView) {
  // LoadPanelFactory would hand over the bundle, so the principal object is made directly here.
  // `principal` owns it and `bare` merely points to it.
  Owned<CFStringRef> path =
      CFStringCreateWithUTF8(std::string(PDE_PLUGIN_DIR) + "/FinishingPDE.plugin");
  Owned<NSObject*> principal = NSBundle::bundleWithPath(path)->createPrincipalObject();
  auto* bare = dynamic_cast<PDEPlugIn*>(principal.get());
  ASSERT_NE(bare, nullptr);
  DialogHost host(SamplePPD());
  Owned<PDEPanel*> panel = host.makePanel(bare);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->panelView(), nullptr);
  EXPECT_EQ(panel->panelName(), nullptr);
  // The summary still carries its order array, with no entries, so a caller can read the count
  // without first checking for the key.
  Owned<CFDictionaryRef> summary = panel->summaryInfo();
  EXPECT_EQ(CFArrayGetCount(
                static_cast<CFArrayRef>(CFDictionaryGetValue(summary, kPDESummaryDisplayOrderKey))),
            0);
  EXPECT_TRUE(panel->restoreValuesAndReturnError(nullptr));
  EXPECT_TRUE(panel->shouldPrint());
}

// Creating a panel already writes to the ticket: the seven options get their PPD defaults before
// the user touches anything. The pop-ups carry the PPD keyword as represented object and a
// readable title for display, which is why selection and default are compared through the
// represented object.
TEST_F(FinishingPanel, CreationShowsDefaultsAndFillsTheTicket) {
  DialogHost host(SamplePPD());
  Owned<PDEPanel*> panel = host.makePanel(factory_);
  ASSERT_TRUE(panel);
  for (const char* key : kFinishingKeys) {
    ppd_option_t* option = ppdFindOption(host.ppd(), key);
    ASSERT_NE(option, nullptr) << key;
    EXPECT_EQ(host.ticket(key), option->defchoice) << key;
    NSPopUpButton* popUp = PopUpFor(panel, key);
    ASSERT_NE(popUp, nullptr) << key;
    // One item per PPD choice, in the PPD's order, lets the other tests use an item index as a
    // choice index: Jog's 0, 1 and 2 are None, EndOfJob and EndOfSet.
    EXPECT_EQ(popUp->numberOfItems(), option->num_choices) << key;
    EXPECT_EQ(Utf8(popUp->selectedItem()->representedObject()), option->defchoice) << key;
  }
  EXPECT_EQ(Utf8(NS<NSTextField>(ViewForOutlet(panel, "jogStaticText"))->stringValue()),
            "Offset Output:");

  Owned<CFArrayRef> keys = panel->supportedPPDOptionKeys();
  ASSERT_EQ(CFArrayGetCount(keys), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Utf8(CFArrayGetValueAtIndex(keys, i)), kFinishingKeys[i]);

  Owned<CFDictionaryRef> summary = panel->summaryInfo();
  auto order = static_cast<CFArrayRef>(CFDictionaryGetValue(summary, kPDESummaryDisplayOrderKey));
  ASSERT_EQ(CFArrayGetCount(order), 7);
  EXPECT_EQ(Utf8(CFArrayGetValueAtIndex(order, 1)), "Staple");
  EXPECT_EQ(Utf8(CFDictionaryGetValue(summary, CFSTR("Staple"))), "Off");

  // A pop-up with nothing selected is left out of the summary and its order.
  PopUpFor(panel, "Jog")->selectItemAtIndex(-1);
  summary = panel->summaryInfo();
  // `order` is borrowed from the summary. The assignment above let go of the earlier dictionary,
  // so the array has to be fetched again: 7 rows less the unselected one give 6.
  order = static_cast<CFArrayRef>(CFDictionaryGetValue(summary, kPDESummaryDisplayOrderKey));
  EXPECT_EQ(CFArrayGetCount(order), 6);
  EXPECT_FALSE(CFDictionaryContainsKey(summary, CFSTR("Offset Output")));
}

// A second panel over the full PPD serves as the yardstick: positions are compared with its view,
// so the test holds no absolute coordinates and survives a redesign that keeps the row height of
// 32.
TEST_F(FinishingPanel, AMissingOptionHidesItsRowAndClosesTheGap) {
  DialogHost full(SamplePPD());
  Owned<PDEPanel*> reference = full.makePanel(factory_);
  DialogHost host(PanelFixture("finishing-no-punchholes.ppd"));
  Owned<PDEPanel*> panel = host.makePanel(factory_);
  ASSERT_TRUE(reference && panel);

  EXPECT_TRUE(PopUpFor(panel, "ZRPunchHoles")->isHidden());
  EXPECT_TRUE(ViewForOutlet(panel, "zrPunchHolesStaticText")->isHidden());
  EXPECT_EQ(panel->panelView()->frame().size.height,
            reference->panelView()->frame().size.height - 32);
  // Rows above keep their place relative to the top; rows below move up.
  for (const char* key : {"ZRFoldType", "OutputBin", "OutputFaceup"}) {
    // The origin is at the bottom left, so an unchanged y in a view that lost 32 at its top means
    // the row now lies 32 nearer the top.
    double designed = PopUpFor(reference, key)->frame().origin.y;
    EXPECT_EQ(PopUpFor(panel, key)->frame().origin.y, designed) << key;
  }
  // The label sits 6 above its pop-up's origin and has to travel with it; moving just the control
  // would tear the row apart.
  EXPECT_EQ(ViewForOutlet(panel, "zrFoldTypeStaticText")->frame().origin.y,
            PopUpFor(panel, "ZRFoldType")->frame().origin.y + 6);
  // Jog lies above the gap. Its y drops by the same 32 as the view's height, so height minus y,
  // its distance from the top, stays as designed.
  EXPECT_EQ(PopUpFor(panel, "Jog")->frame().origin.y,
            PopUpFor(reference, "Jog")->frame().origin.y - 32);

  Owned<CFArrayRef> keys = panel->supportedPPDOptionKeys();
  EXPECT_EQ(CFArrayGetCount(keys), 6);
  for (CFIndex i = 0; i < CFArrayGetCount(keys); ++i)
    EXPECT_NE(Utf8(CFArrayGetValueAtIndex(keys, i)), "ZRPunchHoles");
  Owned<CFDictionaryRef> summary = panel->summaryInfo();
  EXPECT_FALSE(CFDictionaryContainsKey(summary, CFSTR("Number of Holes")));
  // An option the PPD lacks gets no ticket entry at all, not even an empty one, while its
  // neighbour ZRPunchSet still gets its default.
  EXPECT_EQ(host.ticket("ZRPunchHoles"), "<none>");
  EXPECT_EQ(host.ticket("ZRPunchSet"), "None");
}

TEST_F(FinishingPanel, NoneOfTheOptionsShrinksTheViewBySevenRows) {
  DialogHost full(SamplePPD());
  Owned<PDEPanel*> reference = full.makePanel(factory_);
  DialogHost host(PanelFixture("finishing-none.ppd"));
  Owned<PDEPanel*> panel = host.makePanel(factory_);
  ASSERT_TRUE(reference && panel);
  // Seven rows of 32 make 224, so hiding every row adds up without a remainder.
  EXPECT_EQ(panel->panelView()->frame().size.height,
            reference->panelView()->frame().size.height - 224);
  EXPECT_EQ(CFArrayGetCount(panel->supportedPPDOptionKeys()), 0);
  Owned<CFDictionaryRef> summary = panel->summaryInfo();
  // The one entry left is the order array itself, stored under its own key and empty.
  EXPECT_EQ(CFDictionaryGetCount(summary), 1);
  EXPECT_EQ(CFArrayGetCount(
                static_cast<CFArrayRef>(CFDictionaryGetValue(summary, kPDESummaryDisplayOrderKey))),
            0);
}

// One click has to reach three places: the ticket gets the keyword HalfFold, the PPD gets the mark
// that constraint checks rely on, and the summary shows the title "Half Fold".
TEST_F(FinishingPanel, AClickStoresTheChoiceAndMarksThePPD) {
  DialogHost host(SamplePPD());
  Owned<PDEPanel*> panel = host.makePanel(factory_);
  ASSERT_TRUE(panel);
  ASSERT_TRUE(PopUpFor(panel, "ZRFoldType")->clickItemAtIndex(1));
  EXPECT_EQ(host.ticket("ZRFoldType"), "HalfFold");
  EXPECT_TRUE(ppdIsMarked(host.ppd(), "ZRFoldType", "HalfFold"));
  EXPECT_EQ(Utf8(panel->summaryInfo()->find(CFSTR("Fold"))->value), "Half Fold");
}

TEST_F(FinishingPanel, AStoredChoiceWinsAndAForeignOneIsLogged) {
  DialogHost host(SamplePPD());
  // The ticket is nested: print settings, then QLSeries, then the queue's name, then the option
  // keywords. QL7200 is the printer DialogHost selects by default; under another name the panel
  // would not find these entries.
  Owned<CFMutableDictionaryRef> model = CFDictionaryCreateMutable();
  CFDictionarySetValue(model, CFSTR("OutputBin"), CFSTR("FinisherTray2"));
  CFDictionarySetValue(model, CFSTR("ZRFoldType"), CFSTR("NoSuchFold"));
  Owned<CFMutableDictionaryRef> series = CFDictionaryCreateMutable();
  CFDictionarySetValue(series, CFSTR("QL7200"), model);
  PMPrintSettingsSetValue(host.settings(), CFSTR("QLSeries"), series, false);

  // The stored choices are read while the panel is created, so both the ticket and the capture
  // must be in place before makePanel.
  SystemLogCapture log;
  Owned<PDEPanel*> panel = host.makePanel(factory_);
  ASSERT_TRUE(panel);
  EXPECT_EQ(PopUpFor(panel, "OutputBin")->indexOfSelectedItem(), 2);
  EXPECT_EQ(PopUpFor(panel, "ZRFoldType")->indexOfSelectedItem(), 0);  // the default stays
  // The unknown choice stays in the ticket although the pop-up shows the default. Showing a panel
  // does not overwrite what the ticket holds; a later click would.
  EXPECT_EQ(host.ticket("ZRFoldType"), "NoSuchFold");
  EXPECT_NE(std::find(log.lines().begin(), log.lines().end(), "[PopUp] index is Not Found"),
            log.lines().end());
}

// Restore treats the two options differently. Jog has a stored entry, EndOfSet, which stays;
// OutputBin has lost its entry, so its default, Standard, is written and shown.
TEST_F(FinishingPanel, RestoreKeepsStoredEntriesAndDefaultsTheRest) {
  DialogHost host(SamplePPD());
  Owned<PDEPanel*> panel = host.makePanel(factory_);
  ASSERT_TRUE(panel);
  ASSERT_TRUE(PopUpFor(panel, "Jog")->clickItemAtIndex(2));
  // Taken after the panel exists, because its creation is what puts the queue's dictionary into
  // the settings. The removal works on that stored dictionary itself.
  CFMutableDictionaryRef model = CFDictionaryGetMutable(host.model());
  CFDictionaryRemoveValue(model, CFSTR("OutputBin"));
  // Selecting from code moves the display without storing a choice, unlike clickItemAtIndex. The
  // pop-up now disagrees with the ticket, and restore has to bring it back to index 0.
  PopUpFor(panel, "OutputBin")->selectItemAtIndex(1);

  EXPECT_TRUE(panel->restoreValuesAndReturnError(nullptr));
  EXPECT_EQ(host.ticket("Jog"), "EndOfSet");
  EXPECT_EQ(host.ticket("OutputBin"), "Standard");
  EXPECT_EQ(PopUpFor(panel, "OutputBin")->indexOfSelectedItem(), 0);
}

TEST_F(FinishingPanel, AnOptionWithoutDefaultWritesTheEmptyString) {
  DialogHost host(PanelFixture("no-default.ppd"));
  Owned<PDEPanel*> panel = host.makePanel(factory_);
  ASSERT_TRUE(panel);
  EXPECT_EQ(host.ticket("ZRFoldType"), "");
}

// Resolution is no Finishing option, yet the panel records the host's change, since the ticket is
// shared with the other panel. A null value removes the entry instead of storing an empty one.
TEST_F(FinishingPanel, HostChangesReachTheSharedTicket) {
  DialogHost host(SamplePPD());
  Owned<PDEPanel*> panel = host.makePanel(factory_);
  ASSERT_TRUE(panel);
  panel->PPDOptionKeyValueDidChange(CFSTR("Resolution"), CFSTR("1200dpi"));
  EXPECT_EQ(host.ticket("Resolution"), "1200dpi");
  panel->PPDOptionKeyValueDidChange(CFSTR("Resolution"), nullptr);
  EXPECT_EQ(host.ticket("Resolution"), "<none>");
}

// The choices are kept per queue, so without a printer there is no place for them. The panel still
// accepts the click and lets the job print.
TEST_F(FinishingPanel, WithoutACurrentPrinterNothingIsStored) {
  DialogHost host(SamplePPD(), nullptr);
  Owned<PDEPanel*> panel = host.makePanel(factory_);
  ASSERT_TRUE(panel);
  EXPECT_TRUE(PopUpFor(panel, "Jog")->clickItemAtIndex(1));
  EXPECT_TRUE(panel->shouldPrint());
  EXPECT_EQ(host.root("Jog"), "<none>");
  // The series dictionary is read directly because ticket() looks inside a queue's entry, and here
  // there is no queue. It exists but stays empty.
  CFTypeRef series = nullptr;
  ASSERT_EQ(PMPrintSettingsGetValue(host.settings(), CFSTR("QLSeries"), &series), noErr);
  EXPECT_EQ(CFDictionaryGetCount(static_cast<CFDictionaryRef>(series)), 0);
}

// A damaged ticket entry reads as none; the panel's first write (at its
// creation) replaces just that entry, so the user's choices take effect,
// show and reach the job. The rest of the print settings stays.
TEST_F(FinishingPanel, DamagedTicketsAreReplacedByTheFirstWrite) {
  // The damage sits at one of two levels: the whole QLSeries entry is a string, or QLSeries is
  // sound and the entry of QL7200 within it is a number. `logged` is the full message expected for
  // that level.
  struct Case {
    const char* name;
    bool seriesIsString;
    const char* logged;
  };
  for (Case c :
       {Case{"series is a string", true,
             "The job ticket entry QLSeries was a string; replaced it with an empty dictionary"},
        Case{"queue entry is a number", false,
             "The job ticket entry QLSeries/QL7200 was a number; replaced it with an empty "
             "dictionary"}}) {
    SCOPED_TRACE(c.name);
    DialogHost host(SamplePPD());
    // This value at the top level is outside the damaged entry, so it shows at the end that the
    // repair left the other settings alone.
    PMPrintSettingsSetValue(host.settings(), CFSTR("Resolution"), CFSTR("1200dpi"), false);
    Owned<CFMutableDictionaryRef> series = CFDictionaryCreateMutable();
    if (c.seriesIsString) {
      PMPrintSettingsSetValue(host.settings(), CFSTR("QLSeries"), CFSTR("garbage"), false);
    } else {
      int number = 7;
      Owned<CFNumberRef> damaged = CFNumberCreate(kCFNumberIntType, &number);
      CFDictionarySetValue(series, CFSTR("QL7200"), damaged);
      // A second queue's entry beside the damaged one. It would be lost if the repair replaced the
      // whole series instead of the one entry.
      CFDictionarySetValue(series, CFSTR("OtherQueue"), CFSTR("kept"));
      PMPrintSettingsSetValue(host.settings(), CFSTR("QLSeries"), series, false);
    }
    SystemLogCapture log;
    Owned<PDEPanel*> panel = host.makePanel(factory_);
    ASSERT_TRUE(panel);
    // Exactly one message: the first write repairs the entry, and the defaults written after it
    // find a proper dictionary.
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), c.logged), 1);
    EXPECT_EQ(host.ticket("Jog"), "None");
    NSPopUpButton* jog = PopUpFor(panel, "Jog");
    EXPECT_TRUE(jog->clickItemAtIndex(1));
    EXPECT_EQ(jog->indexOfSelectedItem(), 1);
    EXPECT_EQ(host.ticket("Jog"), "EndOfJob");
    // After the user's click the host changes the same option. The pop-up moves to index 2, so
    // both ways of setting a choice work on the repaired ticket.
    panel->PPDOptionKeyValueDidChange(CFSTR("Jog"), CFSTR("EndOfSet"));
    EXPECT_EQ(jog->indexOfSelectedItem(), 2);
    EXPECT_TRUE(panel->shouldPrint());
    EXPECT_EQ(host.root("Jog"), "EndOfSet");
    EXPECT_EQ(host.root("Resolution"), "1200dpi");
    if (!c.seriesIsString) {
      CFTypeRef stored = nullptr;
      PMPrintSettingsGetValue(host.settings(), CFSTR("QLSeries"), &stored);
      // The pointers are compared, not the contents: the repair changed the series dictionary in
      // place, and the one stored before is still in the settings.
      EXPECT_EQ(stored, series.get());
      EXPECT_EQ(Utf8(CFDictionaryGetValue(series, CFSTR("OtherQueue"))), "kept");
    }
  }
}

// An option with more choices than the core's records hold could be shown
// but never set: the panel leaves it out as if the PPD lacked it, and says
// so once. One fewer choice is offered as usual.
TEST_F(FinishingPanel, AnOptionWithTooManyChoicesIsLeftOut) {
  // The two counts lie on either side of the limit: 32767 choices are still offered, 32768 are one
  // too many.
  for (int count : {32767, 32768}) {
    SCOPED_TRACE(count);
    const bool shown = count == 32767;
    DialogHost host(SamplePPD());
    // Declared between host and panel, so destruction runs in the reverse order: the panel goes
    // first, then `many`, and the host closes the PPD last.
    ManyChoices many(ppdFindOption(host.ppd(), "Jog"), count);
    SystemLogCapture log;
    Owned<PDEPanel*> panel = host.makePanel(factory_);
    ASSERT_TRUE(panel);
    const std::string logged =
        "The PPD option Jog has 32768 choices, more than the 32767 a panel "
        "can offer: it is left out";
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), logged), shown ? 0 : 1);
    NSPopUpButton* jog = PopUpFor(panel, "Jog");
    EXPECT_EQ(jog->isHidden(), !shown);
    EXPECT_EQ(ViewForOutlet(panel, "jogStaticText")->isHidden(), !shown);
    EXPECT_EQ(host.ticket("Jog"), shown ? "W32766" : "<none>");
    Owned<CFDictionaryRef> summary = panel->summaryInfo();
    EXPECT_EQ(CFDictionaryContainsKey(summary, CFSTR("Offset Output")), shown);
    Owned<CFArrayRef> keys = panel->supportedPPDOptionKeys();
    // The keys keep their order and close up. With Jog left out, ZRStapleLocation moves from index
    // 1 to index 0.
    EXPECT_EQ(Utf8(CFArrayGetValueAtIndex(keys, 0)), shown ? "Jog" : "ZRStapleLocation");
    EXPECT_TRUE(panel->shouldPrint());
    EXPECT_EQ(host.root("Jog"), shown ? "W32766" : "<none>");
  }
}

// A PPD that spells Jog "jog": panel, core and host all keep the option
// under that one spelling, and its constraint rows reach the panel.
TEST_F(FinishingPanel, AnOptionSpelledOtherwiseInThePPDIsKeptOnce) {
  DialogHost host(PanelFixture("jog-lower-case.ppd"));
  Owned<PDEPanel*> panel = host.makePanel(factory_);
  ASSERT_TRUE(panel);
  // The pop-up is still found as "Jog", the spelling of the panel's own table. The ticket, the
  // constraints and the job use the PPD's "jog". Dictionary keys are case-sensitive, so mixing the
  // two would leave two entries for one option.
  NSPopUpButton* jog = PopUpFor(panel, "Jog");
  ASSERT_NE(jog, nullptr);
  EXPECT_EQ(host.ticket("jog"), "None");
  ASSERT_TRUE(jog->clickItemAtIndex(1));
  EXPECT_EQ(host.ticket("jog"), "EndOfJob");
  EXPECT_EQ(jog->indexOfSelectedItem(), 1);
  // The host may name the option in either spelling: "Jog" here, "jog" further down. Both end in
  // the one entry under "jog".
  panel->PPDOptionKeyValueDidChange(CFSTR("Jog"), CFSTR("EndOfSet"));
  EXPECT_EQ(host.ticket("jog"), "EndOfSet");
  EXPECT_EQ(jog->indexOfSelectedItem(), 2);
  EXPECT_EQ(host.ticket("Jog"), "<none>");
  EXPECT_TRUE(panel->shouldPrint());
  EXPECT_EQ(host.root("jog"), "EndOfSet");
  EXPECT_EQ(host.root("Jog"), "<none>");

  // "*jog EndOfSet *OutputFaceup True" and back.
  NSPopUpButton* faceUp = PopUpFor(panel, "OutputFaceup");
  // The row works in both directions. While jog is EndOfSet, item 1 of OutputFaceup is disabled;
  // once jog is None that item can be clicked, and then EndOfSet, item 2 of jog, is disabled in
  // turn.
  EXPECT_FALSE(faceUp->itemAtIndex(1)->isEnabled());
  panel->PPDOptionKeyValueDidChange(CFSTR("jog"), CFSTR("None"));
  ASSERT_TRUE(faceUp->clickItemAtIndex(1));
  EXPECT_FALSE(jog->itemAtIndex(2)->isEnabled());
  panel->PPDOptionKeyValueDidChange(CFSTR("Jog"), nullptr);
  EXPECT_EQ(host.ticket("jog"), "<none>");
}

// Print settings of an older version keep Jog as the panels' tables spell
// it, in the ticket and at the top level, where the PPD spells it "jog":
// the job carries the option once, under the PPD's spelling, with the
// choice the panel shows.
TEST_F(FinishingPanel, AnOlderSpellingOfAnOptionTravelsOnceUnderThePPDs) {
  DialogHost host(PanelFixture("jog-lower-case.ppd"));
  PMPrintSettingsSetValue(host.settings(), CFSTR("Jog"), CFSTR("None"), false);
  Owned<PDEPanel*> panel = host.makePanel(factory_);
  ASSERT_TRUE(panel);
  // Added after the panel's creation, so the ticket now holds both spellings: "jog" from the
  // panel's default and "Jog" as the older entry.
  CFDictionarySetValue(
      const_cast<CFMutableDictionaryRef>(static_cast<CFDictionaryRef>(host.model())), CFSTR("Jog"),
      CFSTR("EndOfSet"));
  // The click stores EndOfJob under "jog". With both entries present the PPD's spelling wins, so
  // the older EndOfSet must not reach the job, and the top-level "Jog" set at the start has to go.
  ASSERT_TRUE(PopUpFor(panel, "Jog")->clickItemAtIndex(1));
  EXPECT_TRUE(panel->shouldPrint());
  EXPECT_EQ(host.root("jog"), "EndOfJob");
  EXPECT_EQ(host.root("Jog"), "<none>");

  // Without the PPD's spelling in the ticket the older entry takes it.
  CFDictionaryRemoveValue(
      const_cast<CFMutableDictionaryRef>(static_cast<CFDictionaryRef>(host.model())), CFSTR("jog"));
  EXPECT_TRUE(panel->shouldPrint());
  EXPECT_EQ(host.root("jog"), "EndOfSet");
  EXPECT_EQ(host.root("Jog"), "<none>");
}

TEST_F(FinishingPanel, TeardownLeavesNoObserver) {
  NSNotificationCenter* center = NSNotificationCenter::defaultCenter();
  // The count is taken relative to this start, since observers registered before the panel are no
  // concern of the test.
  size_t before = center->observerCount();
  {
    DialogHost host(SamplePPD());
    Owned<PDEPanel*> panel = host.makePanel(factory_);
    ASSERT_TRUE(panel);
    // A panel registers two observers. The inner scope ends its life, so the count afterwards
    // shows that both were removed.
    EXPECT_EQ(center->observerCount(), before + 2);
    center->postNotificationName(CFSTR("NSPrintInfoDidChange"), nullptr);
  }
  EXPECT_EQ(center->observerCount(), before);
  // Posted once the panel is gone: a registration left behind would make the center call a
  // destroyed object.
  center->postNotificationName(CFSTR("PMPrintDestinationPaperDidChangeNotification"), nullptr);
  center->postNotificationName(CFSTR("NSPrintInfoDidChange"), nullptr);
}

}  // namespace

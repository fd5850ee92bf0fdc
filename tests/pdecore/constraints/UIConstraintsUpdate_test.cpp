#include "pdecore/constraints/UIConstraintsUpdate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/appkit/NSMenu.h"
#include "host/foundation/NSLog.h"
#include "host/print/PrintHost.h"
#include "pdecore/constraints/support/TestPanel.h"
#include "pdecore/controls/PDEControlOps.h"

namespace {

// Control IDs of the Finishing panel (labels: + 50).
enum : SInt32 { kJog = 301, kStaple, kPunchSet, kPunchHoles, kFold, kOutputBin, kFaceup };
// Control IDs of the Image Layout panel.
enum : SInt32 { kBooklet = 200, kImageShift, kPrintPosition = 205 };
constexpr SInt32 kLabel = 50;

using Items = std::vector<bool>;

// With Offset Output After Each Job, a stored choice that the constraints
// forbid moves to the first enabled item from the top, one they allow
// stays, and a pop-up with every item forbidden selects item one and is
// disabled with its label grey.
TEST(ConstraintUpdate, AStoredChoiceStaysOrMovesToTheFirstEnabledItem) {
  const struct {
    const char* what;
    SInt32 control;
    const char* key;
    const char* storedBefore;
    Items items;
    int selected;  // 1-based
    const char* storedAfter;
    bool enabled;
  } cases[] = {
      // TriFold is item 3; None (item 1) is forbidden too: HalfFold (item
      // 2), not ZFold next to the forbidden item.
      {"forbidden",
       kFold,
       "ZRFoldType",
       "TriFold",
       {false, true, false, true},
       2,
       "HalfFold",
       true},
      {"allowed", kFold, "ZRFoldType", "ZFold", {false, true, false, true}, 4, "ZFold", true},
      // Lower is forbidden by the last of three rows.
      {"every item forbidden",
       kOutputBin,
       "OutputBin",
       "Lower",
       {false, false, false},
       1,
       "Standard",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SystemLogCapture log;
    TestPanel panel("cst-selection.ppd", PanelKind::Finishing);
    panel.Store("Jog", "EndOfJob");
    panel.Store(c.key, c.storedBefore);
    panel.Update();
    EXPECT_EQ(panel.ItemsEnabled(c.control), c.items);
    EXPECT_EQ(panel.Selected(c.control), c.selected);
    EXPECT_EQ(panel.Stored(c.key), c.storedAfter);
    EXPECT_EQ(panel.Enabled(c.control), c.enabled);
    EXPECT_EQ(panel.Grey(c.control + kLabel), !c.enabled);
    EXPECT_TRUE(log.lines().empty());
  }
}

TEST(ConstraintUpdate, DisablesPopUpsLeftWithOneUsableItemAndGreysTheirLabels) {
  TestPanel panel("cst-selection.ppd", PanelKind::Finishing);
  panel.Update();
  // A single choice needs no constraint.
  EXPECT_FALSE(panel.Enabled(kPunchHoles));
  EXPECT_TRUE(panel.Grey(kPunchHoles + kLabel));
  EXPECT_TRUE(panel.Enabled(kFaceup));

  panel.Store("Jog", "EndOfJob");
  panel.Update();
  EXPECT_EQ(panel.ItemsEnabled(kFaceup), (Items{true, false}));
  EXPECT_FALSE(panel.Enabled(kFaceup));
  EXPECT_TRUE(panel.Grey(kFaceup + kLabel));
  EXPECT_EQ(panel.Selected(kFaceup), 1);  // not moved: False was stored
  // Labels of controls that stay enabled stay black.
  EXPECT_FALSE(panel.Grey(kJog + kLabel));
  EXPECT_FALSE(panel.Grey(kFold + kLabel));
}

TEST(ConstraintUpdate, AWholeOptionConstraintDisablesThePopUpAndStoresItsFirstEnabledItem) {
  TestPanel panel("cst-selection.ppd", PanelKind::Finishing);
  panel.Store("Jog", "EndOfSet");
  panel.Store("ZRPunchSet", "Top");  // allowed, and still moved
  panel.Update();
  EXPECT_FALSE(panel.Enabled(kPunchSet));
  EXPECT_TRUE(panel.Grey(kPunchSet + kLabel));
  EXPECT_EQ(panel.ItemsEnabled(kPunchSet), (Items{true, true, true}));
  EXPECT_EQ(panel.Selected(kPunchSet), 1);
  EXPECT_EQ(panel.Stored("ZRPunchSet"), "None");
}

TEST(ConstraintUpdate, AWholeOptionConstraintMakesThePPDDefaultItemUsableBeforeTheMove) {
  TestPanel panel("cst-whole.ppd", PanelKind::Finishing);
  panel.Store("Jog", "EndOfSet");
  panel.Store("ZRPunchSet", "Top");
  panel.Update();
  EXPECT_FALSE(panel.Enabled(kPunchSet));
  // Left, the default, was forbidden by an earlier row and is usable again:
  // the move picks it (item 2), not Top.
  EXPECT_EQ(panel.ItemsEnabled(kPunchSet), (Items{false, true, true}));
  EXPECT_EQ(panel.Selected(kPunchSet), 2);
  EXPECT_EQ(panel.Stored("ZRPunchSet"), "Left");
}

// A row without a second choice forbids every choice but None, Off and
// False, as in PPD files and libcups: the move goes there when the option
// has such a choice, wherever the PPD lists it, else to the first usable
// item from the top.
TEST(ConstraintUpdate, AWholeOptionConstraintMovesToTheOptionsOffChoice) {
  struct Case {
    const char* outputBin;
    const char* stored;  // of the forbidden option, before the update
    SInt32 id;
    const char* keyword;
    CFIndex selected;
    const char* after;
  };
  for (const Case& c : {Case{"FDTop", "EndOfSet", kJog, "Jog", 2, "Off"},
                        Case{"FDTop", "Off", kJog, "Jog", 2, "Off"},
                        Case{"Lower", "Top", kPunchSet, "ZRPunchSet", 1, "Left"}}) {
    SCOPED_TRACE(testing::Message() << c.keyword << "=" << c.stored);
    TestPanel panel("cst-whole-off.ppd", PanelKind::Finishing);
    panel.Store("OutputBin", c.outputBin);
    panel.Store(c.keyword, c.stored);
    panel.Update();
    EXPECT_FALSE(panel.Enabled(c.id));
    EXPECT_EQ(panel.Selected(c.id), c.selected);
    EXPECT_EQ(panel.Stored(c.keyword), c.after);
  }
}

// A PickMany option may have several marked choices; its current choice is
// the one ppdFindMarkedChoice gives, not the first marked in the PPD's order.
TEST(ConstraintUpdate, APickManyOptionCountsByTheMarkedChoiceLibcupsGives) {
  TestPanel panel("cst-pickmany.ppd", PanelKind::Finishing);
  ppdMarkOption(panel.ppd(), "ZRInsert", "C");
  ppdMarkOption(panel.ppd(), "ZRInsert", "A");
  const ppd_option_t* inserts = ppdFindOption(panel.ppd(), "ZRInsert");
  ASSERT_TRUE(inserts->choices[0].marked && inserts->choices[2].marked);
  const std::string counted = ppdFindMarkedChoice(panel.ppd(), "ZRInsert")->choice;
  ASSERT_NE(counted, "A");  // the first flagged one
  panel.Update();
  // None, HalfFold (A), TriFold (B), ZFold (C).
  Items expected{true, true, true, true};
  expected[size_t(counted[0] - 'A' + 1)] = false;
  EXPECT_EQ(panel.ItemsEnabled(kFold), expected);
}

TEST(ConstraintUpdate, EnablesEverythingAgainOnceTheConstraintStopsApplying) {
  TestPanel panel("cst-selection.ppd", PanelKind::Finishing);
  panel.Store("Jog", "EndOfJob");
  panel.Store("ZRFoldType", "TriFold");
  panel.Store("OutputBin", "Upper");
  panel.Update();
  ASSERT_FALSE(panel.Enabled(kOutputBin));
  ASSERT_EQ(panel.Stored("ZRFoldType"), "HalfFold");

  panel.Store("Jog", "None");
  panel.Update();
  EXPECT_EQ(panel.ItemsEnabled(kFold), (Items{true, true, true, true}));
  EXPECT_EQ(panel.ItemsEnabled(kOutputBin), (Items{true, true, true}));
  EXPECT_TRUE(panel.Enabled(kOutputBin));
  EXPECT_TRUE(panel.Enabled(kFaceup));
  EXPECT_FALSE(panel.Grey(kOutputBin + kLabel));
  EXPECT_FALSE(panel.Grey(kFaceup + kLabel));
  // Moved selections stay where they were moved.
  EXPECT_EQ(panel.Selected(kFold), 2);
  EXPECT_EQ(panel.Stored("ZRFoldType"), "HalfFold");
  EXPECT_EQ(panel.Stored("OutputBin"), "Standard");
}

// Rows are followed exactly: choice1, option2 and choice2 in another case
// never match.
TEST(ConstraintUpdate, ComparesCaseSensitively) {
  struct Case {
    const char* staple;
    Items foldItems;
  };
  for (const Case& c : {Case{"TopLeft", {true, true, false}},  // only the exact row
                        Case{"topleft", {true, false, true}},  // the row spelled topleft
                        Case{"TopRight", {true, true, true}}}) {
    SCOPED_TRACE(c.staple);
    TestPanel panel("cst-case.ppd", PanelKind::Finishing);
    panel.Store("ZRStapleLocation", c.staple);
    panel.Update();
    EXPECT_EQ(panel.ItemsEnabled(kFold), c.foldItems);
  }
}

// The PPD spells Jog "jog": its rows name the panel's Jog control in that
// spelling, and the moved choice is stored under it. Another spelling still
// names no control.
TEST(ConstraintUpdate, FindsTheControlOfAnOptionAsThePPDSpellsIt) {
  TestPanel panel("jog-lower-case.ppd", PanelKind::Finishing);
  panel.Store("jog", "EndOfSet");
  PDEControlDataSetPPDValueString(panel.Entry(kJog), CFSTR("EndOfSet"));
  const PPDConstraintRow rows[] = {
      {"ZRPunchHoles", "2Holes", "JOG", "EndOfJob"},
      {"ZRPunchHoles", "2Holes", "jog", "EndOfSet"},
  };
  mEnableALL(panel.table());
  UpdateUIConstraintsPPDArgument({rows, 2}, panel.keyTable(), panel.keyCount(), panel.table(),
                                 panel.session());
  EXPECT_EQ(panel.ItemsEnabled(kJog), (Items{true, true, false}));
  EXPECT_EQ(panel.Selected(kJog), 1);
  EXPECT_EQ(panel.Stored("jog"), "None");
  EXPECT_EQ(panel.Stored("Jog"), "");
}

TEST(ConstraintUpdate, NeverAppliesARowWithAnEmptyFirstChoice) {
  // constraints.ppd: "*ZRPunchSet *ZRBooklet True", whatever ZRPunchSet holds.
  for (const char* punch : {"None", "Left", "Top"}) {
    SCOPED_TRACE(punch);
    TestPanel panel("constraints.ppd", PanelKind::ImageLayout);
    panel.Store("ZRPunchSet", punch);
    panel.Store("ZRBooklet", "True");
    panel.Update();
    EXPECT_TRUE(panel.ItemEnabled(kBooklet, 2));
    EXPECT_EQ(panel.Stored("ZRBooklet"), "True");
  }
}

// An evaluation keeps the ticket's choice of an option1 from the first row
// that reads it, a row with an empty choice1 included (it never applies but
// reads the ticket all the same), and uses it for later rows although a
// restriction in between moved and stored that option anew.
TEST(ConstraintUpdate, KeepsTheTicketChoiceFirstReadForTheWholeRun) {
  TestPanel panel("cst-cache.ppd", PanelKind::Finishing);
  panel.Store("Jog", "EndOfJob");
  panel.Store("OutputBin", "Upper");
  panel.Store("ZRPunchSet", "Top");
  panel.Update();
  EXPECT_EQ(panel.Stored("OutputBin"), "Standard");
  EXPECT_EQ(panel.Stored("ZRPunchSet"), "None");
  // OutputBin was read (Upper) by the empty-choice1 row before its move.
  EXPECT_EQ(panel.ItemsEnabled(kFold), (Items{true, false, true}));
  // ZRPunchSet was first read after its move (None).
  EXPECT_EQ(panel.ItemsEnabled(kStaple), (Items{true, true, true}));
}

// An option that the ticket lacks is read from the PPD, and read again once
// a restriction of the same run has stored it: later rows see the stored
// choice.
TEST(ConstraintUpdate, ReadsAnOptionMissingFromTheTicketAgainAfterAStore) {
  TestPanel panel("cst-miss.ppd", PanelKind::Finishing);
  panel.Store("Jog", "EndOfSet");
  ASSERT_EQ(panel.Stored("ZRPunchSet"), "");
  panel.Update();
  EXPECT_EQ(panel.Stored("ZRPunchSet"), "Left");
  EXPECT_EQ(panel.ItemsEnabled(kFold), (Items{true, true}));     // read before: None
  EXPECT_EQ(panel.ItemsEnabled(kStaple), (Items{true, false}));  // read after: Left
}

// A restriction tests the ticket as it is now: a choice that an earlier
// row of the same run moved to is forbidden by a later row and moves on.
TEST(ConstraintUpdate, TestsTheTicketAsAnEarlierRestrictionOfTheRunLeftIt) {
  TestPanel panel("cst-selection.ppd", PanelKind::Finishing);
  panel.Store("Jog", "EndOfJob");
  panel.Store("ZRFoldType", "None");
  const PPDConstraintRow rows[] = {
      {"Jog", "EndOfJob", "ZRFoldType", "None"},
      {"Jog", "EndOfJob", "ZRFoldType", "HalfFold"},
      {"Jog", "EndOfJob", "ZRFoldType", "ZFold"},
  };
  mEnableALL(panel.table());
  UpdateUIConstraintsPPDArgument({rows, 3}, panel.keyTable(), panel.keyCount(), panel.table(),
                                 panel.session());
  EXPECT_EQ(panel.ItemsEnabled(kFold), (Items{false, false, true, false}));
  EXPECT_EQ(panel.Selected(kFold), 3);
  EXPECT_EQ(panel.Stored("ZRFoldType"), "TriFold");
  // TriFold was stored by the second row: the third, forbidding ZFold,
  // leaves it.
}

// Every ticket read that fails is written to the system log as it happens:
// one per row whose first option takes part (an empty first choice too),
// and one per restriction of a choice.
TEST(ConstraintUpdate, LogsEachFailedTicketRead) {
  TestPanel panel("cst-selection.ppd", PanelKind::Finishing);
  panel.DropPrintSettings();
  const PPDConstraintRow rows[] = {
      {"Jog", "EndOfJob", "ZRFoldType", "None"},           // read
      {"Jog", "EndOfSet", "ZRFoldType", "HalfFold"},       // read
      {"Jog", "", "ZRFoldType", "ZFold"},                  // read
      {"Jog", "None", "ZRFoldType", "ZFold"},              // read, restriction read
      {"OutputBin", "Standard", "ZRFoldType", "TriFold"},  // read, restriction read
      {"NoSuchOption", "X", "ZRFoldType", "TriFold"},      // skipped
  };
  SystemLogCapture log;
  mEnableALL(panel.table());
  UpdateUIConstraintsPPDArgument({rows, 6}, panel.keyTable(), panel.keyCount(), panel.table(),
                                 panel.session());
  EXPECT_EQ(panel.ItemsEnabled(kFold), (Items{true, true, false, false}));
  std::vector<std::string> expected;
  for (int read = 0; read < 7; ++read)
    expected.insert(expected.end(),
                    {"PDECoreGetModelDictionary error1:0", "PDECoreGetModelDictionary error3",
                     "PDECoreGetModelDictionary ERR"});
  EXPECT_EQ(log.lines(), expected);
}

// The evaluation records each applying row on what it disables, the kind
// of a pop-up disabled for the items it has left with their rows, and the
// row of a move on the old item; the next reset clears them.
TEST(ConstraintUpdate, RecordsWhyItDisablesBesideTheFlags) {
  using Kind = NSDisabledReason::Kind;
  const NSDisabledReason endOfJob = NSDisabledReason::Constraint("Jog", "EndOfJob", false);
  const NSDisabledReason endOfSet = NSDisabledReason::Constraint("Jog", "EndOfSet", false);
  const auto controlReasons = [](const TestPanel& panel, SInt32 id) {
    return NS<NSView>(PDEControlDataControl(panel.Entry(id)))->disabledReasons().reasons();
  };
  const auto itemReasons = [](const TestPanel& panel, SInt32 id, CFIndex index) {
    NSPopUpButton* popUp = NS<NSPopUpButton>(PDEControlDataControl(panel.Entry(id)));
    return NS<NSMenuItem>(popUp->itemAtIndex(index))->disabledReasons().reasons();
  };
  using Reasons = std::vector<NSDisabledReason>;

  TestPanel panel("cst-selection.ppd", PanelKind::Finishing);
  panel.Store("Jog", "EndOfJob");
  panel.Store("ZRFoldType", "TriFold");
  panel.Store("OutputBin", "Lower");
  panel.Update();
  EXPECT_EQ(itemReasons(panel, kFold, 0), Reasons{endOfJob});
  EXPECT_EQ(itemReasons(panel, kFold, 1), Reasons{});
  EXPECT_EQ(itemReasons(panel, kFold, 2), Reasons{endOfJob});  // moved off, to HalfFold
  EXPECT_EQ(controlReasons(panel, kFold), Reasons{});
  // No item left, one left, and a single choice without any row.
  // The rows of all three items; a reader says a repeated one once.
  EXPECT_EQ(controlReasons(panel, kOutputBin),
            (Reasons{NSDisabledReason::OfKind(Kind::kNoChoice), endOfJob, endOfJob, endOfJob}));
  EXPECT_EQ(controlReasons(panel, kFaceup),
            (Reasons{NSDisabledReason::OfKind(Kind::kSingleChoice), endOfJob}));
  EXPECT_EQ(controlReasons(panel, kPunchHoles),
            Reasons{NSDisabledReason::OfKind(Kind::kSingleChoice)});

  // A whole option: the row on the pop-up and on the item it moved off.
  panel.Store("Jog", "EndOfSet");
  panel.Store("ZRPunchSet", "Top");
  panel.Update();
  EXPECT_EQ(controlReasons(panel, kPunchSet), Reasons{endOfSet});
  EXPECT_EQ(itemReasons(panel, kPunchSet, 2), Reasons{endOfSet});
  EXPECT_EQ(itemReasons(panel, kPunchSet, 0), Reasons{});  // moved to None
  EXPECT_EQ(itemReasons(panel, kFold, 0), Reasons{});
  EXPECT_EQ(controlReasons(panel, kOutputBin), Reasons{});

  // Without recording the same update records nothing.
  NSDisabledReasons::setRecordedForComparison(false);
  panel.Update();
  NSDisabledReasons::setRecordedForComparison(true);
  EXPECT_FALSE(panel.Enabled(kPunchSet));
  EXPECT_EQ(controlReasons(panel, kPunchSet), Reasons{});
  EXPECT_EQ(controlReasons(panel, kPunchHoles), Reasons{});
}

TEST(ConstraintUpdate, FlipsAndDisablesTheCheckBoxWhenTheTicketHoldsTheForbiddenState) {
  struct Case {
    const char* name;
    const char* booklet;  // ZRBooklet True forbids ZRImageShift True
    const char* fold;     // ZRFoldType TriFold (the other panel) forbids False
    const char* shift;    // stored state
    bool enabled;
    int state;
    const char* stored;
  };
  const Case cases[] = {
      {"booklet, shift on", "True", "None", "True", false, 0, "False"},
      {"booklet, shift off", "True", "None", "False", false, 0, "False"},
      {"tri-fold, shift off", "False", "TriFold", "False", false, 1, "True"},
      {"tri-fold, shift on", "False", "TriFold", "True", false, 1, "True"},
      {"no constraint", "False", "None", "True", true, 1, "True"},
  };
  // The state follows the choice keywords, whichever the PPD lists first.
  for (const char* ppd : {"constraints.ppd", "constraints-true-first.ppd"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << ppd << ": " << c.name);
      TestPanel panel(ppd, PanelKind::ImageLayout);
      panel.Store("ZRBooklet", c.booklet);
      panel.Store("ZRFoldType", c.fold);
      panel.Store("ZRImageShift", c.shift);
      panel.Update();
      EXPECT_EQ(panel.Enabled(kImageShift), c.enabled);
      EXPECT_EQ(panel.State(kImageShift), c.state);
      EXPECT_EQ(panel.Stored("ZRImageShift"), c.stored);
    }
  }
}

TEST(ConstraintUpdate, TakesDuplexFromTheHostsDuplexModeUnlessTheTicketHasIt) {
  // "*Duplex DuplexTumble *ZRStapleLocation DualLeft" (item 4).
  struct Case {
    int mode;
    const char* ticket;  // nullptr: no Duplex entry
    bool dualLeftEnabled;
  };
  const Case cases[] = {
      {3, nullptr, false}, {2, nullptr, true}, {1, nullptr, true},         {0, nullptr, true},
      {4, nullptr, true},  {3, "None", true},  {1, "DuplexTumble", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << c.mode << " ticket " << (c.ticket ? c.ticket : "-"));
    TestPanel panel("constraints.ppd", PanelKind::Finishing);
    panel.SetDuplexMode(c.mode);
    if (c.ticket) panel.Store("Duplex", c.ticket);
    panel.Update();
    EXPECT_EQ(panel.ItemEnabled(kStaple, 4), c.dualLeftEnabled);
  }
}

TEST(ConstraintUpdate, ReadsTheOtherPanelsOptionFromTheTicketElseFromThePPD) {
  // "*ZRPrintPosition TopLeft *ZRStapleLocation DualLeft" in the Finishing
  // panel; ZRPrintPosition belongs to Image Layout (default Center).
  struct Case {
    const char* ticket;  // nullptr: nothing stored
    const char* marked;  // nullptr: the PPD default
    bool dualLeftEnabled;
  };
  const Case cases[] = {
      {"TopLeft", nullptr, false},
      {"Center", "TopLeft", true},
      {nullptr, "TopLeft", false},
      {nullptr, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << (c.ticket ? c.ticket : "-") << " / " << (c.marked ? c.marked : "-"));
    TestPanel panel("constraints.ppd", PanelKind::Finishing);
    if (c.ticket) panel.Store("ZRPrintPosition", c.ticket);
    if (c.marked) ppdMarkOption(panel.ppd(), "ZRPrintPosition", c.marked);
    panel.Update();
    EXPECT_EQ(panel.ItemEnabled(kStaple, 4), c.dualLeftEnabled);
  }
}

TEST(ConstraintUpdate, RestrictsOnlyItsOwnControls) {
  // "*ZRBooklet True *ZRStapleLocation TopLeft" restricts this panel's
  // staple; the reverse row names the other panel's ZRBooklet and has no
  // effect here, although it applies too.
  TestPanel panel("constraints.ppd", PanelKind::Finishing);
  panel.Store("ZRStapleLocation", "TopLeft");
  panel.Store("ZRBooklet", "True");
  panel.Update();
  EXPECT_FALSE(panel.ItemEnabled(kStaple, 2));
  EXPECT_EQ(panel.Selected(kStaple), 1);
  EXPECT_EQ(panel.Stored("ZRStapleLocation"), "None");
  EXPECT_EQ(panel.Stored("ZRBooklet"), "True");
}

TEST(ConstraintUpdate, AppliesRowsBeyondThe4096th) {
  TestPanel panel("cst-many.ppd", PanelKind::Finishing);
  ASSERT_EQ(panel.rowCount(), 4100);
  panel.Store("Jog", "EndOfJob");
  panel.Store("ZRStapleLocation", "TopRight");
  panel.Store("ZRFoldType", "HalfFold");
  panel.Update();
  EXPECT_EQ(panel.ItemsEnabled(kPunchSet), (Items{true, false}));
  // Rows 4096-4099 forbid HalfFold: the stored choice moves off it.
  EXPECT_EQ(panel.ItemsEnabled(kFold), (Items{true, false}));
  EXPECT_EQ(panel.Stored("ZRFoldType"), "None");
  EXPECT_FALSE(panel.Enabled(kFold));
}

TEST(ConstraintUpdate, WithoutAPPDStillCollapsesSingleItemPopUps) {
  TestPanel panel("cst-selection.ppd", PanelKind::Finishing);
  panel.Store("Jog", "EndOfJob");
  PMHostSessionSetPPD(PMPrintSession(OrvoGetPMPrintSession(panel.session())), nullptr);
  PDEControlDataItemSetEnabled(panel.Entry(kFold), 1, false);
  panel.Update();
  EXPECT_EQ(panel.ItemsEnabled(kFold), (Items{true, true, true, true}));  // reset, no rows
  EXPECT_FALSE(panel.Enabled(kPunchHoles));
  EXPECT_TRUE(panel.Grey(kPunchHoles + kLabel));
}

}  // namespace

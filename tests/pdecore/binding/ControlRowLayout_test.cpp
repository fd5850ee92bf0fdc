/*
 * Checks how initializeControlRect restacks the rows of a panel once some of them are hidden. A
 * test builds a Layout, which holds a view, its controls and the record table naming them, hides
 * rows and then runs the function once over that table. The assertions read the new origins and
 * the view's height back from the widgets. Hiding has to come before the call, since the rows are
 * placed during it.
 */
#include "pdecore/binding/ControlRowLayout.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/appkit/AppKit.h"

namespace {

// A view with one row per kind (value rows, then a label per row) laid out
// from its top the way a view resource would place them.
struct Layout {
  explicit Layout(std::vector<SInt16> kinds, double height = 300) {
    view = NSCreate<NSView>(NSMakeRect(0, 0, 400, height));
    // Controls start at y 900 + i, outside a view at most 300 high, so an unmoved row is easy to
    // tell from a placed one. They fill the first records in order, which lets y() and hide() use
    // the row number as the index.
    for (size_t i = 0; i < kinds.size(); ++i) {
      Owned<NSView*> control;
      if (kinds[i] == kPanelControlKindCheckBox)
        control = NSCreate<NSButton>(NSMakeRect(100, 900 + i, 200, 18));
      else
        control = NSCreate<NSPopUpButton>(NSMakeRect(100, 900 + i, 200, 26));
      view->addSubview(control);
      keys.push_back(CFStringCreateWithUTF8("Key" + std::to_string(i)));
      records.push_back({control, kinds[i], "Key", keys.back(), nullptr, 0});
    }
    for (size_t i = 0; i < kinds.size(); ++i) {
      if (kinds[i] == kPanelControlKindCheckBox) continue;  // check boxes have no label
      Owned<NSTextField*> label = NSCreate<NSTextField>(NSMakeRect(10, 800 + i, 80, 17));
      view->addSubview(label);
      records.push_back({label, kPanelControlKindLabel, nullptr, keys[i], nullptr, 1});
    }
    // The function gets a bare pointer and no count, so this end record is what closes the table.
    records.push_back({nullptr, kPanelControlKindEnd, nullptr, nullptr, nullptr, 0});
  }
  double y(size_t row) const { return NS<NSView>(records[row].control)->frame().origin.y; }
  // Check boxes have no label, so a row number does not give a label's index; the shared key finds
  // it. With kinds {P, C, P} the label of row 2 is record 4. Gives -1 for a row without a label.
  double labelY(size_t row) const {
    for (const PanelControlRecord& r : records)
      if (r.kind == kPanelControlKindLabel && CFEqual(r.key, keys[row]))
        return NS<NSView>(r.control)->frame().origin.y;
    return -1;
  }
  void hide(size_t row) { NS<NSView>(records[row].control)->setHidden(true); }

  Owned<NSView*> view;
  std::vector<Owned<CFStringRef>> keys;
  std::vector<PanelControlRecord> records;
};

const std::vector<SInt16> kSevenPopUps(7, kPanelControlKindPopUp);

TEST(ControlRowLayout, NoHiddenRowChangesNothing) {
  Layout layout(kSevenPopUps);
  initializeControlRect(layout.records.data(), layout.view);
  EXPECT_EQ(layout.view->frame().size.height, 300);
  EXPECT_EQ(layout.y(0), 900);
  EXPECT_EQ(layout.labelY(0), 800);
  EXPECT_EQ(layout.view->displayCount(), 0);
}

TEST(ControlRowLayout, AHiddenRowClosesUpAndShrinksTheView) {
  Layout layout(kSevenPopUps);
  layout.hide(2);
  initializeControlRect(layout.records.data(), layout.view);
  // One hidden row takes 32 off the height: 300 - 32 = 268. The first visible row sits at 268 - 44
  // = 224 and each later one 32 lower, with its label 6 above that.
  EXPECT_EQ(layout.view->frame().size.height, 268);
  const size_t visible[] = {0, 1, 3, 4, 5, 6};
  const double expected[] = {224, 192, 160, 128, 96, 64};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(layout.y(visible[i]), expected[i]) << visible[i];
    EXPECT_EQ(layout.labelY(visible[i]), expected[i] + 6) << visible[i];
  }
  EXPECT_EQ(layout.y(2), 902);  // the hidden row stays where it was
  EXPECT_EQ(layout.view->displayCount(), 1);
}

TEST(ControlRowLayout, ShrinkingStopsAtTheRowsItWouldRemove) {
  struct Case {
    double height;
    double expectedHeight;
  };
  // Seven hidden rows would take 7 * 32 = 224. A height of 300 leaves 76, but 224 and 100 do not
  // exceed that amount, so those views keep their size.
  for (Case c : {Case{300, 76}, Case{224, 224}, Case{100, 100}}) {
    Layout layout(kSevenPopUps, c.height);
    for (size_t i = 0; i < 7; ++i) layout.hide(i);
    initializeControlRect(layout.records.data(), layout.view);
    EXPECT_EQ(layout.view->frame().size.height, c.expectedHeight) << c.height;
    EXPECT_EQ(layout.y(0), 900);
  }
  Layout small(kSevenPopUps, 30);
  small.hide(0);
  initializeControlRect(small.records.data(), small.view);
  EXPECT_EQ(small.view->frame().size.height, 30);
  EXPECT_EQ(small.y(1), -14);  // still placed from h - 44
}

TEST(ControlRowLayout, CheckBoxesRiseAndLeaveAGapAfterTheirRun) {
  const SInt16 P = kPanelControlKindPopUp, C = kPanelControlKindCheckBox;
  {
    Layout layout({P, P, C, P});
    layout.hide(0);
    initializeControlRect(layout.records.data(), layout.view);
    // Y = 268 - 44 - 32 = 192 when the check box is reached.
    EXPECT_EQ(layout.y(1), 224);
    // A check box sits 6 above Y, at 192 + 6 = 198, and uses up 26 instead of 32. The pop-up after
    // it drops 4 more: 192 - 26 - 4 = 162.
    EXPECT_EQ(layout.y(2), 198);
    EXPECT_EQ(layout.y(3), 162);
  }
  {
    Layout layout({P, P, C, C, P});
    layout.hide(0);
    initializeControlRect(layout.records.data(), layout.view);
    // The extra 4 comes once per run, not per box: 192 - 2 * 26 - 4 = 136 for the pop-up.
    EXPECT_EQ(layout.y(2), 198);
    EXPECT_EQ(layout.y(3), 172);
    EXPECT_EQ(layout.y(4), 136);
  }
}

}  // namespace

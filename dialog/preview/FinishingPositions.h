// Where the series' choices put things on the sheet: one table from option
// and choice keyword to what the preview draws. A choice of an option the
// table knows whose keyword it does not know (a vendor's own name) has no
// known position, and the preview says so instead of guessing.
#pragma once

#include <string>
#include <string_view>

// What a choice does to the sheets.
enum class PreviewEffect {
  kNothing,    // an "off" choice
  kStaple,     // `count` staples at `place`
  kPunch,      // holes along the edge `place`
  kHoleCount,  // a punch makes `count` holes
  kHalfFold,   // folded once across the long edge
  kTriFold,    // folded in three, both flaps inwards
  kZFold,      // folded in three, zigzag
  kFaceUp,     // sheets come out printed side up
  kFaceDown,   // ... printed side down
  kOffsetAfterJob,
  kOffsetAfterSet,
  kBooklet,     // pages imposed two per side in booklet order, folded
  kImagePlace,  // the page image sits at `place` of its room on the sheet
};

// A place on the sheet as it is read.
enum class SheetPlace {
  kCenter,
  kTopLeft,
  kTopCenter,
  kTopRight,
  kBottomLeft,
  kBottomRight,
  kLeft,
  kRight,
  kTop,
  kBottom,
};

struct ChoicePlacement {
  std::string_view option;  // literals: each ends in a nul
  std::string_view choice;
  PreviewEffect effect;
  SheetPlace place = SheetPlace::kCenter;
  int count = 0;
};

// The table's row for the choice, or null. Keywords compare as CUPS
// compares them, regardless of case.
const ChoicePlacement* FindChoicePlacement(const std::string& option, const std::string& choice);
// Whether the table knows the option at all, and with that effect.
bool IsPlacedOption(const std::string& option);
bool IsPlacedOption(const std::string& option, PreviewEffect effect);

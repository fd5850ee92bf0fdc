#include "dialog/preview/FinishingPositions.h"

#include <algorithm>
#include <array>
#include <vector>

#include "dialog/job/PrintJob.h"

namespace {

using enum PreviewEffect;
using enum SheetPlace;

// Positions are those of the page as it is read (orientation-requested
// turns them with the page), as IPP defines its finishing positions.
constexpr ChoicePlacement kPlacements[] = {
    {"ZRStapleLocation", "None", kNothing},
    {"ZRStapleLocation", "TopLeft", kStaple, kTopLeft, 1},
    {"ZRStapleLocation", "TopRight", kStaple, kTopRight, 1},
    {"ZRStapleLocation", "BottomLeft", kStaple, kBottomLeft, 1},
    {"ZRStapleLocation", "BottomRight", kStaple, kBottomRight, 1},
    {"ZRStapleLocation", "DualLeft", kStaple, kLeft, 2},
    {"ZRStapleLocation", "DualRight", kStaple, kRight, 2},
    {"ZRStapleLocation", "DualTop", kStaple, kTop, 2},
    {"ZRStapleLocation", "DualBottom", kStaple, kBottom, 2},
    {"ZRPunchSet", "None", kNothing},
    {"ZRPunchSet", "Left", kPunch, kLeft},
    {"ZRPunchSet", "Right", kPunch, kRight},
    {"ZRPunchSet", "Top", kPunch, kTop},
    {"ZRPunchSet", "Bottom", kPunch, kBottom},
    {"ZRPunchHoles", "2Holes", kHoleCount, kCenter, 2},
    {"ZRPunchHoles", "3Holes", kHoleCount, kCenter, 3},
    {"ZRPunchHoles", "4Holes", kHoleCount, kCenter, 4},
    {"ZRFoldType", "None", kNothing},
    {"ZRFoldType", "HalfFold", kHalfFold},
    {"ZRFoldType", "TriFold", kTriFold},
    {"ZRFoldType", "ZFold", kZFold},
    {"OutputFaceup", "False", kFaceDown},
    {"OutputFaceup", "True", kFaceUp},
    {"Jog", "None", kNothing},
    {"Jog", "EndOfJob", kOffsetAfterJob},
    {"Jog", "EndOfSet", kOffsetAfterSet},
    {"ZRBooklet", "False", kNothing},
    {"ZRBooklet", "True", kBooklet},
    {"ZRImageShift", "False", kNothing},
    {"ZRPrintPosition", "Center", kImagePlace, kCenter},
    {"ZRPrintPosition", "TopLeft", kImagePlace, kTopLeft},
    {"ZRPrintPosition", "TopCenter", kImagePlace, kTopCenter},
    {"ZRPrintPosition", "BottomLeft", kImagePlace, kBottomLeft},
};

// The table's rows of one option.
struct PlacedOption {
  std::string_view name;
  std::vector<const ChoicePlacement*> rows;
};

// The rows of the option named `option` (as CUPS compares names), or null.
// Asked of every option of a job at every change: the options are found by
// the length of their name first, which leaves one or two to compare.
const PlacedOption* FindPlacedOption(const std::string& option) {
  constexpr size_t kLongest = 32;  // longer than every name of the table
  static const auto byLength = [] {
    std::array<std::vector<PlacedOption>, kLongest> options;
    for (const ChoicePlacement& row : kPlacements) {
      std::vector<PlacedOption>& sameLength = options[row.option.size()];
      auto known =
          std::find_if(sameLength.begin(), sameLength.end(),
                       [&](const PlacedOption& placed) { return placed.name == row.option; });
      if (known == sameLength.end()) known = sameLength.insert(sameLength.end(), {row.option, {}});
      known->rows.push_back(&row);
    }
    return options;
  }();
  if (option.size() >= kLongest) return nullptr;
  const std::vector<PlacedOption>& sameLength = byLength[option.size()];
  // Spelled as the table spells it, as the PPD's keywords mostly are, or
  // else in another case.
  for (const PlacedOption& placed : sameLength)
    if (placed.name == option) return &placed;
  for (const PlacedOption& placed : sameLength)
    if (SameCupsName(placed.name, option)) return &placed;
  return nullptr;
}

}  // namespace

const ChoicePlacement* FindChoicePlacement(const std::string& option, const std::string& choice) {
  if (const PlacedOption* placed = FindPlacedOption(option))
    for (const ChoicePlacement* row : placed->rows)
      if (SameCupsName(row->choice, choice)) return row;
  return nullptr;
}

bool IsPlacedOption(const std::string& option) {
  return FindPlacedOption(option) != nullptr;
}

bool IsPlacedOption(const std::string& option, PreviewEffect effect) {
  const PlacedOption* placed = FindPlacedOption(option);
  return placed && std::any_of(placed->rows.begin(), placed->rows.end(),
                               [&](const ChoicePlacement* row) { return row->effect == effect; });
}

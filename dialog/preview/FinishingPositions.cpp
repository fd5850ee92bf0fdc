#include "dialog/preview/FinishingPositions.h"

#include <strings.h>

#include <algorithm>
#include <vector>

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

// As CUPS compares names, regardless of case. The table's names know their
// length, which rules out most rows before strcasecmp.
bool Same(std::string_view name, const std::string& other) {
  return name.size() == other.size() && strcasecmp(name.data(), other.c_str()) == 0;
}

}  // namespace

const ChoicePlacement* FindChoicePlacement(const std::string& option, const std::string& choice) {
  for (const ChoicePlacement& row : kPlacements)
    if (Same(row.option, option) && Same(row.choice, choice)) return &row;
  return nullptr;
}

bool IsPlacedOption(const std::string& option) {
  // Asked of every option of a job: the table's options once each, not
  // once per row.
  static const std::vector<std::string_view> options = [] {
    std::vector<std::string_view> distinct;
    for (const ChoicePlacement& row : kPlacements)
      if (std::find(distinct.begin(), distinct.end(), row.option) == distinct.end())
        distinct.push_back(row.option);
    return distinct;
  }();
  return std::any_of(options.begin(), options.end(),
                     [&](std::string_view name) { return Same(name, option); });
}

bool IsPlacedOption(const std::string& option, PreviewEffect effect) {
  for (const ChoicePlacement& row : kPlacements)
    if (Same(row.option, option) && row.effect == effect) return true;
  return false;
}

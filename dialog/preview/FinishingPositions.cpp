/*
 * Maps finishing and output choices of a PPD to what the preview draws for them, by way of one
 * constant table. Each row ties an option and choice to an effect and, where it matters, a place
 * on the sheet and a count. The lookups scan the rows in order and compare names regardless of
 * case, so a new choice needs only a new row.
 */
#include "dialog/preview/FinishingPositions.h"

#include <strings.h>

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

// As CUPS compares names, regardless of case.
bool Same(const char* name, const std::string& other) {
  return strcasecmp(name, other.c_str()) == 0;
}

}  // namespace

// Null means that the table has no row for the choice, which differs from a row with kNothing:
// ZRImageShift "False" finds such a row, while "True" gives null. The pointer leads into the
// constant table, so it stays valid and the caller does not free it.
const ChoicePlacement* FindChoicePlacement(const std::string& option, const std::string& choice) {
  for (const ChoicePlacement& row : kPlacements)
    if (Same(row.option, option) && Same(row.choice, choice)) return &row;
  return nullptr;
}

// True as soon as one choice of the option has a row, even if that row draws nothing, as for
// ZRImageShift; a particular choice may still have no placement.
bool IsPlacedOption(const std::string& option) {
  for (const ChoicePlacement& row : kPlacements)
    if (Same(row.option, option)) return true;
  return false;
}

// Asks whether some choice of the option has this effect, not whether the current one does:
// ZRPunchSet with kPunch is true, with kHoleCount false, since the counts are in the rows of
// ZRPunchHoles.
bool IsPlacedOption(const std::string& option, PreviewEffect effect) {
  for (const ChoicePlacement& row : kPlacements)
    if (Same(row.option, option) && row.effect == effect) return true;
  return false;
}

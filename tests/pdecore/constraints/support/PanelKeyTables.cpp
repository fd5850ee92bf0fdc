/*
 * Supplies constant key tables that tie each PPD keyword of a panel to its control ID and to the
 * labels to grey with that control, and opens the PPD files the tests run on. A table entry points
 * to a RelatedControlList, which points to an ID array; all of them are constants with static
 * storage, so the pointers stay valid for the whole run.
 */
#include "PanelKeyTables.h"

namespace {

// A label's ID is its control's ID plus 50: 351 belongs to control 301.
const int32_t kJogLabel[] = {351, -1};
const int32_t kStapleLabel[] = {352, -1};
const int32_t kPunchSetLabel[] = {353, -1};
const int32_t kPunchHolesLabel[] = {354, -1};
const int32_t kFoldLabel[] = {355, -1};
const int32_t kOutputBinLabel[] = {356, -1};
const int32_t kFaceupLabel[] = {357, -1};
// The count covers the label IDs without the closing -1, hence 1 for a two-element array.
const RelatedControlList kRelatedJog = {1, kJogLabel};
const RelatedControlList kRelatedStaple = {1, kStapleLabel};
const RelatedControlList kRelatedPunchSet = {1, kPunchSetLabel};
const RelatedControlList kRelatedPunchHoles = {1, kPunchHolesLabel};
const RelatedControlList kRelatedFold = {1, kFoldLabel};
const RelatedControlList kRelatedOutputBin = {1, kOutputBinLabel};
const RelatedControlList kRelatedFaceup = {1, kFaceupLabel};

const int32_t kBookletLabel[] = {250, -1};
const int32_t kResolutionLabel[] = {252, -1};
const int32_t kSmoothingLabel[] = {253, -1};
const int32_t kTonerSaveLabel[] = {254, -1};
const int32_t kPositionLabel[] = {255, -1};
const RelatedControlList kRelatedBooklet = {1, kBookletLabel};
const RelatedControlList kRelatedResolution = {1, kResolutionLabel};
const RelatedControlList kRelatedSmoothing = {1, kSmoothingLabel};
const RelatedControlList kRelatedTonerSave = {1, kTonerSaveLabel};
const RelatedControlList kRelatedPosition = {1, kPositionLabel};

}  // namespace

// Entry n holds control ID 301 + n. TestPanel numbers its pop-ups by that rule, so a reordered
// entry would pair a keyword with the wrong ID.
const PPDKeyTableEntry kFinishingKeyTable[8] = {
    {"Jog", 301, &kRelatedJog},
    {"ZRStapleLocation", 302, &kRelatedStaple},
    {"ZRPunchSet", 303, &kRelatedPunchSet},
    {"ZRPunchHoles", 304, &kRelatedPunchHoles},
    {"ZRFoldType", 305, &kRelatedFold},
    {"OutputBin", 306, &kRelatedOutputBin},
    {"OutputFaceup", 307, &kRelatedFaceup},
    {"", 0, nullptr},
};

const PPDKeyTableEntry kImageLayoutKeyTable[7] = {
    {"ZRBooklet", 200, &kRelatedBooklet},
    {"ZRImageShift", 201, nullptr},
    {"Resolution", 202, &kRelatedResolution},
    {"ZRSmoothing", 203, &kRelatedSmoothing},
    {"ZRTonerSave", 204, &kRelatedTonerSave},
    {"ZRPrintPosition", 205, &kRelatedPosition},
    {"", 0, nullptr},
};

PPDFile OpenFixturePPD(const std::string& name) {
  // The bare file name is appended directly, so both directories must end in a slash.
  // PDE_FIXTURE_DIR has to be a string literal, because it is joined to the next one at compile
  // time.
  const std::string dir =
      name == "QLSeries.ppd" ? std::string(PDE_SOURCE_DIR) + "/examples/" : PDE_FIXTURE_DIR "/ppd/";
  // ppdOpenFile returns null on failure; the result is then an empty PPDFile, which the caller has
  // to check.
  return PPDFile(ppdOpenFile((dir + name).c_str()));
}

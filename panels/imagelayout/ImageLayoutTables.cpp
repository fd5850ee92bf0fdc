#include "ImageLayoutTables.h"

namespace {

// The label of each pop-up, by control ID; each list ends with -1. The check
// box has no label, so disabling it greys nothing.
const int32_t si32RelatedZRBooklet[] = {250, -1};
const int32_t si32RelatedResolution[] = {252, -1};
const int32_t si32RelatedZRSmoothing[] = {253, -1};
const int32_t si32RelatedTonerSave[] = {254, -1};
const int32_t si32RelatedPrintPosition[] = {255, -1};

const RelatedControlList stRelatedZRBooklet = {1, si32RelatedZRBooklet};
const RelatedControlList stRelatedResolution = {1, si32RelatedResolution};
const RelatedControlList stRelatedZRSmoothing = {1, si32RelatedZRSmoothing};
const RelatedControlList stRelatedTonerSave = {1, si32RelatedTonerSave};
const RelatedControlList stRelatedPrintPosition = {1, si32RelatedPrintPosition};

}  // namespace

const PPDKeyTableEntry SetupPPDKeyTableImageLayout[kImageLayoutKeyTableCount + 1] = {
    {"ZRBooklet", 200, &stRelatedZRBooklet},
    {"ZRImageShift", 201, nullptr},
    {"Resolution", 202, &stRelatedResolution},
    {"ZRSmoothing", 203, &stRelatedZRSmoothing},
    {"ZRTonerSave", 204, &stRelatedTonerSave},
    {"ZRPrintPosition", 205, &stRelatedPrintPosition},
    {"", 0, nullptr},
};

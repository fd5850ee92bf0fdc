/*
 * Links each Finishing keyword to its control ID and, through a list, to the label that follows
 * the control's state. OutputBin, for example, leads to 306, then stRelatedOutputBin, then 356.
 * These IDs must match the rows in FinishingPDE's ControlTable.
 */
#include "FinishingTables.h"

namespace {

// The label of each control, by control ID; each list ends with -1.
const int32_t si32RelatedJog[] = {351, -1};
const int32_t si32RelatedZRStapleLocation[] = {352, -1};
const int32_t si32RelatedZRPunchSet[] = {353, -1};
const int32_t si32RelatedZRPunchHoles[] = {354, -1};
const int32_t si32RelatedZRFoldType[] = {355, -1};
const int32_t si32RelatedOutputBin[] = {356, -1};
const int32_t si32RelatedOutputFaceup[] = {357, -1};

// The count of 1 leaves out the closing -1.
const RelatedControlList stRelatedJog = {1, si32RelatedJog};
const RelatedControlList stRelatedZRStapleLocation = {1, si32RelatedZRStapleLocation};
const RelatedControlList stRelatedZRPunchSet = {1, si32RelatedZRPunchSet};
const RelatedControlList stRelatedZRPunchHoles = {1, si32RelatedZRPunchHoles};
const RelatedControlList stRelatedZRFoldType = {1, si32RelatedZRFoldType};
const RelatedControlList stRelatedOutputBin = {1, si32RelatedOutputBin};
const RelatedControlList stRelatedOutputFaceup = {1, si32RelatedOutputFaceup};

}  // namespace

// Raising kFinishingKeyTableCount without adding an entry would make the blank end entry count as
// a real one, since UpdateCST passes that count on.
const PPDKeyTableEntry SetupPPDKeyTableFinishing[kFinishingKeyTableCount + 1] = {
    {"Jog", 301, &stRelatedJog},
    {"ZRStapleLocation", 302, &stRelatedZRStapleLocation},
    {"ZRPunchSet", 303, &stRelatedZRPunchSet},
    {"ZRPunchHoles", 304, &stRelatedZRPunchHoles},
    {"ZRFoldType", 305, &stRelatedZRFoldType},
    {"OutputBin", 306, &stRelatedOutputBin},
    {"OutputFaceup", 307, &stRelatedOutputFaceup},
    {"", 0, nullptr},
};

// A PPD from outside: whatever libcups accepts, the core's option records,
// PPD queries and constraint lists must read, and both panels must live
// through a whole dialog over it.
#include <vector>

#include "fuzz/FuzzPPD.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/PanelDriver.h"
#include "host/print/PrintHost.h"
#include "panels/finishing/FinishingTables.h"
#include "panels/imagelayout/ImageLayoutTables.h"
#include "pdecore/constraints/UIConstraintsList.h"
#include "pdecore/ppd/PPDDuplex.h"
#include "pdecore/ppd/PPDQueries.h"
#include "pdecore/ppd/PPDUIOption.h"

namespace {

// Gathers pointers into the PPD's own arrays, so they hold only until ppdClose. Subgroups are
// groups themselves, hence the recursion.
void CollectOptions(ppd_group_t* group, std::vector<ppd_option_t*>* options) {
  for (int i = 0; i < group->num_options; ++i) options->push_back(&group->options[i]);
  for (int i = 0; i < group->num_subgroups; ++i) CollectOptions(&group->subgroups[i], options);
}

// Every lookup of a record, in both directions, for each of its choices.
void ReadRecord(const PPDUIOption* option) {
  PPDUIOptionGetSelfKey(option);
  PPDUIOptionGetSelfAlias(option);
  PPDUIOptionGetDefaultIndex(option);
  PPDUIOptionGetDefaultKey(option);
  PPDUIOptionGetDefaultAlias(option);
  SInt16 count = PPDUIOptionGetItemCount(option);
  // Goes one step past both ends: a record with 2 choices is asked for -1, 0, 1 and 2. Whatever an
  // out-of-range index gives as key and alias then goes into the reverse lookups too.
  for (CFIndex i = -1; i <= count; ++i) {
    CFStringRef key = PPDUIOptionIndexToKey(option, i);
    CFStringRef alias = PPDUIOptionIndexToAlias(option, i);
    PPDUIOptionKeyToIndex(option, key);
    PPDUIOptionKeyToAlias(option, key);
    PPDUIOptionAliasToKey(option, alias);
  }
}

void ExerciseOption(ppd_file_t* ppd, const ppd_option_t* cupsOption) {
  const char* keyword = cupsOption->keyword;
  if (PPDUIOption* option = CreatePPDUIOption(ppd, keyword)) {
    ReadRecord(option);
    DeletePPDUIOption(option);
  }
  Owned<CFStringRef> key = CFStringCreateWithUTF8(keyword);
  if (PPDUIOption* option = CreatePPDUIOptionWithCFKey(ppd, key)) DeletePPDUIOption(option);

  PPDUIOption record{};
  if (SetupPPDUIOption(&record, ppd, keyword)) ReadRecord(&record);
  // Runs whether or not the setup succeeded, so clearing has to cope with whatever a refused setup
  // leaves in the zeroed record.
  ClearPPDUIOption(&record);
  PPDUIOptionTiny tiny{};
  SetupPPDUIOptionTiny(&tiny, ppd, keyword);
  ClearPPDUIOptionTiny(&tiny);

  PDECustomGetPPDDefaultItemByCStringKey(ppd, keyword);
  PDECustomGetPPDDefaultItem(ppd, key);
  for (int i = 0; i < cupsOption->num_choices; ++i) {
    Owned<CFStringRef> choice = CFStringCreateWithUTF8(cupsOption->choices[i].choice);
    PDECustomGetPPDAliasItem(key, choice, ppd);
  }
}

// The page sizes, matched against each paper rectangle the PPD gives.
void ExercisePageSizes(ppd_file_t* ppd) {
  PPDUIOption papers{};
  if (SetupPPDPageSize(&papers, ppd)) {
    for (int i = 0; i < ppd->num_sizes; ++i) {
      const ppd_size_t& size = ppd->sizes[i];
      // PMRect runs top, left, bottom, right, so the length comes before the width: a 612 by 792
      // paper becomes {0, 0, 792, 612}.
      PMRect rect{0, 0, size.length, size.width};
      CFStringRef keyword = nullptr;
      PPDPaperSizeFindAdjustedPMRect(&papers, &rect, kPMPortrait, &keyword);
    }
  }
  ClearPPDUIOption(&papers);
}

void ExerciseConstraints(ppd_file_t* ppd) {
  UIConstraintsList list{};
  UIConstraintsPPDInitializeArgument(ppd, &list);
  for (const PPDKeyTableEntry* table : {SetupPPDKeyTableFinishing, SetupPPDKeyTableImageLayout}) {
    // Starts at -1 so that a call which never sets the count fails the check below.
    int32_t count = -1;
    const PPDConstraintRows* rows =
        CreateUIConstrainstPPDListForEveryUserPaneArgument(table, &count, &list);
    // Filtering can only leave constraints out, so the count must lie between 0 and the PPD's
    // total and match the rows handed back.
    if (rows == nullptr || count < 0 || count > list.iNumOfUIConstraints || rows->count() != count)
      FuzzFail("a filtered constraint table does not fit the PPD's constraints");
  }
  // The filtered rows are released through the list, so this comes before the list itself is
  // finalized.
  ReleaseUIConstrainstPPDListForEveryUserPaneArgument(&list);
  UIConstraintsPPDFinalize(&list);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ppd_file_t* ppd = OpenPPDFromBytes(data, size);
  // Bytes that libcups refuses are an ordinary input, not a failure.
  if (ppd == nullptr) return 0;

  std::vector<ppd_option_t*> options;
  for (int i = 0; i < ppd->num_groups; ++i) CollectOptions(&ppd->groups[i], &options);
  for (const ppd_option_t* option : options) ExerciseOption(ppd, option);
  ExercisePageSizes(ppd);
  // The results of these two calls are not looked at; they only have to get through the PPD
  // without a crash.
  CreatePPDInstallableOptionDict(ppd);
  CreatePPDConstraintsArray(ppd);
  ExerciseConstraints(ppd);

  DrivePanels(ppd, PMHostCreatePrintSettings());
  // Closed last, since the collected options point into the PPD and the panels run over it.
  ppdClose(ppd);
  return 0;
}

// The peak heap of opening the dialog (the dialog library's opening with
// empty print settings, both panels made and shown) against libcups' own
// for the PPD (ppdOpenFile and ppdMarkDefaults), each counted in a child
// of its own from a reset right before the operation.
#include <cstdio>

#include "bench/ratio/BenchDialog.h"
#include "bench/ratio/ChildKinds.h"
#include "bench/ratio/ChildProcess.h"
#include "bench/ratio/HeapCount.h"
#include "bench/ratio/Levels.h"
#include "bench/ratio/TemporaryHome.h"

bool CountDialogHeap(const RatioOptions& options) {
  if (!HeapCounted()) return false;
  TemporaryHome home;
  ResetHeapPeak();
  OpenedDialog opened;
  if (!OpenBenchDialog(options, &opened)) return false;
  PrintChildFigure("peak", double(HeapPeakSinceReset()));
  return true;
}

bool CountLibcupsHeap(const RatioOptions& options) {
  if (!HeapCounted()) return false;
  ResetHeapPeak();
  ppd_file_t* ppd = ppdOpenFile(options.ppdPath.c_str());
  if (ppd == nullptr) return false;
  ppdMarkDefaults(ppd);
  PrintChildFigure("peak", double(HeapPeakSinceReset()));
  ppdClose(ppd);
  return true;
}

LevelStatus RunHeapLevel(const RatioOptions& options, std::vector<Ratio>* ratios) {
  if (!HeapCountable()) {
    std::printf("heap: not counted under the address sanitizer\n");
    return LevelStatus::kRan;
  }
  ChildFigures dialog, libcups;
  if (!RunChild(kDialogHeapChild, options, &dialog) ||
      !RunChild(kLibcupsHeapChild, options, &libcups))
    return LevelStatus::kFailed;
  std::printf("heap: opened dialog: %.0f KiB at the peak\n", dialog["peak"] / 1024);
  std::printf("heap: ppdOpenFile+ppdMarkDefaults: %.0f KiB at the peak\n", libcups["peak"] / 1024);
  ratios->push_back({"heap/libcups", dialog["peak"] / libcups["peak"]});
  return LevelStatus::kRan;
}

// The panel level: both real plug-ins loaded into the panel tests' dialog
// host over the PPD (defaults marked, then each --mark), both panels created
// and shown. Interleaved, it times a click on the Finishing pop-up
// alternating its two usable items, each panel's willShow and creating both
// panels, and, on the PPD opened a second time with the same marks, one
// cached ppdConflicts and one ppdOpenFile.
#include <algorithm>
#include <cstdio>

#include "bench/ratio/ClickTarget.h"
#include "bench/ratio/Figures.h"
#include "bench/ratio/Levels.h"
#include "bench/ratio/MarkedPPD.h"
#include "pdecore/constraints/UIConstraintsList.h"
#include "tests/panels/support/PanelHarness.h"
#include "tests/pdecore/constraints/support/PanelKeyTables.h"

namespace {

// Builds the constraint list for one panel's key table only to learn how many rows it keeps, then
// releases the rows and finalizes the list.
int32_t KeptRows(ppd_file_t* ppd, const PPDKeyTableEntry* keyTable) {
  UIConstraintsList list{};
  int32_t kept = 0;
  UIConstraintsPPDInitializeArgument(ppd, &list);
  CreateUIConstrainstPPDListForEveryUserPaneArgument(keyTable, &kept, &list);
  ReleaseUIConstrainstPPDListForEveryUserPaneArgument(&list);
  UIConstraintsPPDFinalize(&list);
  return kept;
}

}  // namespace

// Works on two separately opened PPDs, the host's for the panels and `reference` for libcups, both
// with the same marks so that their figures compare. Ratios are added only after a full run
// without a refused click.
LevelStatus RunPanelLevel(const RatioOptions& options, std::vector<Ratio>* ratios) {
  DialogHost host(options.ppdPath);
  MarkedPPD reference(options);
  if (host.ppd() == nullptr || !reference) return LevelStatus::kCannotRun;
  MarkAll(host.ppd(), options);

  Owned<PDEPlugIn*> finishingFactory = LoadPanelFactory("FinishingPDE");
  Owned<PDEPlugIn*> imageLayoutFactory = LoadPanelFactory("ImageLayoutPDE");
  // A factory that did not load gives a null panel, so the check below covers both failures.
  Owned<PDEPanel*> finishing = finishingFactory ? host.makePanel(finishingFactory) : nullptr;
  Owned<PDEPanel*> imageLayout = imageLayoutFactory ? host.makePanel(imageLayoutFactory) : nullptr;
  if (!finishing || !imageLayout) {
    std::fprintf(stderr, "pde_ratio: the plug-ins did not make both panels\n");
    return LevelStatus::kFailed;
  }
  // Shown once before the timing, so that the timed willShow calls are repeats and not the first
  // one.
  finishing->willShow();
  imageLayout->willShow();
  const ClickTarget click = FindClickTarget(finishing->panelView(), options.clickKeyword);
  if (click.popUp == nullptr) {
    ReportNoClickTarget(options.clickKeyword);
    return LevelStatus::kCannotRun;
  }

  std::printf("UIConstraints: %d\n", reference.get()->num_consts);
  const int32_t finishingRows = KeptRows(host.ppd(), kFinishingKeyTable);
  std::printf("rows kept: Finishing %d, Image Layout %d\n", finishingRows,
              KeptRows(host.ppd(), kImageLayoutKeyTable));
  std::printf("click: %s items %ld and %ld\n", click.keyword.c_str(), long(click.items[0]),
              long(click.items[1]));
  std::printf("conflicts: %d\n", ppdConflicts(reference.get()));  // also builds libcups' cache

  // The counter runs on through all samples and rounds, so the clicks keep alternating: the first
  // takes items[1], the second items[0], the third items[1].
  int clicks = 0;
  bool refused = false;
  // What a sample makes is kept here, so that releasing it does not count in the sample's time.
  std::vector<Owned<PDEPanel*>> created;
  std::vector<ppd_file_t*> opened;
  // The ratios below pick figures by position, so a new or moved entry means changing those
  // indices too.
  std::vector<Figure> figures = {
      {"click", [&] { refused |= !click.popUp->clickItemAtIndex(click.items[++clicks & 1]); }},
      {"willShow Finishing", [&] { finishing->willShow(); }},
      {"willShow Image Layout", [&] { imageLayout->willShow(); }},
      {"create both panels",
       [&] {
         created.push_back(host.makePanel(finishingFactory));
         created.push_back(host.makePanel(imageLayoutFactory));
       }},
      {"ppdConflicts", [&] { ppdConflicts(reference.get()); }},
      {"ppdOpenFile", [&] { opened.push_back(ppdOpenFile(options.ppdPath.c_str())); }},
  };
  // Runs after the samples of every figure; for those that make nothing both vectors are empty and
  // it does nothing.
  TimeInterleaved(figures, options, [&] {
    created.clear();
    for (ppd_file_t* ppd : opened) ppdClose(ppd);
    opened.clear();
  });
  // One refusal is enough to fail the level, as `refused` is never cleared: a click that did
  // nothing would make the median meaningless.
  if (refused) {
    std::fprintf(stderr, "pde_ratio: a click on %s was refused\n", click.keyword.c_str());
    return LevelStatus::kFailed;
  }
  // With --figure the other figures have no samples, so no ratio can be formed.
  if (!options.figure.empty()) return LevelStatus::kRan;

  const double willShowFinishing = figures[1].median();
  // Seconds become nanoseconds per row: 12 microseconds over 400 rows give 30 ns. The check avoids
  // dividing by zero when no row is kept.
  if (finishingRows > 0)
    std::printf("willShow Finishing per kept row: %.1f ns\n",
                willShowFinishing * 1e9 / finishingRows);
  const double conflicts = figures[4].median();
  ratios->push_back({"click/ppdConflicts", figures[0].median() / conflicts});
  // The slower of the two panels counts: 8 and 12 microseconds against 4 for ppdConflicts give 3.
  ratios->push_back(
      {"willShow/ppdConflicts", std::max(willShowFinishing, figures[2].median()) / conflicts});
  // One sample call creates both panels, so the pair is set against a single opening.
  ratios->push_back({"create/ppdOpen", figures[3].median() / figures[5].median()});
  return LevelStatus::kRan;
}

// The dialog level: what the dialog library does for one user's change in a
// panel tab of the window, the calls PrintWindow makes for it (`changed`:
// `refresh`, then `reportMoves` and `showConflicts`) without the widgets:
// the panel's click, the moves, each panel's reasons, the preview's
// settings and layout, and the job's conflicts. The reference is libcups
// doing the same change on its own copy of the PPD: ppdMarkOption and
// ppdConflicts.
#include <cstdio>

#include "bench/ratio/BenchDialog.h"
#include "bench/ratio/ClickTarget.h"
#include "bench/ratio/Figures.h"
#include "bench/ratio/Levels.h"
#include "bench/ratio/MarkedPPD.h"
#include "bench/ratio/TemporaryHome.h"
#include "dialog/explain/ChoiceMoves.h"
#include "dialog/explain/ExplanationText.h"
#include "dialog/options/JobConflicts.h"
#include "dialog/preview/PreviewLayout.h"
#include "dialog/preview/PreviewOptions.h"
#include "dialog/preview/PreviewSettings.h"

namespace {

// The window's preview pane without a document lays out no pages of it.
constexpr int kDocumentPages = 0;

// One user's change, as the window handles it. `shown_` counts what would
// be shown, so that nothing of it is left unused.
class DialogChange {
 public:
  explicit DialogChange(OpenedDialog& opened)
      : opened_(opened), dialog_(*opened.dialog), explainer_(dialog_.ppd()), moves_(opened.moves) {
    moves_.WillAct(dialog_, "");
  }

  void operator()(const ClickTarget& click, CFIndex item) {
    refused_ |= !click.popUp->clickItemAtIndex(item);
    moves_.ActedOn(dialog_, click.keyword);
    refresh();
    for (const ChoiceMove& move : moves_.Moves(dialog_, explainer_))
      shown_ += MoveSentence(move).size();
    moves_.WillAct(dialog_, "");
    const std::vector<JobConflict> conflicts = FindCurrentConflicts(dialog_);
    if (!conflicts.empty()) shown_ += ConflictsSentence(conflicts).size();
  }

  bool refused() const { return refused_; }

 private:
  // PrintWindow::refresh with a panel tab in front: each panel tab's
  // reasons and the preview. General, the features and the summary ask the
  // dialog library as they come to the front, not for a change behind them.
  void refresh() {
    for (DialogPanel& panel : dialog_.panels())
      shown_ += explainer_.Explain(dialog_, panel).controls.size();
    const PreviewLayout layout =
        LayOutPreview(ReadPreviewSettings(dialog_, PreviewJobOptions(dialog_, opened_.destination)),
                      kDocumentPages);
    shown_ += layout.sheets.size();
  }

  OpenedDialog& opened_;
  PrintDialog& dialog_;
  const DialogExplainer explainer_;
  ChoiceMoves moves_;
  size_t shown_ = 0;
  bool refused_ = false;
};

}  // namespace

LevelStatus RunDialogLevel(const RatioOptions& options, std::vector<Ratio>* ratios) {
  TemporaryHome home;
  MarkedPPD reference(options);
  if (!reference) return LevelStatus::kCannotRun;
  OpenedDialog opened;
  if (!OpenBenchDialog(options, &opened)) return LevelStatus::kFailed;
  DialogPanel* finishing = FinishingPanel(*opened.dialog);
  const ClickTarget click =
      FindClickTarget(finishing ? finishing->view : nullptr, options.clickKeyword);
  if (click.popUp == nullptr) {
    ReportNoClickTarget(options.clickKeyword);
    return LevelStatus::kCannotRun;
  }
  ppdConflicts(reference.get());  // builds libcups' cache, as the panel level does

  DialogChange change(opened);
  int clicks = 0;
  int marks = 0;
  std::vector<Figure> figures = {
      {"dialog click", [&] { change(click, click.items[++clicks & 1]); }},
      {"ppdMarkOption+ppdConflicts",
       [&] {
         ppdMarkOption(reference.get(), click.keyword.c_str(), click.choices[++marks & 1].c_str());
         ppdConflicts(reference.get());
       }},
  };
  TimeInterleaved(figures, options);
  if (change.refused()) {
    std::fprintf(stderr, "pde_ratio: a click on %s was refused\n", click.keyword.c_str());
    return LevelStatus::kFailed;
  }
  if (options.figure.empty())
    ratios->push_back({"dialog/libcups", figures[0].median() / figures[1].median()});
  return LevelStatus::kRan;
}

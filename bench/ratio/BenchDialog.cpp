/*
 * Turns the PPD path and the marks into a dialog request, opens it, and calls willShow on each
 * panel, so that callers get panels already shown once.
 */
#include "bench/ratio/BenchDialog.h"

#include <cstdio>

#include "tests/panels/support/PanelHarness.h"

const char kBenchPrinterID[] = "QLSeries";

DialogActions BenchActions(const RatioOptions& options) {
  DialogActions actions;
  for (const auto& [keyword, choice] : options.marks)
    actions.hostOptions.push_back({keyword, choice});
  return actions;
}

bool OpenBenchDialog(const RatioOptions& options, OpenedDialog* opened) {
  const DialogRequest request{options.ppdPath,      "", "", kBenchPrinterID, PDE_PLUGIN_DIR,
                              BenchActions(options)};
  // Succeeds without touching the settings, so the dialog starts with no saved choices.
  const auto emptySettings = [](const Destination&, Owned<PMPrintSettings>*) {
    return DialogStatus::Success();
  };
  const DialogStatus status = OpenPrintDialog(request, emptySettings, opened);
  if (!status.ok()) {
    std::fprintf(stderr, "pde_ratio: the dialog did not open: %s\n", status.message.c_str());
    return false;
  }
  for (DialogPanel& panel : opened->dialog->panels()) panel.panel->willShow();
  return true;
}

DialogPanel* FinishingPanel(PrintDialog& dialog) {
  // Only the end of the kind is compared, with its dot, so a last component such as "PreFinishing"
  // does not match.
  for (DialogPanel& panel : dialog.panels())
    if (Utf8(panel.panel->panelKind()).ends_with(".Finishing")) return &panel;
  return nullptr;
}

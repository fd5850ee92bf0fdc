// The print dialog that the host program stands in for: it owns the queue's
// PPD, the print session, print settings, page format and the callback
// object, loads the panel plug-ins and keeps the panels they make.
//
// Everything the panels borrow (PPD, print objects, callback) outlives them:
// the panels are released first when the dialog goes away.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "dialog/opening/DialogPPD.h"
#include "dialog/opening/DialogStatus.h"
#include "dialog/opening/PanelControls.h"
#include "host/appkit/NSView.h"
#include "host/plugin/PDEHostCallback.h"
#include "host/plugin/PDEPlugIn.h"
#include "host/print/PrintHost.h"

class ConflictAnswers;
class KeptTicket;
class KeptChoicesInForce;

// A panel with the view the dialog loaded for it.
struct DialogPanel {
  Owned<PDEPanel*> panel;
  NSView* view = nullptr;                        // lent by the panel
  std::vector<PanelValueControl> valueControls;  // of the view, lent with it
};

class PrintDialog {
 public:
  // The session gets the current printer `printerID` (none when unset) and
  // the PPD; the page format and the destination paper are the PPD's
  // default page size.
  PrintDialog(PPDHandle ppd, Owned<PMPrintSettings> settings,
              const std::optional<std::string>& printerID);
  ~PrintDialog();
  PrintDialog(const PrintDialog&) = delete;
  PrintDialog& operator=(const PrintDialog&) = delete;

  // Loads every *.plugin bundle of the folder in name order and asks each
  // factory for panels of the dialog's panel type, then loads their views.
  // A bundle that does not load is skipped with a message on stderr; a
  // folder that cannot be read is a failure, one without any bundle is
  // refused.
  DialogStatus LoadPanels(const std::string& pluginDir);

  ppd_file_t* ppd() const { return ppd_.get(); }
  PMPrintSession session() const { return session_; }
  PMPrintSettings settings() const { return settings_; }
  PMPageFormat pageFormat() const { return pageFormat_; }
  const std::optional<std::string>& printerID() const { return printerID_; }
  std::vector<DialogPanel>& panels() { return panels_; }
  // libcups' answers about the host's options, kept for the dialog's PPD.
  ConflictAnswers& conflictAnswers();
  // The last readings of the job ticket and the choices in force, given
  // again while they are the same.
  KeptTicket& keptTicket();
  KeptChoicesInForce& keptChoicesInForce();
  // The options the host shows (see HostShownOptions), which depend on the
  // PPD and the panels only: kept once found, forgotten when panels load.
  std::optional<std::vector<ppd_option_t*>>& hostShownOptions() { return hostShownOptions_; }
  // The PPD's option of that name as ppdFindOption finds it (regardless of
  // case), or null. Each name is looked up once: the PPD's options stay as
  // they are while the dialog has it.
  ppd_option_t* FindOption(const std::string& name);

  // The document paper: page format and destination paper become the PPD
  // page size `size`, and PageSize is marked in the PPD.
  void SetPaper(ppd_size_t* size);

 private:
  PPDHandle ppd_;
  std::optional<std::string> printerID_;
  Owned<PMPrintSession> session_;
  Owned<PMPrintSettings> settings_;
  Owned<PMPageFormat> pageFormat_;
  Owned<PDEHostCallback*> callback_;
  std::vector<Owned<PDEPlugIn*>> factories_;
  std::vector<DialogPanel> panels_;
  std::unique_ptr<ConflictAnswers> conflictAnswers_;
  std::unique_ptr<KeptTicket> keptTicket_;
  std::unique_ptr<KeptChoicesInForce> keptChoicesInForce_;
  std::optional<std::vector<ppd_option_t*>> hostShownOptions_;
  std::unordered_map<std::string, ppd_option_t*> foundOptions_;
};

// A headless panel for the constraint evaluation: a queue's PPD in a print
// session, print settings holding the job ticket, pop-ups, check box and
// labels filled from the PPD as a panel fills them, the control data table,
// the session and context records, and the panel's filtered constraints.
#pragma once

#include <string>
#include <vector>

#include "host/appkit/NSButton.h"
#include "host/appkit/NSPopUpButton.h"
#include "host/appkit/NSTextField.h"
#include "host/plugin/PDEHostCallback.h"
#include "pdecore/constraints/support/PanelKeyTables.h"
#include "pdecore/controls/PDEControlData.h"
#include "pdecore/session/PDECoreSession.h"

enum class PanelKind { Finishing, ImageLayout };

class TestPanel {
 public:
  TestPanel(const char* ppdName, PanelKind kind);
  // On a PPD opened elsewhere, which the panel closes.
  TestPanel(PPDFile ppd, PanelKind kind);
  ~TestPanel();
  TestPanel(const TestPanel&) = delete;
  TestPanel& operator=(const TestPanel&) = delete;

  // The panel's view update: reset, then the constraints.
  void Update();
  // The same update over the same rows handed in as rows from elsewhere,
  // which the evaluation takes row by row.
  void UpdateRowByRow();

  // The user's (or the other panel's) stored choice: written to the job
  // ticket without marking the PPD, and shown by this panel's control of the
  // keyword if it has one.
  void Store(const char* keyword, const char* choice);
  // The ticket's choice, "" when it holds none.
  std::string Stored(const char* keyword);
  // The host's duplex mode in the print settings (0 removes it).
  void SetDuplexMode(int mode);
  // The host takes its print settings away: every ticket access fails.
  void DropPrintSettings() { callback_->setPrintSettings(nullptr); }

  PDEControlData* Entry(SInt32 id) const { return PDEControlDataGetByID(table_, id); }
  bool Enabled(SInt32 id) const;
  // Items are numbered from 1.
  bool ItemEnabled(SInt32 id, CFIndex item) const;
  std::vector<bool> ItemsEnabled(SInt32 id) const;
  CFIndex Selected(SInt32 id) const;
  bool Grey(SInt32 labelID) const;
  int State(SInt32 id) const;

  ppd_file_t* ppd() const { return ppd_.get(); }
  PDECoreSession* session() { return &session_; }
  PDEControlDataTbl* table() const { return table_; }
  PMPrintSettings settings() const { return settings_; }
  const PPDConstraintRows* rows() const { return rows_; }
  int32_t rowCount() const { return rowCount_; }
  const PPDKeyTableEntry* keyTable() const { return keyTable_; }
  int32_t keyCount() const { return keyCount_; }

 private:
  void AddPopUp(SInt16 id, const char* keyword);
  void AddCheckBox(SInt16 id, const char* keyword);
  void AddLabel(SInt16 id, const char* keyword);

  PPDFile ppd_;
  Owned<PMPrintSession> printSession_;
  Owned<PMPrintSettings> settings_;
  Owned<PDEHostCallback*> callback_;
  PDECoreContext context_;
  PDECoreSession session_;
  std::vector<Owned<NSObject*>> controls_;
  std::vector<Owned<CFStringRef>> keys_;
  std::vector<PDEControlDataRow> controlRows_;
  PDEControlDataTbl* table_ = nullptr;
  const PPDKeyTableEntry* keyTable_ = nullptr;
  int32_t keyCount_ = 0;
  const PPDConstraintRows* rows_ = nullptr;
  int32_t rowCount_ = 0;
};

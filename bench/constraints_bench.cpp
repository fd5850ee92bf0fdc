// One constraint view update (reset and evaluation) of each panel over the
// series' sample PPD, with a job ticket holding choices of both panels.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/appkit/NSButton.h"
#include "host/appkit/NSPopUpButton.h"
#include "host/appkit/NSTextField.h"
#include "host/cf/CFDictionary.h"
#include "host/cf/CFNumber.h"
#include "host/plugin/PDEHostCallback.h"
#include "host/print/PrintHost.h"
#include "pdecore/constraints/UIConstraintsList.h"
#include "pdecore/constraints/UIConstraintsUpdate.h"
#include "pdecore/controls/PDEControlData.h"
#include "pdecore/ppd/PPDUIOption.h"
#include "pdecore/session/PDECoreTicket.h"
#include "tests/pdecore/constraints/support/PanelKeyTables.h"

namespace {

// Times constraint updates without a print dialog. A Panel opens the sample PPD, builds the
// session, one control row per key and the list of constraint rows; Store then puts choices in the
// job ticket, and Update resets the controls and evaluates the rows against that ticket. Two
// benchmarks build and fill their Panel once and time Update alone. The last one times the
// building and clearing of one option record per constraint row, for comparison with the Finishing
// update.
Owned<CFStringRef> UTF8(const char* text) {
  return CFStringCreateWithCString(text, kCFStringEncodingUTF8);
}

// A panel's controls, tables and session over the sample PPD.
class Panel {
 public:
  Panel(const PPDKeyTableEntry* keys, int32_t keyCount, const char* checkBoxKeyword)
      : keys_(keys), keyCount_(keyCount) {
    const std::string path = std::string(PDE_SOURCE_DIR) + "/examples/QLSeries.ppd";
    ppd_ = ppdOpenFile(path.c_str());
    // Sets the `marked` flags that AddControl reads to select each pop-up's default item, so it
    // has to come before the controls are made.
    ppdMarkDefaults(ppd_);
    printSession_ = PMHostCreateSession();
    PMHostSessionSetCurrentPrinter(printSession_, PMHostCreatePrinter(CFSTR("QL_7200")));
    PMHostSessionSetPPD(printSession_, ppd_);
    settings_ = PMHostCreatePrintSettings();
    SInt32 duplex = 2;
    CFDictionarySetValue(PMHostPrintSettingsGetDictionary(settings_), kPMDuplexingKey,
                         CFNumberCreate(kCFNumberSInt32Type, &duplex));
    callback_ = PDEHostCallback::create();
    callback_->setPrintSession(printSession_);
    callback_->setPrintSettings(settings_);
    callback_->setPPDFile(ppd_);
    session_.object = callback_.get();
    // The session keeps the address of a member, so a Panel has to stay where it was constructed;
    // a copy's session would still point into the original.
    session_.Context = &context_;
    PDECoreOnInitialize(&session_);

    for (int32_t k = 0; k < keyCount; ++k) {
      // Compares the text, not the pointers: given "ZRImageShift", the entry of that keyword gets
      // a check box and the others pop-ups.
      const bool checkBox = std::string(keys[k].keyword) == checkBoxKeyword;
      AddControl(SInt16(keys[k].cid), checkBox ? kPDEControlKindCbox : kPDEControlKindPopb,
                 keys[k].keyword);
    }
    // A second pass, so that the text rows follow all pop-up and check box rows. An entry without
    // `related` adds none, and only the first of its cids is used.
    for (int32_t k = 0; k < keyCount; ++k) {
      if (keys[k].related)
        AddControl(SInt16(keys[k].related->cids[0]), kPDEControlKindStxt, keys[k].keyword);
    }
    // Needs the finished rows_: it is handed the array's address and length, and a later push_back
    // could move the array.
    CTblCreate(&table_, rows_.data(), SInt32(rows_.size()), ppd_, nullptr);
    UIConstraintsPPDInitializeArgument(ppd_, &context_.CstList);
    cst_ = CreateUIConstrainstPPDListForEveryUserPaneArgument(keys, &cstCount_, &context_.CstList);
  }
  // Undoes the constructor's last steps in reverse and closes the PPD last, because the table and
  // the constraint list were both set up from it.
  ~Panel() {
    ReleaseUIConstrainstPPDListForEveryUserPaneArgument(&context_.CstList);
    UIConstraintsPPDFinalize(&context_.CstList);
    CTblRelease(&table_);
    ppdClose(ppd_);
  }

  void Store(const char* keyword, const char* choice) {
    PDECustomSetJobTicketPPDDict(&session_, UTF8(keyword), UTF8(choice));
  }
  // The reset comes first so that each pass starts from enabled controls, not from what the
  // previous iteration restricted.
  void Update() {
    mEnableALL(table_);
    UpdateUIConstraintsPPDArgument(*cst_, keys_, keyCount_, table_, &session_);
  }
  int32_t rowCount() const { return cstCount_; }
  const PPDConstraintRows& rows() const { return *cst_; }
  ppd_file_t* ppd() const { return ppd_; }

 private:
  void AddControl(SInt16 id, UInt32 kind, const char* keyword) {
    Owned<NSObject*> control;
    if (kind == kPDEControlKindPopb) {
      Owned<NSPopUpButton*> popUp = NSCreate<NSPopUpButton>();
      // An option that the PPD lacks gives null, and its pop-up then stays empty.
      if (const ppd_option_t* option = ppdFindOption(ppd_, keyword)) {
        for (int i = 0; i < option->num_choices; ++i) {
          popUp->addItemWithTitle(UTF8(option->choices[i].text));
          // The title is the choice's readable text; the represented object carries its keyword,
          // the form Store takes, such as "TopLeft".
          popUp->itemAtIndex(i)->setRepresentedObject(UTF8(option->choices[i].choice));
          if (option->choices[i].marked) popUp->selectItemAtIndex(i);
        }
      }
      control = popUp;
    } else if (kind == kPDEControlKindCbox) {
      control = NSCreate<NSButton>();
    } else {
      control = NSCreate<NSTextField>();
    }
    // Growing the vector moves the owners, not the strings, so the keys of earlier rows stay
    // valid.
    keyStrings_.push_back(UTF8(keyword));
    rows_.push_back({id, control.get(), kind, keyStrings_.back()});
    // The row holds a bare pointer; this entry keeps the control alive for the Panel's lifetime.
    controls_.push_back(control);
  }

  const PPDKeyTableEntry* keys_;
  int32_t keyCount_;
  ppd_file_t* ppd_ = nullptr;
  Owned<PMPrintSession> printSession_;
  Owned<PMPrintSettings> settings_;
  Owned<PDEHostCallback*> callback_;
  PDECoreContext context_;
  PDECoreSession session_;
  std::vector<Owned<NSObject*>> controls_;
  std::vector<Owned<CFStringRef>> keyStrings_;
  std::vector<PDEControlDataRow> rows_;
  PDEControlDataTbl* table_ = nullptr;
  const PPDConstraintRows* cst_ = nullptr;
  int32_t cstCount_ = 0;
};

// A ticket as a user leaves it: a few finishing choices, a booklet, and
// choices that the constraints leave alone, so each update evaluates every
// row and restricts some items without moving a stored choice.
void StoreTypicalTicket(Panel& panel) {
  panel.Store("ZRFinisher", "True");
  panel.Store("ZRPunchUnit", "True");
  panel.Store("ZRStapleLocation", "TopLeft");
  panel.Store("ZRPunchSet", "None");
  panel.Store("ZRFoldType", "None");
  panel.Store("ZRBooklet", "False");
  panel.Store("Resolution", "600dpi");
}

void BM_FinishingUpdate(benchmark::State& state) {
  Panel panel(kFinishingKeyTable, 7, "");
  StoreTypicalTicket(panel);
  for (auto _ : state) panel.Update();
  state.counters["rows"] = panel.rowCount();
}
BENCHMARK(BM_FinishingUpdate);

void BM_ImageLayoutUpdate(benchmark::State& state) {
  Panel panel(kImageLayoutKeyTable, 6, "ZRImageShift");
  StoreTypicalTicket(panel);
  for (auto _ : state) panel.Update();
  state.counters["rows"] = panel.rowCount();
}
BENCHMARK(BM_ImageLayoutUpdate);

// What reading option1 through a full option record would add to each
// update: one SetupPPDUIOption and ClearPPDUIOption per row.
void BM_FinishingOption1RecordsPerUpdate(benchmark::State& state) {
  Panel panel(kFinishingKeyTable, 7, "");
  for (auto _ : state) {
    // One iteration covers every row, so its time can be set directly beside one Finishing update.
    for (int32_t i = 0; i < panel.rowCount(); ++i) {
      PPDUIOption option{};
      benchmark::DoNotOptimize(SetupPPDUIOption(&option, panel.ppd(), panel.rows()[i].option1));
      ClearPPDUIOption(&option);
    }
  }
}
BENCHMARK(BM_FinishingOption1RecordsPerUpdate);

}  // namespace

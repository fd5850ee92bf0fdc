// A print dialog for the panel tests: a host over a real parsed PPD with a
// print session, a current printer and print settings, and both plug-in
// bundles loaded from the build's PlugIns folder through the bundle loader.
#pragma once

#include <string>

#include "host/appkit/AppKit.h"
#include "host/foundation/NSBundle.h"
#include "host/plugin/PDEHostCallback.h"
#include "host/print/PrintHost.h"
#include "host/print/cups_ppd.h"

// The plug-in's factory, created from the bundle's principal class and
// handed its bundle. Null when the bundle does not load.
Owned<PDEPlugIn*> LoadPanelFactory(const char* bundleName);

class DialogHost {
 public:
  // `ppdPath` empty: a queue without a PPD.
  explicit DialogHost(const std::string& ppdPath, const char* printerID = "QL7200");
  ~DialogHost();
  DialogHost(const DialogHost&) = delete;
  DialogHost& operator=(const DialogHost&) = delete;

  PDEHostCallback* callback() const { return callback_; }
  ppd_file_t* ppd() const { return ppd_; }
  PMPrintSettings settings() const { return settings_; }
  PMPrintSession session() const { return session_; }
  void setCurrentPrinter(const char* printerID);

  // The first panel the factory gives for the dialog's panel type.
  Owned<PDEPanel*> makePanel(PDEPlugIn* factory) const;

  // The current queue's model dictionary, or null.
  CFDictionaryRef model() const;
  // The model dictionary's entry for `keyword` as UTF-8; "<none>" if absent.
  std::string ticket(const char* keyword) const;
  // The top-level print settings value under `key`; "<none>" if absent.
  std::string root(const char* key) const;

 private:
  ppd_file_t* ppd_ = nullptr;
  Owned<PMPrintSession> session_;
  Owned<PMPrintSettings> settings_;
  Owned<PDEHostCallback*> callback_;
  std::string printerID_;
};

std::string PanelFixture(const char* name);  // tests/fixtures/ppd/<name>
std::string SamplePPD();                     // examples/QLSeries.ppd

// Widgets of a panel's view: value controls by PPD keyword, any subview by
// the panel field it is connected to.
NSPopUpButton* PopUpFor(PDEPanel* panel, const char* keyword);
NSButton* CheckBoxFor(PDEPanel* panel, const char* keyword);
NSView* ViewForOutlet(PDEPanel* panel, const char* outlet);
std::string Utf8(CFTypeRef string);

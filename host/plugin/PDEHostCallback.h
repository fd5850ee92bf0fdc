// A concrete callback object for hosts and tests: it hands out whatever print
// objects it was given (any of them may be null, as a failing dialog would)
// and counts how often each was asked for.
#pragma once

#include "host/plugin/PDEPlugIn.h"

class PDEHostCallback : public PDEPluginCallback {
 public:
  static Owned<PDEHostCallback*> create();

  PMPrintSession printSession() override;
  PMPrintSettings printSettings() override;
  PMPageFormat pageFormat() override;
  ppd_file_t* ppdFile() override;

  // The callback retains the objects it is given; the PPD stays the caller's.
  void setPrintSession(PMPrintSession session);
  void setPrintSettings(PMPrintSettings settings);
  void setPageFormat(PMPageFormat pageFormat);
  void setPPDFile(ppd_file_t* ppd);

  int printSessionRequests() const { return printSessionRequests_; }
  int printSettingsRequests() const { return printSettingsRequests_; }
  int pageFormatRequests() const { return pageFormatRequests_; }

 private:
  PDEHostCallback() = default;
  Owned<PMPrintSession> session_;
  Owned<PMPrintSettings> settings_;
  Owned<PMPageFormat> pageFormat_;
  ppd_file_t* ppd_ = nullptr;
  int printSessionRequests_ = 0;
  int printSettingsRequests_ = 0;
  int pageFormatRequests_ = 0;
};

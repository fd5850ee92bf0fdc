/*
 * Stands in for the dialog's side of the plug-in protocol by returning stored objects as borrowed
 * pointers, null until a setter has supplied them.
 */
#include "host/plugin/PDEHostCallback.h"

Owned<PDEHostCallback*> PDEHostCallback::create() {
  return Owned<PDEHostCallback*>::adopt(new PDEHostCallback());
}

PMPrintSession PDEHostCallback::printSession() {
  ++printSessionRequests_;
  return session_;
}

PMPrintSettings PDEHostCallback::printSettings() {
  ++printSettingsRequests_;
  return settings_;
}

PMPageFormat PDEHostCallback::pageFormat() {
  ++pageFormatRequests_;
  return pageFormat_;
}

ppd_file_t* PDEHostCallback::ppdFile() {
  // Unlike the other three getters, this one keeps no request count.
  return ppd_;
}

void PDEHostCallback::setPrintSession(PMPrintSession session) {
  session_ = Owned<PMPrintSession>::retain(session);
}

void PDEHostCallback::setPrintSettings(PMPrintSettings settings) {
  settings_ = Owned<PMPrintSettings>::retain(settings);
}

void PDEHostCallback::setPageFormat(PMPageFormat pageFormat) {
  pageFormat_ = Owned<PMPageFormat>::retain(pageFormat);
}

void PDEHostCallback::setPPDFile(ppd_file_t* ppd) {
  // Kept as a bare pointer, so the PPD must stay open for as long as a panel may ask for it.
  ppd_ = ppd;
}

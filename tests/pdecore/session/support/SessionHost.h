// A print dialog for the session tests: a real parsed PPD, a print session
// with a current printer and the PPD in its data, print settings, a page
// format on a paper, and the panel's session and context records wired to a
// host callback object as a panel wires them.
#pragma once

#include <string>

#include "host/plugin/PDEHostCallback.h"
#include "host/print/PrintHost.h"
#include "host/print/cups_ppd.h"
#include "pdecore/session/PDECoreSession.h"

// A fixture PPD from tests/fixtures/ppd, opened with libcups; null when it
// does not open.
ppd_file_t* OpenFixturePPD(const char* name);

class SessionHost {
 public:
  // The queue "QL_7200" with the fixture PPD `ppdName` (null: no PPD), US
  // letter paper in portrait.
  explicit SessionHost(const char* ppdName = "session-core.ppd");
  ~SessionHost();
  SessionHost(const SessionHost&) = delete;
  SessionHost& operator=(const SessionHost&) = delete;

  PDECoreSession* handle() { return &session; }
  // The job ticket's model dictionary of `queue`, as stored in the settings.
  CFDictionaryRef storedModel(CFStringRef queue = CFSTR("QL_7200")) const;
  // A page format on a new paper named `name` with the rectangle's size.
  void usePaper(CFStringRef name, double width, double height,
                PMOrientation orientation = kPMPortrait);

  ppd_file_t* ppd = nullptr;
  Owned<PMPrintSession> printSession = PMHostCreateSession();
  Owned<PMPrinter> printer = PMHostCreatePrinter(CFSTR("QL_7200"));
  Owned<PMPrintSettings> settings = PMHostCreatePrintSettings();
  Owned<PMPaper> paper;
  Owned<PMPageFormat> pageFormat;
  Owned<PDEHostCallback*> callback = PDEHostCallback::create();
  PDECoreContext context;
  PDECoreSession session;
};

// The system version and the preferences folder for one test, given back
// when it ends.
class SystemScope {
 public:
  SystemScope();
  ~SystemScope();
  SystemScope(const SystemScope&) = delete;
  SystemScope& operator=(const SystemScope&) = delete;

  void setVersion(long version);
  // A fresh, empty preferences folder; its path.
  const std::string& usePreferencesFolder();
  // Writes the user's custom paper list into the preferences folder.
  void writeCustomPapers(const std::string& plistBody);
  // Points the preferences folder at a directory that does not exist.
  void removePreferencesFolder();

 private:
  long savedVersion_;
  std::string savedConfigHome_;
  bool hadConfigHome_;
  std::string folder_;
};

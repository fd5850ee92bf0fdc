// The session context: one-time set-up and the way the core reaches the
// host's print objects and the queue's PPD.
#include "pdecore/session/PDECoreSession.h"

#include <cstring>

#include "host/print/PrintCore.h"
#include "pdecore/ppd/PPDDuplex.h"
#include "pdecore/support/CFHelpers.h"
#include "pdecore/support/OrvoDebug.h"

// The job ticket lives under this product-series key in the print settings.
#define kPDEProductSeriesKey CFSTR("QLSeries")

PDECoreContext::~PDECoreContext() {
  ClearPPDUIOption(&ppdPapers);
}

OSStatus PDECoreOnInitialize(PDECoreSession* session) {
  OrvoDebug* scope = OrvoDebug::Start(nullptr, CFSTR("PDECoreOnInitialize"));
  PDECoreContext* context = OrvoPDECoreGetContextArgument(session);
  if (!context) {
    _LogEnd(scope);
    return noErr;
  }
  context->ppdProductName = kPDEProductSeriesKey;

  // Set-up runs once; should it run again, what it captured before goes.
  context->printQueueName.reset();
  ClearPPDUIOption(&context->ppdPapers);
  context->ppdPapers = PPDUIOption{};

  PMPrinter printer = nullptr;
  if (PMSessionGetCurrentPrinter(OrvoGetPMPrintSession(session), &printer) == noErr) {
    if (CFStringRef printerID = PMPrinterGetID(printer)) {
      context->printQueueName = Owned<CFStringRef>::retain(printerID);
      _DebugLog(scope, "thisPtr->printQueueName:%@", printerID);
    }
  }

  ppd_file_t* ppd = nullptr;
  GetPPDReference(session, &ppd);
  if (ppd) {
    // False only says that no page size is marked; the record is complete.
    SetupPPDUIOption(&context->ppdPapers, ppd, "PageSize");
    FreePPDReference(ppd);
  }

  _LogEnd(scope);
  return noErr;
}

PDECoreContext* OrvoPDECoreGetContextArgument(PDECoreSession* session) {
  return session ? session->Context : nullptr;
}

PDECoreContext* PDECoreGetContextArgument(PDECoreSession* session) {
  return OrvoPDECoreGetContextArgument(session);
}

CFStringRef PDECoreGetPluginNameArgument(PDECoreSession* session) {
  PDECoreContext* context = OrvoPDECoreGetContextArgument(session);
  return context ? context->pluginName : nullptr;
}

CFStringRef PDECoreGetPPDProductNameArgument(PDECoreSession* session) {
  PDECoreContext* context = OrvoPDECoreGetContextArgument(session);
  return context ? context->ppdProductName : nullptr;
}

CFStringRef PDECoreGetPrintQueueNameArgument(PDECoreSession* session) {
  PDECoreContext* context = OrvoPDECoreGetContextArgument(session);
  return context ? context->printQueueName.get() : nullptr;
}

PPDUIOption* PDECoreGetPPDPapers(PDECoreSession* session) {
  PDECoreContext* context = OrvoPDECoreGetContextArgument(session);
  return context ? &context->ppdPapers : nullptr;
}

PMPrintSession OrvoGetPMPrintSession(PDECoreSession* session) {
  if (!session) return nullptr;
  // An empty answer is not kept, so the host is asked again next time.
  if (!session->session && session->object) session->session = session->object->printSession();
  return session->session;
}

OSStatus OrvoGetPrintSettings(PDECoreSession* session, PMPrintSettings* printSettings) {
  if (!session || !printSettings) return -1;
  *printSettings = session->object ? session->object->printSettings() : nullptr;
  return noErr;
}

OSStatus OrvoGetPageFormat(PDECoreSession* session, PMPageFormat* pageFormat) {
  if (!session || !pageFormat) return -1;
  *pageFormat = session->object ? session->object->pageFormat() : nullptr;
  return noErr;
}

bool SetupPPDUIOption_Duplex(PPDUIOption* option, ppd_file_t* ppd, const char* keyword,
                             PDECoreSession* session) {
  PMPrintSettings settings = nullptr;
  if (OrvoGetPrintSettings(session, &settings) != noErr) return false;
  return SetupPPDUIOption_DuplexFromPrintSettings(option, ppd, keyword, settings);
}

OSStatus GetPPDReference(PDECoreSession* session, ppd_file_t** ppd) {
  CFTypeRef data = nullptr;
  OSStatus status =
      PMSessionGetDataFromSession(OrvoGetPMPrintSession(session), kPMPPDReferenceKey, &data);
  // The data's first pointer-sized bytes hold the PPD's address. Anything
  // that is not data, or too short to hold an address, names no PPD.
  ppd_file_t* found = nullptr;
  if (status == noErr && CFTypeIsValid(data, CFDataGetTypeID()) &&
      CFDataGetLength(static_cast<CFDataRef>(data)) >= CFIndex(sizeof(found))) {
    std::memcpy(&found, CFDataGetBytePtr(static_cast<CFDataRef>(data)), sizeof(found));
  }
  if (ppd) *ppd = found;
  return status;
}

void FreePPDReference(ppd_file_t*) {}

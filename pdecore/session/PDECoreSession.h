// The print session context of a panel.
//
// Every core operation that needs the print dialog takes a session handle: a
// pointer to the panel's PDECoreSession. The session leads to the host's
// callback object and to the panel's PDECoreContext, which keeps what the
// core learns once at start-up: the job ticket's product-series key, the ID
// of the print queue, the PPD's page-size option and the constraint list.
//
// Both records are fields of the panel (mSession, mCoreContext) and live
// exactly as long as it. The host owns the print session, print settings,
// page format, PPD, callback object and bundle; the records only borrow them.
#pragma once

#include "host/foundation/NSBundle.h"
#include "host/plugin/PDEPlugIn.h"
#include "host/print/PrintCore.h"
#include "pdecore/ppd/PPDConstraintRows.h"
#include "pdecore/ppd/PPDUIOption.h"

// A panel's view of the PPD's UI constraints, held by its context and built
// and released by the constraint list code; it starts all zero with the
// panel.
//
// One record per filtered row block made from a list, chained in the order
// of making.
struct UIConstraintsListLocalCtrl {
  UIConstraintsListLocalCtrl* pThis;
  UIConstraintsListLocalCtrl* pPrev;
  UIConstraintsListLocalCtrl* pNext;
  const PPDConstraintRows* pLocalConstT;  // the block, made with the record
};

struct UIConstraintsList {
  int32_t iNumOfUIConstraints;  // rows in ppdConstT
  PPDConstraintRow* ppdConstT;  // the PPD's own rows, borrowed
  int32_t iNumOfLocalAlloc;     // records chained from pTopOfLocalCtrl
  UIConstraintsListLocalCtrl* pTopOfLocalCtrl;
};

// What the core learns about the panel's queue when the panel starts.
//
// Ownership: the context owns printQueueName (retained when it is captured)
// and the choices of ppdPapers. Both are given back when the context goes
// away, with the panel, so the panel's teardown has nothing to do for them.
// CstList is built and released by the constraint list code; the context
// only stores it and never touches it on destruction.
struct PDECoreContext {
  PDECoreContext() = default;
  ~PDECoreContext();
  PDECoreContext(const PDECoreContext&) = delete;
  PDECoreContext& operator=(const PDECoreContext&) = delete;

  CFStringRef pluginName = nullptr;  // never set: stays empty
  CFStringRef title = nullptr;       // never set: stays empty
  // The job ticket's product-series key, "QLSeries"; a constant string.
  CFStringRef ppdProductName = nullptr;
  // The ID of the printer that was current at initialisation; empty when
  // there was none.
  Owned<CFStringRef> printQueueName;
  // The PPD's "PageSize" option with its paper dimensions; no choices when
  // there is no PPD or no such option.
  PPDUIOption ppdPapers{};
  UIConstraintsList CstList{};
};

// The panel's link to the print dialog. `session` is filled on first use;
// the other fields are wired by the panel before PDECoreOnInitialize.
struct PDECoreSession {
  PMPrintSession session = nullptr;     // the host's, not owned
  PDEPluginCallback* object = nullptr;  // the host's callback object, not owned
  PDECoreContext* Context = nullptr;    // the panel's context
  NSBundle* Bundle = nullptr;           // the panel's bundle, not owned
};

// One-time set-up of the context: product-series key, queue ID and page-size
// option. Always 0.
OSStatus PDECoreOnInitialize(PDECoreSession* session);

// The context, and its fields; all borrowed. A null handle gives null.
PDECoreContext* OrvoPDECoreGetContextArgument(PDECoreSession* session);
PDECoreContext* PDECoreGetContextArgument(PDECoreSession* session);
CFStringRef PDECoreGetPluginNameArgument(PDECoreSession* session);
CFStringRef PDECoreGetPPDProductNameArgument(PDECoreSession* session);
CFStringRef PDECoreGetPrintQueueNameArgument(PDECoreSession* session);
PPDUIOption* PDECoreGetPPDPapers(PDECoreSession* session);

// The host's live print objects; callers neither retain nor release them.
// The print session is asked for once and remembered when it is not null.
PMPrintSession OrvoGetPMPrintSession(PDECoreSession* session);
// -1 for a null handle or out-reference; otherwise 0 with whatever the host
// gives (null included). Nothing is cached.
OSStatus OrvoGetPrintSettings(PDECoreSession* session, PMPrintSettings* printSettings);
OSStatus OrvoGetPageFormat(PDECoreSession* session, PMPageFormat* pageFormat);

// Sets `option->curIndex` from the host's duplex mode in the session's print
// settings (SetupPPDUIOption_DuplexFromPrintSettings). False without print
// settings or when no choice matched.
bool SetupPPDUIOption_Duplex(PPDUIOption* option, ppd_file_t* ppd, const char* keyword,
                             PDECoreSession* session);

// The queue's PPD from the session data "kPMPPDReference". Returns the
// query's status; a status of 0 may still come with no PPD, so callers test
// the PPD. `ppd` may be null when only the status is wanted.
OSStatus GetPPDReference(PDECoreSession* session, ppd_file_t** ppd);
// Balances GetPPDReference. The host owns the PPD, so nothing is freed.
void FreePPDReference(ppd_file_t* ppd);

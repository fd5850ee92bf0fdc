/*
 * Checks how a panel session is filled and how it reaches its host, using a SessionHost whose
 * printer, PPD and callback answers each test can replace before the call under test.
 * PDECoreOnInitialize collects the product name, queue and page sizes into the host's context, and
 * the getters read them back through the session handle. GetPPDReference is tested both alone and
 * as the source of those page sizes. For the print session, settings and page format, the
 * callback's request counters reveal which answers are kept and which are fetched again.
 */
#include "pdecore/session/PDECoreSession.h"

#include <gtest/gtest.h>

#include "pdecore/session/support/SessionHost.h"

namespace {

TEST(PDECoreOnInitialize, CapturesSeriesKeyQueueAndPageSizes) {
  SessionHost host;
  ASSERT_NE(host.ppd, nullptr);
  EXPECT_EQ(PDECoreOnInitialize(host.handle()), 0);

  // Both getters return the address of the host's own context, so a change made through either is
  // seen by the other.
  EXPECT_EQ(PDECoreGetContextArgument(host.handle()), &host.context);
  EXPECT_EQ(OrvoPDECoreGetContextArgument(host.handle()), &host.context);
  EXPECT_EQ(CFStringGetUTF8(PDECoreGetPPDProductNameArgument(host.handle())), "QLSeries");
  EXPECT_EQ(CFStringGetUTF8(PDECoreGetPrintQueueNameArgument(host.handle())), "QL_7200");
  // Initializing fills in neither the plug-in name nor the title; both are still null afterwards.
  EXPECT_EQ(PDECoreGetPluginNameArgument(host.handle()), nullptr);
  EXPECT_EQ(host.context.title, nullptr);

  PPDUIOption* papers = PDECoreGetPPDPapers(host.handle());
  // The page sizes are a member of the context, so this pointer is valid only as long as the
  // context is and is not freed separately.
  ASSERT_EQ(papers, &host.context.ppdPapers);
  ASSERT_EQ(papers->numChoices, 3);  // A4, Letter and the PPD's Custom size
  EXPECT_EQ(CFStringGetUTF8(PPDUIOptionGetDefaultKey(papers)), "Letter");
  // The first choice is A4, 595 by 842 points, although the default is Letter: the default is
  // found by key, not by position.
  ASSERT_NE(papers->choices[0].paperSize, nullptr);
  EXPECT_EQ(papers->choices[0].paperSize->width, 595);
  EXPECT_EQ(papers->choices[0].paperSize->length, 842);
}

TEST(PDECoreOnInitialize, WithoutCurrentPrinterLeavesQueueEmpty) {
  SessionHost host;
  // Having no printer is not an error: the status stays 0 and the product name is still captured.
  PMHostSessionSetCurrentPrinter(host.printSession, nullptr);
  EXPECT_EQ(PDECoreOnInitialize(host.handle()), 0);
  EXPECT_EQ(PDECoreGetPrintQueueNameArgument(host.handle()), nullptr);
  EXPECT_EQ(CFStringGetUTF8(PDECoreGetPPDProductNameArgument(host.handle())), "QLSeries");
}

TEST(PDECoreOnInitialize, RetainsTheQueueIDOnceEvenWhenRunTwice) {
  SessionHost host;
  Owned<CFStringRef> queueID = CFStringCreateWithUTF8("QL_7300");
  host.printer = PMHostCreatePrinter(queueID);
  PMHostSessionSetCurrentPrinter(host.printSession, host.printer);
  PDECoreOnInitialize(host.handle());
  PDECoreOnInitialize(host.handle());
  // A second run that retained again without releasing would make this 4.
  EXPECT_EQ(CFGetRetainCount(queueID), 3);  // ours, the printer's and the context's
  // The second run replaces the page sizes; appending them would give 6.
  EXPECT_EQ(host.context.ppdPapers.numChoices, 3);
}

// Session data that does not lead to a PPD, each way a host can fail.
TEST(PDECoreOnInitialize, WithoutPPDLeavesPageSizesEmpty) {
  const UInt8 shortBytes[3] = {1, 2, 3};
  Owned<CFDataRef> tooShort = CFDataCreate(shortBytes, sizeof(shortBytes));
  struct Case {
    const char* what;
    OSStatus dataStatus;
    // Borrowed pointer: tooShort has to outlive the table.
    CFTypeRef data;
    OSStatus expected;
  } cases[] = {
      {"query fails", kPMGeneralError, nullptr, kPMGeneralError},
      {"no data", noErr, nullptr, noErr},
      {"not data", noErr, CFSTR("ppd"), noErr},
      {"too short for an address", noErr, tooShort.get(), noErr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SessionHost host;
    // The PPD is removed first, so that only the data and status set below decide the outcome.
    PMHostSessionSetPPD(host.printSession, nullptr);
    if (c.data) PMHostSessionSetData(host.printSession, kPMPPDReferenceKey, c.data);
    PMHostSessionSetDataStatus(host.printSession, c.dataStatus);

    // Starts as a valid pointer, so the null check proves that the output is cleared, even when
    // the query fails.
    ppd_file_t* ppd = host.ppd;
    EXPECT_EQ(GetPPDReference(host.handle(), &ppd), c.expected);
    EXPECT_EQ(ppd, nullptr);
    // Initializing succeeds in every case, including the one where GetPPDReference reports
    // kPMGeneralError; the empty page sizes are the only sign.
    EXPECT_EQ(PDECoreOnInitialize(host.handle()), 0);
    EXPECT_EQ(host.context.ppdPapers.numChoices, 0);
    EXPECT_EQ(host.context.ppdPapers.choices, nullptr);
  }
}

TEST(GetPPDReference, GivesTheHostsPPD) {
  SessionHost host;
  ppd_file_t* ppd = nullptr;
  EXPECT_EQ(GetPPDReference(host.handle(), &ppd), 0);
  EXPECT_EQ(ppd, host.ppd);
  FreePPDReference(ppd);
  // A null output is accepted and still gives status 0.
  EXPECT_EQ(GetPPDReference(host.handle(), nullptr), 0);
}

TEST(OrvoGetPMPrintSession, AsksTheHostOnceForANonEmptyAnswer) {
  SessionHost host;
  EXPECT_EQ(OrvoGetPMPrintSession(host.handle()), host.printSession.get());
  EXPECT_EQ(OrvoGetPMPrintSession(host.handle()), host.printSession.get());
  // Two calls made one request, so the second was answered from the session.
  EXPECT_EQ(host.callback->printSessionRequests(), 1);
  EXPECT_EQ(OrvoGetPMPrintSession(nullptr), nullptr);
}

TEST(OrvoGetPMPrintSession, AsksAgainAfterAnEmptyAnswer) {
  SessionHost host;
  host.callback->setPrintSession(nullptr);
  EXPECT_EQ(OrvoGetPMPrintSession(host.handle()), nullptr);
  EXPECT_EQ(OrvoGetPMPrintSession(host.handle()), nullptr);
  // A null answer is not kept, so each call asks again and a host that gets its print session late
  // is still picked up.
  EXPECT_EQ(host.callback->printSessionRequests(), 2);

  host.callback->setPrintSession(host.printSession);
  EXPECT_EQ(OrvoGetPMPrintSession(host.handle()), host.printSession.get());
  // The third request is the first to bring a real print session.
  EXPECT_EQ(host.callback->printSessionRequests(), 3);
}

TEST(OrvoGetPrintSettings, HandsOutTheHostsObjectsUncached) {
  SessionHost host;
  PMPrintSettings settings = nullptr;
  PMPageFormat pageFormat = nullptr;
  EXPECT_EQ(OrvoGetPrintSettings(host.handle(), &settings), 0);
  EXPECT_EQ(settings, host.settings.get());
  EXPECT_EQ(OrvoGetPageFormat(host.handle(), &pageFormat), 0);
  EXPECT_EQ(pageFormat, host.pageFormat.get());

  // The host's answer is taken each time, an empty one included.
  host.callback->setPrintSettings(nullptr);
  host.callback->setPageFormat(nullptr);
  EXPECT_EQ(OrvoGetPrintSettings(host.handle(), &settings), 0);
  EXPECT_EQ(settings, nullptr);
  EXPECT_EQ(OrvoGetPageFormat(host.handle(), &pageFormat), 0);
  EXPECT_EQ(pageFormat, nullptr);
  // Two calls, two requests: nothing is kept, so a caller sees the host's current object and must
  // expect null along with status 0.
  EXPECT_EQ(host.callback->printSettingsRequests(), 2);
  EXPECT_EQ(host.callback->pageFormatRequests(), 2);
}

TEST(OrvoGetPrintSettings, MissingArgumentsAskTheHostNothing) {
  SessionHost host;
  PMPrintSettings settings = nullptr;
  PMPageFormat pageFormat = nullptr;
  EXPECT_EQ(OrvoGetPrintSettings(host.handle(), nullptr), -1);
  EXPECT_EQ(OrvoGetPrintSettings(nullptr, &settings), -1);
  EXPECT_EQ(OrvoGetPageFormat(host.handle(), nullptr), -1);
  EXPECT_EQ(OrvoGetPageFormat(nullptr, &pageFormat), -1);
  // The arguments are checked before the host is called, so none of the rejected calls reached it.
  EXPECT_EQ(host.callback->printSettingsRequests(), 0);
  EXPECT_EQ(host.callback->pageFormatRequests(), 0);
}

}  // namespace

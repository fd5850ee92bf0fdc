/*
 * Exercises print settings, sessions and page formats through the PM calls, with PMHost calls
 * setting up the state behind them. Settings hand out the very objects they store, a session
 * supplies the current printer and the PPD, and a page format joins a paper with an orientation.
 * The data representation tests then carry a destination paper from settings, through bytes, into
 * a new page format. Many outputs start with an old value, to show that a failing call clears
 * them.
 */
#include "host/print/PrintCore.h"

#include <gtest/gtest.h>

#include <cstring>

#include "host/print/PrintHost.h"
#include "host/print/cups_ppd.h"

namespace {

TEST(PrintSettingsStore, StoredDictionaryIsHandedBackItself) {
  Owned<PMPrintSettings> settings = PMHostCreatePrintSettings();
  CFMutableDictionaryRef stored = nullptr;
  {
    Owned<CFMutableDictionaryRef> ticket = CFDictionaryCreateMutable();
    // A bare pointer that adds no reference; it serves only to compare identity later.
    stored = ticket;
    ASSERT_EQ(noErr, PMPrintSettingsSetValue(settings, CFSTR("QLSeries"), ticket, false));
  }
  // The caller's reference is gone; the settings keep the dictionary alive.
  CFTypeRef fetched = nullptr;
  ASSERT_EQ(noErr, PMPrintSettingsGetValue(settings, CFSTR("QLSeries"), &fetched));
  EXPECT_EQ(stored, fetched);

  // Changing the fetched dictionary changes the print settings.
  CFDictionarySetValue(CFDictionaryGetMutable(fetched), CFSTR("Jog"), CFSTR("True"));
  CFTypeRef again = nullptr;
  ASSERT_EQ(noErr, PMPrintSettingsGetValue(settings, CFSTR("QLSeries"), &again));
  EXPECT_TRUE(CFEqual(CFSTR("True"),
                      CFDictionaryGetValue(static_cast<CFDictionaryRef>(again), CFSTR("Jog"))));
  // The host's own view of the settings leads to the same object, so a change made through a
  // fetched dictionary shows there too.
  EXPECT_EQ(again,
            CFDictionaryGetValue(PMHostPrintSettingsGetDictionary(settings), CFSTR("QLSeries")));
}

TEST(PrintSettingsStore, AbsentKeyAndNullArgumentsFail) {
  Owned<PMPrintSettings> settings = PMHostCreatePrintSettings();
  // A leftover value shows that a missing key sets the output to null as well as returning an
  // error.
  CFTypeRef value = CFSTR("stale");
  EXPECT_EQ(kPMKeyNotFound, PMPrintSettingsGetValue(settings, CFSTR("Missing"), &value));
  EXPECT_EQ(nullptr, value);

  value = CFSTR("stale");
  EXPECT_EQ(kPMInvalidParameter, PMPrintSettingsGetValue(nullptr, CFSTR("Jog"), &value));
  EXPECT_EQ(nullptr, value);
  EXPECT_EQ(kPMInvalidParameter, PMPrintSettingsGetValue(settings, nullptr, &value));
  EXPECT_EQ(kPMInvalidParameter, PMPrintSettingsGetValue(settings, CFSTR("Jog"), nullptr));
  EXPECT_EQ(kPMInvalidParameter, PMPrintSettingsSetValue(nullptr, CFSTR("Jog"), CFSTR("x"), false));

  // A null value removes the key again.
  ASSERT_EQ(noErr, PMPrintSettingsSetValue(settings, CFSTR("Jog"), CFSTR("True"), true));
  // Having stored the value with true as the last argument does not stop a later call with false
  // from removing it.
  ASSERT_EQ(noErr, PMPrintSettingsSetValue(settings, CFSTR("Jog"), nullptr, false));
  EXPECT_EQ(kPMKeyNotFound, PMPrintSettingsGetValue(settings, CFSTR("Jog"), &value));
}

TEST(PrintSettingsStore, DictionaryCopyIsDeepAndMutable) {
  // Builds QLSeries > QL7200 > Jog = False. The nesting matters: a copy of the outer level alone
  // would still share the model dictionary and fail the checks below.
  Owned<CFMutableDictionaryRef> model = CFDictionaryCreateMutable();
  CFDictionarySetValue(model, CFSTR("Jog"), CFSTR("False"));
  Owned<CFMutableDictionaryRef> series = CFDictionaryCreateMutable();
  CFDictionarySetValue(series, CFSTR("QL7200"), model.get());
  const CFTypeRef key = CFSTR("QLSeries");
  const CFTypeRef value = series.get();
  // The outermost dictionary is immutable, while the settings made from it must hand out inner
  // dictionaries that can be changed.
  Owned<CFDictionaryRef> original = CFDictionaryCreate(&key, &value, 1);

  Owned<PMPrintSettings> settings = PMHostCreatePrintSettingsWithDictionary(original);
  CFTypeRef fetched = nullptr;
  ASSERT_EQ(noErr, PMPrintSettingsGetValue(settings, CFSTR("QLSeries"), &fetched));
  CFMutableDictionaryRef fetchedSeries = CFDictionaryGetMutable(fetched);
  ASSERT_NE(nullptr, fetchedSeries);
  CFMutableDictionaryRef fetchedModel =
      CFDictionaryGetMutable(CFDictionaryGetValue(fetchedSeries, CFSTR("QL7200")));
  ASSERT_NE(nullptr, fetchedModel);
  EXPECT_NE(model.get(), fetchedModel);

  // Writes to the copy only; the source model must still say False.
  CFDictionarySetValue(fetchedModel, CFSTR("Jog"), CFSTR("True"));
  EXPECT_TRUE(CFEqual(CFSTR("False"), CFDictionaryGetValue(model, CFSTR("Jog"))));
}

TEST(PrintSession, CurrentPrinter) {
  Owned<PMPrintSession> session = PMHostCreateSession();
  // A made-up address that is never followed; it shows that the failing call sets the output to
  // null.
  PMPrinter printer = reinterpret_cast<PMPrinter>(1);
  EXPECT_EQ(kPMNoDefaultPrinter, PMSessionGetCurrentPrinter(session, &printer));
  EXPECT_EQ(nullptr, printer);
  EXPECT_EQ(kPMInvalidParameter, PMSessionGetCurrentPrinter(nullptr, &printer));
  EXPECT_EQ(nullptr, PMPrinterGetID(nullptr));

  // The test keeps no reference of its own to this printer, so the session must keep it alive for
  // the calls below.
  PMHostSessionSetCurrentPrinter(session, PMHostCreatePrinter(CFSTR("QL7200_Office")));
  ASSERT_EQ(noErr, PMSessionGetCurrentPrinter(session, &printer));
  EXPECT_TRUE(CFEqual(CFSTR("QL7200_Office"), PMPrinterGetID(printer)));

  // A null printer takes the session back to its first state, with the same status as before any
  // was set.
  PMHostSessionSetCurrentPrinter(session, nullptr);
  EXPECT_EQ(kPMNoDefaultPrinter, PMSessionGetCurrentPrinter(session, &printer));
}

TEST(PrintSession, PPDReferenceHoldsTheHostsPPD) {
  // The test owns the PPD: it opens it here and closes it at the end, after the session has let go
  // of it.
  ppd_file_t* ppd = ppdOpenFile(PDE_FIXTURE_DIR "/ppd/minimal.ppd");
  ASSERT_NE(nullptr, ppd);
  Owned<PMPrintSession> session = PMHostCreateSession();

  CFTypeRef data = CFSTR("stale");
  EXPECT_EQ(noErr, PMSessionGetDataFromSession(session, kPMPPDReferenceKey, &data));
  EXPECT_EQ(nullptr, data);  // no PPD: success without data

  PMHostSessionSetPPD(session, ppd);
  // The spelled-out key must work just like the constant used above.
  ASSERT_EQ(noErr, PMSessionGetDataFromSession(session, CFSTR("kPMPPDReference"), &data));
  ASSERT_EQ(kCFDataTypeID, CFGetTypeID(data));
  auto bytes = static_cast<CFDataRef>(data);
  // The data carries the bytes of a pointer to the PPD, not the PPD's contents, so it must be at
  // least one pointer long. Copying with memcpy avoids assuming that the byte buffer is aligned
  // for a pointer.
  ASSERT_GE(CFDataGetLength(bytes), static_cast<CFIndex>(sizeof(ppd_file_t*)));
  ppd_file_t* held = nullptr;
  std::memcpy(&held, CFDataGetBytePtr(bytes), sizeof held);
  EXPECT_EQ(ppd, held);
  EXPECT_EQ(ppd->num_sizes, held->num_sizes);

  // A forced status wins over the PPD that is still set, and the output is cleared.
  PMHostSessionSetDataStatus(session, kPMGeneralError);
  EXPECT_EQ(kPMGeneralError, PMSessionGetDataFromSession(session, kPMPPDReferenceKey, &data));
  EXPECT_EQ(nullptr, data);
  // Without this, the forced error would hide the result of taking the PPD away.
  PMHostSessionSetDataStatus(session, noErr);

  // Comes before ppdClose, so the session no longer refers to the PPD when it is freed.
  PMHostSessionSetPPD(session, nullptr);
  EXPECT_EQ(noErr, PMSessionGetDataFromSession(session, kPMPPDReferenceKey, &data));
  EXPECT_EQ(nullptr, data);
  ppdClose(ppd);
}

TEST(PageFormat, OrientationPaperAndRectangle) {
  // The fields run top, left, bottom, right, so this is 842 high and 595 wide.
  const PMRect a4 = {0, 0, 842, 595};
  Owned<PMPaper> paper = PMHostCreatePaper(CFSTR("iso-a4"), a4);
  Owned<PMPageFormat> pageFormat = PMHostCreatePageFormat(paper, kPMPortrait);
  for (PMOrientation code : {kPMPortrait, kPMLandscape, kPMReversePortrait, kPMReverseLandscape}) {
    PMHostPageFormatSetOrientation(pageFormat, code);
    PMOrientation orientation = 0;
    ASSERT_EQ(noErr, PMGetOrientation(pageFormat, &orientation));
    EXPECT_EQ(code, orientation);
    // The unadjusted rectangle is the paper's, whatever the orientation.
    PMRect rect{};
    // A rectangle turned with the page would be 595 high and 842 wide in the two landscape cases.
    ASSERT_EQ(noErr, PMGetUnadjustedPaperRect(pageFormat, &rect));
    EXPECT_EQ(842.0, rect.bottom - rect.top);
    EXPECT_EQ(595.0, rect.right - rect.left);
  }

  PMPaper fetched = nullptr;
  ASSERT_EQ(noErr, PMGetPageFormatPaper(pageFormat, &fetched));
  CFStringRef name = nullptr;
  ASSERT_EQ(noErr, PMPaperGetName(fetched, &name));
  EXPECT_TRUE(CFEqual(CFSTR("iso-a4"), name));

  // With the paper gone, both calls that depend on it fail, and the paper fetched earlier is
  // replaced by null.
  PMHostPageFormatSetPaper(pageFormat, nullptr);
  PMRect rect{};
  EXPECT_EQ(kPMGeneralError, PMGetPageFormatPaper(pageFormat, &fetched));
  EXPECT_EQ(nullptr, fetched);
  EXPECT_EQ(kPMGeneralError, PMGetUnadjustedPaperRect(pageFormat, &rect));
  EXPECT_EQ(kPMInvalidParameter, PMGetOrientation(nullptr, nullptr));
  EXPECT_EQ(kPMInvalidParameter, PMPaperGetName(nullptr, &name));
  EXPECT_EQ(nullptr, name);
}

TEST(DataRepresentation, PageFormatCarriesTheDestinationPaper) {
  Owned<PMPrintSettings> settings = PMHostCreatePrintSettings();
  // CFNumberCreate reads the value through a pointer, so it needs a variable, whose width must
  // match the number type passed along with it.
  const SInt32 longEdge = kPMDuplexNoTumble;
  PMPrintSettingsSetValue(settings, kPMDuplexingKey, CFNumberCreate(kCFNumberSInt32Type, &longEdge),
                          false);
  PMHostPrintSettingsSetDestinationPaper(settings,
                                         PMHostCreatePaper(CFSTR("na-letter"), {0, 0, 792, 612}));

  Owned<CFDataRef> data;
  ASSERT_EQ(noErr,
            PMPrintSettingsCreateDataRepresentation(settings, &data, kPMDataFormatXMLDefault));
  // The settings' own values travel in the representation as well.
  Owned<CFPropertyListRef> plist =
      CFPropertyListCreateFromXMLData(data, kCFPropertyListImmutable, nullptr);
  // Checked first because the static_cast below does not test the type itself.
  ASSERT_EQ(kCFDictionaryTypeID, CFGetTypeID(plist));
  EXPECT_TRUE(
      CFEqual(CFDictionaryGetValue(PMHostPrintSettingsGetDictionary(settings), kPMDuplexingKey),
              CFDictionaryGetValue(static_cast<CFDictionaryRef>(plist.get()), kPMDuplexingKey)));

  Owned<PMPageFormat> pageFormat;
  // Only the bytes link the settings to this page format, so the paper's name and size must both
  // have travelled in them.
  ASSERT_EQ(noErr, PMPageFormatCreateWithDataRepresentation(data, &pageFormat));
  PMPaper paper = nullptr;
  ASSERT_EQ(noErr, PMGetPageFormatPaper(pageFormat, &paper));
  CFStringRef name = nullptr;
  ASSERT_EQ(noErr, PMPaperGetName(paper, &name));
  EXPECT_TRUE(CFEqual(CFSTR("na-letter"), name));
  PMRect rect{};
  ASSERT_EQ(noErr, PMGetUnadjustedPaperRect(pageFormat, &rect));
  // Top and left were given as 0, so bottom and right are the height and width themselves.
  EXPECT_EQ(792.0, rect.bottom);
  EXPECT_EQ(612.0, rect.right);

  // Without a destination paper the rebuilt page format has none.
  Owned<PMPrintSettings> bare = PMHostCreatePrintSettings();
  ASSERT_EQ(noErr, PMPrintSettingsCreateDataRepresentation(bare, &data, kPMDataFormatXMLDefault));
  // Both outputs still hold the earlier results here; a na-letter paper left over from them would
  // fail the next check.
  ASSERT_EQ(noErr, PMPageFormatCreateWithDataRepresentation(data, &pageFormat));
  EXPECT_EQ(kPMGeneralError, PMGetPageFormatPaper(pageFormat, &paper));
}

TEST(DataRepresentation, Failures) {
  Owned<CFDataRef> data;
  EXPECT_EQ(kPMInvalidParameter,
            PMPrintSettingsCreateDataRepresentation(nullptr, &data, kPMDataFormatXMLDefault));
  EXPECT_FALSE(data);

  // A print object is no property-list value.
  Owned<PMPrintSettings> settings = PMHostCreatePrintSettings();
  Owned<PMPrinter> printer = PMHostCreatePrinter(CFSTR("QL7200"));
  // Empty settings can be represented, as the test above shows, so the failure below comes from
  // this one entry.
  PMPrintSettingsSetValue(settings, CFSTR("Printer"), printer, false);
  EXPECT_EQ(kPMGeneralError,
            PMPrintSettingsCreateDataRepresentation(settings, &data, kPMDataFormatXMLDefault));
  EXPECT_FALSE(data);

  Owned<PMPageFormat> pageFormat;
  const char junk[] = "not a property list";
  // Any error will do here, as no particular code is promised for unreadable data. The size
  // includes the closing null, 20 bytes in all.
  EXPECT_NE(noErr,
            PMPageFormatCreateWithDataRepresentation(
                CFDataCreate(reinterpret_cast<const UInt8*>(junk), sizeof junk), &pageFormat));
  EXPECT_FALSE(pageFormat);
  EXPECT_EQ(kPMInvalidParameter, PMPageFormatCreateWithDataRepresentation(nullptr, &pageFormat));
}

}  // namespace

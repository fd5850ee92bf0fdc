/*
 * Tests how a panel's values travel between its record table and the job ticket, a dictionary per
 * printer kept under QLSeries in the print settings. ticketGetModelDictionary finds or creates the
 * current printer's dictionary, ticketWritePrintSettings and ticketGetPrintSettings move record
 * values into and out of it, and ticketCopyToRoot copies its entries to the top level of the
 * settings. The session's current printer picks the dictionary, so it must be set first. The last
 * tests store damaged or read-only entries and check what reads and writes do with them.
 */
#include "pdecore/binding/PanelTicket.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/appkit/AppKit.h"
#include "host/foundation/NSLog.h"
#include "host/print/PrintHost.h"

namespace {

std::string Utf8(CFTypeRef s) {
  return s ? CFStringGetUTF8(static_cast<CFStringRef>(s)) : "<none>";
}

class PanelTicket : public ::testing::Test {
 protected:
  void SetUp() override {
    // This printer name becomes the key below QLSeries, so the ticket used in these tests is
    // QLSeries/QL7200.
    PMHostSessionSetCurrentPrinter(session_, PMHostCreatePrinter(CFSTR("QL7200")));
    records_[0] = {jog_, kPanelControlKindPopUp, "Jog", CFSTR("Jog"), nullptr, 0};
    records_[1] = {holes_, kPanelControlKindPopUp, "ZRPunchHoles", CFSTR("ZRPunchHoles"), nullptr,
                   0};
    records_[2] = {label_, kPanelControlKindLabel, nullptr, CFSTR("Jog"), nullptr, 1};
    // No PPD is opened and the pop-ups get no items here, so the tests set and compare the
    // records' values rather than the widgets' selections.
    table_ = CreatePanelControlTable(records_, 3);
  }
  void TearDown() override { DeletePanelControlTable(table_); }
  CFTypeRef root(CFStringRef key) {
    // Starts as null, so a key for which the call stores nothing reads as null.
    CFTypeRef value = nullptr;
    PMPrintSettingsGetValue(settings_, key, &value);
    return value;
  }

  Owned<PMPrintSession> session_ = PMHostCreateSession();
  Owned<PMPrintSettings> settings_ = PMHostCreatePrintSettings();
  Owned<NSPopUpButton*> jog_ = NSCreate<NSPopUpButton>();
  Owned<NSPopUpButton*> holes_ = NSCreate<NSPopUpButton>();
  Owned<NSTextField*> label_ = NSCreate<NSTextField>();
  PanelControlRecord records_[4]{};
  PanelControlRecord* table_ = nullptr;
};

TEST_F(PanelTicket, TheModelDictionaryLivesInThePrintSettings) {
  CFMutableDictionaryRef model = ticketGetModelDictionary(settings_, session_);
  ASSERT_NE(model, nullptr);
  // The same pointer comes back on a second call, so callers get the stored dictionary itself and
  // not a copy. Other tests depend on this when they keep model and look at it after a write.
  EXPECT_EQ(ticketGetModelDictionary(settings_, session_), model);
  auto series = static_cast<CFDictionaryRef>(root(CFSTR("QLSeries")));
  EXPECT_EQ(CFDictionaryGetValue(series, CFSTR("QL7200")), model);
}

TEST_F(PanelTicket, WithoutAPrinterAnEmptySeriesStaysAndNothingIsGiven) {
  PMHostSessionSetCurrentPrinter(session_, nullptr);
  // Without a printer there is no name to file a dictionary under, so the result is null, yet the
  // call still leaves an empty QLSeries behind.
  EXPECT_EQ(ticketGetModelDictionary(settings_, session_), nullptr);
  EXPECT_EQ(CFDictionaryGetCount(static_cast<CFDictionaryRef>(root(CFSTR("QLSeries")))), 0);
}

TEST_F(PanelTicket, HiddenRowsAreNeitherWrittenNorRead) {
  PanelControlRecordSetValue(&table_[0], CFSTR("EndOfSet"));
  // The record gets "4Holes" and the ticket "2Holes", so a copy in either direction would show.
  // Only the visible Jog row moves: "EndOfSet" into the ticket, then "EndOfJob" back into the
  // record.
  PanelControlRecordSetValue(&table_[1], CFSTR("4Holes"));
  holes_->setHidden(true);
  CFMutableDictionaryRef model = ticketGetModelDictionary(settings_, session_);
  CFDictionarySetValue(model, CFSTR("ZRPunchHoles"), CFSTR("2Holes"));
  ticketWritePrintSettings(table_, settings_, session_);
  EXPECT_EQ(Utf8(CFDictionaryGetValue(model, CFSTR("Jog"))), "EndOfSet");
  EXPECT_EQ(Utf8(CFDictionaryGetValue(model, CFSTR("ZRPunchHoles"))), "2Holes");

  CFDictionarySetValue(model, CFSTR("Jog"), CFSTR("EndOfJob"));
  ticketGetPrintSettings(table_, settings_, session_);
  EXPECT_EQ(Utf8(table_[0].value), "EndOfJob");
  EXPECT_EQ(Utf8(table_[1].value), "4Holes");
  // The label shares the key Jog with the pop-up, but reading the ticket must not give it a value.
  EXPECT_EQ(table_[2].value, nullptr);
}

TEST_F(PanelTicket, CopyToRootTakesStringKeysAndLeavesTheTicketInPlace) {
  CFMutableDictionaryRef model = ticketGetModelDictionary(settings_, session_);
  int one = 1;
  Owned<CFNumberRef> number = CFNumberCreate(kCFNumberIntType, &one);
  CFDictionarySetValue(model, CFSTR("Jog"), CFSTR("EndOfSet"));
  // An entry whose key is not a string must not stop the others from being copied. Copies shows
  // that a value, unlike a key, may be a number; it arrives as the same object.
  CFDictionarySetValue(model, number, CFSTR("skipped"));
  CFDictionarySetValue(model, CFSTR("Copies"), number);
  // An entry named like the ticket must not replace the ticket.
  CFDictionarySetValue(model, CFSTR("QLSeries"), CFSTR("clobber"));
  ticketCopyToRoot(settings_, session_, nullptr);
  EXPECT_EQ(Utf8(root(CFSTR("Jog"))), "EndOfSet");
  EXPECT_EQ(root(CFSTR("Copies")), number.get());
  // Getting the same model back shows that QLSeries at the root still holds the ticket and not the
  // string "clobber".
  EXPECT_EQ(ticketGetModelDictionary(settings_, session_), model);
}

// A damaged series or queue entry reads as no ticket and is left alone by
// reads; the first write replaces just that entry, and says so once.
TEST_F(PanelTicket, DamagedEntriesReadAsNoTicketAndAreReplacedByTheFirstWrite) {
  int seven = 7;
  Owned<CFNumberRef> number = CFNumberCreate(kCFNumberIntType, &seven);
  struct Case {
    const char* what;
    bool inSeries;  // the damaged value is the queue's entry, else the series
    CFTypeRef damaged;
    const char* logged;
  } cases[] = {
      {"series is a string", false, CFSTR("damaged"),
       "The job ticket entry QLSeries was a string; replaced it with an empty dictionary"},
      {"queue entry is a number", true, number.get(),
       "The job ticket entry QLSeries/QL7200 was a number; replaced it with an empty "
       "dictionary"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Owned<PMPrintSettings> settings = PMHostCreatePrintSettings();
    // An unrelated neighbour of QLSeries, compared at the end to show that a repair leaves the
    // rest of the settings alone.
    PMPrintSettingsSetValue(settings, CFSTR("Copies"), number, false);
    Owned<CFMutableDictionaryRef> series = CFDictionaryCreateMutable();
    CFDictionarySetValue(series, CFSTR("Other"), CFSTR("kept"));
    if (c.inSeries) CFDictionarySetValue(series, CFSTR("QL7200"), c.damaged);
    // For the queue case the series is a sound dictionary whose QL7200 entry is the number; for
    // the other case the string itself takes the place of the series.
    PMPrintSettingsSetValue(settings, CFSTR("QLSeries"), c.inSeries ? series.get() : c.damaged,
                            false);
    SystemLogCapture log;
    EXPECT_EQ(ticketGetModelDictionary(settings, session_), nullptr);
    ticketGetPrintSettings(table_, settings, session_);
    ticketCopyToRoot(settings, session_, nullptr);
    EXPECT_EQ(root(CFSTR("Jog")), nullptr);
    CFTypeRef stored = nullptr;
    PMPrintSettingsGetValue(settings, CFSTR("QLSeries"), &stored);
    // Comparing pointers shows that the three calls above put nothing new in place of the stored
    // value.
    EXPECT_EQ(stored, c.inSeries ? series.get() : c.damaged);
    EXPECT_TRUE(log.lines().empty());

    PanelControlRecordSetValue(&table_[0], CFSTR("EndOfSet"));
    ticketWritePrintSettings(table_, settings, session_);
    // The second write finds a usable dictionary already in place, so the log still holds exactly
    // one line.
    ticketWritePrintSettings(table_, settings, session_);
    EXPECT_EQ(log.lines(), std::vector<std::string>{c.logged});
    CFMutableDictionaryRef model = ticketGetModelDictionary(settings, session_);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(Utf8(CFDictionaryGetValue(model, CFSTR("Jog"))), "EndOfSet");
    PMPrintSettingsGetValue(settings, CFSTR("QLSeries"), &stored);
    if (c.inSeries) {
      EXPECT_EQ(stored, series.get());  // only the queue's entry went
    }
    CFTypeRef copies = nullptr;
    PMPrintSettingsGetValue(settings, CFSTR("Copies"), &copies);
    EXPECT_EQ(copies, number.get());
    // After the repair the ticket works like any other: the copy that found nothing usable before
    // now brings Jog to the root.
    ticketCopyToRoot(settings, session_, nullptr);
    PMPrintSettingsGetValue(settings, CFSTR("Jog"), &stored);
    EXPECT_EQ(Utf8(stored), "EndOfSet");
  }
}

// A read-only series dictionary is replaced by a writable copy, so the
// other queues' tickets in it stay.
TEST_F(PanelTicket, AReadOnlySeriesIsReplacedByAWritableCopy) {
  Owned<CFMutableDictionaryRef> other = CFDictionaryCreateMutable();
  CFDictionarySetValue(other, CFSTR("Jog"), CFSTR("EndOfJob"));
  const CFTypeRef keys[] = {CFSTR("Other")};
  const CFTypeRef values[] = {other.get()};
  // CFDictionaryCreate makes an immutable dictionary, so an entry for QL7200 cannot be added to it
  // in place. It holds only "Other", which means the write below has to create the printer's
  // dictionary too.
  Owned<CFDictionaryRef> readOnly = CFDictionaryCreate(keys, values, 1);
  PMPrintSettingsSetValue(settings_, CFSTR("QLSeries"), readOnly, false);
  SystemLogCapture log;
  PanelControlRecordSetValue(&table_[0], CFSTR("EndOfSet"));
  ticketWritePrintSettings(table_, settings_, session_);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"The job ticket entry QLSeries was a read-only "
                                                  "dictionary; replaced it with a writable copy"});
  auto series = static_cast<CFDictionaryRef>(root(CFSTR("QLSeries")));
  // The pointer is unchanged, so the writable copy takes over the other queue's dictionary itself
  // instead of duplicating it.
  EXPECT_EQ(CFDictionaryGetValue(series, CFSTR("Other")), other.get());
  EXPECT_EQ(Utf8(CFDictionaryGetValue(ticketGetModelDictionary(settings_, session_), CFSTR("Jog"))),
            "EndOfSet");
}

}  // namespace

#include "pdecore/binding/PanelTicket.h"

#include <gtest/gtest.h>

#include "host/appkit/AppKit.h"
#include "host/print/PrintHost.h"

namespace {

std::string Utf8(CFTypeRef s) {
  return s ? CFStringGetUTF8(static_cast<CFStringRef>(s)) : "<none>";
}

class PanelTicket : public ::testing::Test {
 protected:
  void SetUp() override {
    PMHostSessionSetCurrentPrinter(session_, PMHostCreatePrinter(CFSTR("QL7200")));
    records_[0] = {jog_, kPanelControlKindPopUp, "Jog", CFSTR("Jog"), nullptr, 0};
    records_[1] = {holes_, kPanelControlKindPopUp, "ZRPunchHoles", CFSTR("ZRPunchHoles"), nullptr,
                   0};
    records_[2] = {label_, kPanelControlKindLabel, nullptr, CFSTR("Jog"), nullptr, 1};
    table_ = CreatePanelControlTable(records_, 3);
  }
  void TearDown() override { DeletePanelControlTable(table_); }
  CFTypeRef root(CFStringRef key) {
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
  EXPECT_EQ(ticketGetModelDictionary(settings_, session_), model);
  auto series = static_cast<CFDictionaryRef>(root(CFSTR("QLSeries")));
  EXPECT_EQ(CFDictionaryGetValue(series, CFSTR("QL7200")), model);
}

TEST_F(PanelTicket, WithoutAPrinterAnEmptySeriesStaysAndNothingIsGiven) {
  PMHostSessionSetCurrentPrinter(session_, nullptr);
  EXPECT_EQ(ticketGetModelDictionary(settings_, session_), nullptr);
  EXPECT_EQ(CFDictionaryGetCount(static_cast<CFDictionaryRef>(root(CFSTR("QLSeries")))), 0);
}

TEST_F(PanelTicket, HiddenRowsAreNeitherWrittenNorRead) {
  PanelControlRecordSetValue(&table_[0], CFSTR("EndOfSet"));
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
  EXPECT_EQ(table_[2].value, nullptr);
}

TEST_F(PanelTicket, CopyToRootTakesStringKeysAndLeavesTheTicketInPlace) {
  CFMutableDictionaryRef model = ticketGetModelDictionary(settings_, session_);
  int one = 1;
  Owned<CFNumberRef> number = CFNumberCreate(kCFNumberIntType, &one);
  CFDictionarySetValue(model, CFSTR("Jog"), CFSTR("EndOfSet"));
  CFDictionarySetValue(model, number, CFSTR("skipped"));
  CFDictionarySetValue(model, CFSTR("Copies"), number);
  // An entry named like the ticket must not replace the ticket.
  CFDictionarySetValue(model, CFSTR("QLSeries"), CFSTR("clobber"));
  ticketCopyToRoot(settings_, session_);
  EXPECT_EQ(Utf8(root(CFSTR("Jog"))), "EndOfSet");
  EXPECT_EQ(root(CFSTR("Copies")), number.get());
  EXPECT_EQ(ticketGetModelDictionary(settings_, session_), model);
}

TEST_F(PanelTicket, DamagedEntriesCountAsNoTicket) {
  Owned<CFMutableDictionaryRef> series = CFDictionaryCreateMutable();
  CFDictionarySetValue(series, CFSTR("QL7200"), CFSTR("damaged"));
  PMPrintSettingsSetValue(settings_, CFSTR("QLSeries"), series, false);
  EXPECT_EQ(ticketGetModelDictionary(settings_, session_), nullptr);
  EXPECT_EQ(Utf8(CFDictionaryGetValue(series, CFSTR("QL7200"))), "damaged");

  PMPrintSettingsSetValue(settings_, CFSTR("QLSeries"), CFSTR("damaged"), false);
  PanelControlRecordSetValue(&table_[0], CFSTR("EndOfSet"));
  ticketWritePrintSettings(table_, settings_, session_);
  ticketCopyToRoot(settings_, session_);
  EXPECT_EQ(Utf8(root(CFSTR("QLSeries"))), "damaged");
  EXPECT_EQ(root(CFSTR("Jog")), nullptr);
}

}  // namespace

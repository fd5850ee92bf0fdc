/*
 * Runs the job ticket's readers and writers against a real parsed PPD and checks both places a
 * write can show: the dictionary stored in the print settings under QLSeries and the queue name,
 * and the choice marked in the PPD. CoreTicket initialises the session and offers helpers that
 * look at those two places directly, because reading through the session can itself create the
 * dictionaries. ControlTicket adds a control table, so that the writes start from a check box, a
 * pop-up or a text field. The remaining tests read top-level print settings and the page format,
 * and fix what each failure returns and what it does to the caller's variable.
 */
#include "pdecore/session/PDECoreTicket.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/appkit/NSButton.h"
#include "host/appkit/NSPopUpButton.h"
#include "host/appkit/NSTextField.h"
#include "host/foundation/NSLog.h"
#include "pdecore/session/support/SessionHost.h"

namespace {

class CoreTicket : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so the tests can use the PPD without
    // checking it again.
    ASSERT_NE(host.ppd, nullptr);
    // The queue name is captured here, so the host must already have its current printer.
    // SessionHost sets that in its constructor.
    PDECoreOnInitialize(host.handle());
  }

  // The choice the PPD has marked for `keyword`, "" when none.
  std::string marked(const char* keyword) {
    ppd_choice_t* choice = ppdFindMarkedChoice(host.ppd, keyword);
    return choice ? choice->choice : "";
  }
  // The model dictionary's string for `keyword`, "" when none.
  std::string stored(const char* keyword) {
    Owned<CFStringRef> key = CFStringCreateWithUTF8(keyword);
    CFTypeRef value = CFDictionaryGetValue(host.storedModel(), key);
    // A value of another type also gives "", so an empty answer alone does not prove that the key
    // is absent.
    return CFGetTypeID(value) == kCFStringTypeID ? CFStringGetUTF8(static_cast<CFStringRef>(value))
                                                 : "";
  }
  CFMutableDictionaryRef settingsStore() { return PMHostPrintSettingsGetDictionary(host.settings); }

  SessionHost host;
};

TEST_F(CoreTicket, FirstReadCreatesTheTicketAndLaterAccessesReuseIt) {
  // The placeholder shows whether a failed read writes to its output: it has to survive the -1.
  CFStringRef choice = CFSTR("untouched");
  EXPECT_EQ(PDECustomGetJobTicketPPDDict(host.handle(), CFSTR("ZRStapleLocation"), &choice), -1);
  EXPECT_EQ(CFStringGetUTF8(choice), "untouched");

  // The entries are fetched straight from the settings, so what is seen here was created by the
  // failed read above and not by this lookup.
  CFTypeRef series = CFDictionaryGetValue(settingsStore(), CFSTR("QLSeries"));
  ASSERT_NE(CFDictionaryGetMutable(series), nullptr);
  CFDictionaryRef model = host.storedModel();
  ASSERT_NE(model, nullptr);
  // The model is there but empty, so the -1 came from the missing keyword and not from a missing
  // dictionary.
  EXPECT_EQ(CFDictionaryGetCount(model), 0);

  // The same object has to come back, not an equal one. A fresh dictionary on each access would
  // drop the choices stored before.
  EXPECT_EQ(PDECoreGetModelDictionary(host.handle()), model);
  EXPECT_EQ(CFDictionaryGetValue(settingsStore(), CFSTR("QLSeries")), series);
  // Whoever creates a dictionary must give up its own reference once the parent holds it. A count
  // of 2 would be a leak.
  EXPECT_EQ(CFGetRetainCount(series), 1);  // the print settings hold the only reference
  EXPECT_EQ(CFGetRetainCount(model), 1);
}

TEST_F(CoreTicket, UsesTheQueueCapturedAtInitialisation) {
  Owned<PMPrinter> other = PMHostCreatePrinter(CFSTR("Other_Queue"));
  // The session is already initialised, so the switch comes too late to matter: the write still
  // goes under QL_7200 and makes no entry for the new printer.
  PMHostSessionSetCurrentPrinter(host.printSession, other);
  PDECustomSetJobTicketPPDDict(host.handle(), CFSTR("ZRStapleLocation"), CFSTR("TopLeft"));
  EXPECT_NE(host.storedModel(CFSTR("QL_7200")), nullptr);
  EXPECT_EQ(host.storedModel(CFSTR("Other_Queue")), nullptr);
}

TEST_F(CoreTicket, OptionWriteStoresAndMarksTheChoice) {
  PPDUIOption* staple = CreatePPDUIOption(host.ppd, "ZRStapleLocation");
  ASSERT_NE(staple, nullptr);
  // The index counts the option's choices from 0. Index 1 is TopLeft here, and index 2 is TopRight
  // in the damaged ticket test below.
  UpdateTicketWithPPDOption(host.handle(), staple, 1);
  EXPECT_EQ(marked("ZRStapleLocation"), "TopLeft");

  CFStringRef choice = nullptr;
  EXPECT_EQ(PDECustomGetJobTicketPPDDict(host.handle(), CFSTR("ZRStapleLocation"), &choice), 0);
  EXPECT_EQ(CFStringGetUTF8(choice), "TopLeft");
  DeletePPDUIOption(staple);
}

TEST_F(CoreTicket, OptionWriteOutsideTheChoicesChangesNothing) {
  PPDUIOption* staple = CreatePPDUIOption(host.ppd, "ZRStapleLocation");
  ASSERT_NE(staple, nullptr);
  // These are the nearest invalid indexes on either side, as the last valid one is numChoices - 1.
  // A refused write must not even create the model dictionary, hence the null check instead of a
  // count of 0.
  for (CFIndex index : {CFIndex(-1), CFIndex(staple->numChoices)}) {
    UpdateTicketWithPPDOption(host.handle(), staple, index);
    EXPECT_EQ(host.storedModel(), nullptr) << index;
    EXPECT_EQ(marked("ZRStapleLocation"), "None") << index;
  }
  // One argument at a time is null, so each guard is tested without help from the other.
  UpdateTicketWithPPDOption(host.handle(), nullptr, 0);
  UpdateTicketWithPPDOption(nullptr, staple, 1);
  EXPECT_EQ(host.storedModel(), nullptr);
  DeletePPDUIOption(staple);
}

// A write marks its choice in place of the option's marked one; writing the
// marked choice again leaves every mark as it was.
TEST_F(CoreTicket, WritingAChoiceReplacesTheOptionsMarkedChoice) {
  ppd_option_t* staple = ppdFindOption(host.ppd, "ZRStapleLocation");
  ASSERT_NE(staple, nullptr);
  // Both choices are held by pointer so that the flag on the old choice can be checked after the
  // new one is marked.
  ppd_choice_t* none = ppdFindChoice(staple, "None");
  ppd_choice_t* topRight = ppdFindChoice(staple, "TopRight");
  ASSERT_TRUE(none && topRight && none->marked);
  // libcups records a mark twice, as a flag on the choice and as an entry in the PPD's marked
  // array. Replacing a choice must take one entry out and put one in, which leaves the count as it
  // is.
  const int marks = cupsArrayCount(host.ppd->marked);

  // Storing does not depend on a change of mark: None is already marked, yet it still has to
  // appear in the ticket.
  EXPECT_EQ(PDECustomSetJobTicketPPDDict(host.handle(), CFSTR("ZRStapleLocation"), CFSTR("None")),
            0);
  EXPECT_EQ(stored("ZRStapleLocation"), "None");
  EXPECT_EQ(marked("ZRStapleLocation"), "None");
  EXPECT_EQ(cupsArrayCount(host.ppd->marked), marks);

  PDECustomSetJobTicketPPDDict(host.handle(), CFSTR("ZRStapleLocation"), CFSTR("TopRight"));
  EXPECT_EQ(marked("ZRStapleLocation"), "TopRight");
  EXPECT_TRUE(topRight->marked);
  EXPECT_FALSE(none->marked);
  EXPECT_EQ(cupsArrayCount(host.ppd->marked), marks);
}

TEST_F(CoreTicket, TextThatDoesNotConvertIsStoredButNotMarked) {
  // The two bytes are the UTF-8 form of an accented e, so the string itself is valid and only the
  // marking step has nothing to work with.
  Owned<CFStringRef> accented = CFStringCreateWithUTF8("Top\xC3\xA9");
  PDECustomSetJobTicketPPDDict(host.handle(), CFSTR("ZRStapleLocation"), accented);
  // Compares pointers: the dictionary holds the caller's own string, not a converted copy.
  EXPECT_EQ(CFDictionaryGetValue(host.storedModel(), CFSTR("ZRStapleLocation")), accented.get());
  EXPECT_EQ(marked("ZRStapleLocation"), "None");
}

TEST_F(CoreTicket, WriteWithoutPPDStoresNothing) {
  // Unlike the queue name, the PPD is looked up at the time of the write. The host callback still
  // has its PPD file, so it is the print session's PPD that counts.
  PMHostSessionSetPPD(host.printSession, nullptr);
  // The result is 0 although nothing is stored, so a caller cannot learn from it that the write
  // was dropped. Not even the QLSeries entry is made.
  EXPECT_EQ(
      PDECustomSetJobTicketPPDDict(host.handle(), CFSTR("ZRStapleLocation"), CFSTR("TopLeft")), 0);
  EXPECT_EQ(CFDictionaryGetCount(settingsStore()), 0);
}

TEST_F(CoreTicket, KeywordStoredAsANumberReadsAsMissing) {
  SInt32 two = 2;
  Owned<CFNumberRef> number = CFNumberCreate(kCFNumberSInt32Type, &two);
  // The number goes in through the session's own dictionary, so the read below finds the keyword
  // but with the wrong type. It must report -1 and leave the number in place.
  CFDictionarySetValue(PDECoreGetModelDictionary(host.handle()), CFSTR("Jog"), number);
  CFStringRef choice = CFSTR("untouched");
  EXPECT_EQ(PDECustomGetJobTicketPPDDict(host.handle(), CFSTR("Jog"), &choice), -1);
  EXPECT_EQ(CFStringGetUTF8(choice), "untouched");
  EXPECT_EQ(CFDictionaryGetValue(host.storedModel(), CFSTR("Jog")), number.get());
}

TEST_F(CoreTicket, ReadWithoutPrintSettingsLogsThreeLines) {
  host.callback->setPrintSettings(nullptr);
  SystemLogCapture log;
  CFStringRef choice = nullptr;
  EXPECT_EQ(PDECustomGetJobTicketPPDDict(host.handle(), CFSTR("Jog"), &choice), -1);
  // Comparing the whole vector fixes the number, order and exact text of the lines. The first one
  // appears only when the print settings are missing; the test below has settings but no queue and
  // gets the other two.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"PDECoreGetModelDictionary error1:0",
                                                   "PDECoreGetModelDictionary error3",
                                                   "PDECoreGetModelDictionary ERR"}));
}

// Does not use the fixture, because the printer has to be taken away before PDECoreOnInitialize
// captures the queue name, and CoreTicket's SetUp has already done that by the time a test body
// runs.
TEST(CoreTicketWithoutQueue, ReadLogsMissingTicket) {
  SessionHost host;
  PMHostSessionSetCurrentPrinter(host.printSession, nullptr);
  PDECoreOnInitialize(host.handle());
  SystemLogCapture log;
  CFStringRef choice = nullptr;
  EXPECT_EQ(PDECustomGetJobTicketPPDDict(host.handle(), CFSTR("Jog"), &choice), -1);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"PDECoreGetModelDictionary error3",
                                                   "PDECoreGetModelDictionary ERR"}));
  // The series entry is made all the same; it waits for a queue.
  EXPECT_NE(
      CFDictionaryGetValue(PMHostPrintSettingsGetDictionary(host.settings), CFSTR("QLSeries")),
      nullptr);
}

TEST_F(CoreTicket, RootReadReportsOnlyThroughTheValue) {
  SInt32 one = 1;
  Owned<CFNumberRef> number = CFNumberCreate(kCFNumberSInt32Type, &one);
  // These values sit at the top level of the print settings, beside QLSeries and not inside it,
  // which is where the root read looks.
  CFDictionarySetValue(settingsStore(), CFSTR("ZRStapleLocation"), CFSTR("TopLeft"));
  CFDictionarySetValue(settingsStore(), CFSTR("Jog"), number);

  CFStringRef value = CFSTR("untouched");
  // With a valid session the result is 0 in all three cases, and the variable tells them apart:
  // unchanged for a missing key, null for a value that is not a string, otherwise the string. Only
  // the null session gives -1.
  EXPECT_EQ(PDECustomGetJobTicketPPDDictRoot(host.handle(), CFSTR("Absent"), &value), 0);
  EXPECT_EQ(CFStringGetUTF8(value), "untouched");
  EXPECT_EQ(PDECustomGetJobTicketPPDDictRoot(host.handle(), CFSTR("Jog"), &value), 0);
  EXPECT_EQ(value, nullptr);
  EXPECT_EQ(PDECustomGetJobTicketPPDDictRoot(host.handle(), CFSTR("ZRStapleLocation"), &value), 0);
  EXPECT_EQ(CFStringGetUTF8(value), "TopLeft");
  EXPECT_EQ(PDECustomGetJobTicketPPDDictRoot(nullptr, CFSTR("Jog"), &value), -1);
}

// Controls of each kind, in a real control data table over the PPD.
class ControlTicket : public CoreTicket {
 protected:
  void SetUp() override {
    // The base must run first, since the table below is built over the PPD it has checked.
    CoreTicket::SetUp();
    checkBox = Owned<NSButton*>::adopt(new NSButton());
    popUp = Owned<NSPopUpButton*>::adopt(new NSPopUpButton());
    field = Owned<NSTextField*>::adopt(new NSTextField({}, true));
    const PDEControlDataRow rows[] = {
        {200, checkBox.get(), kPDEControlKindCbox, CFSTR("ZRImageShift")},
        {301, popUp.get(), kPDEControlKindPopb, CFSTR("ZRStapleLocation")},
        {400, field.get(), kPDEControlKindEtxt, CFSTR("ZRStapleLocation")},
        {},
    };
    // The count of 3 leaves out the empty row that ends the list.
    CTblCreate(&table, rows, 3, host.ppd, nullptr);
    // The titles follow the order of the option's choices, so item 1 stands for TopLeft and item 2
    // for TopRight.
    for (CFStringRef title : {CFSTR("Off"), CFSTR("Top Left"), CFSTR("Top Right")})
      popUp->addItemWithTitle(title);
  }
  // Runs before the members are destroyed, so the controls and the PPD still exist while the table
  // built on them is released.
  void TearDown() override { CTblRelease(&table); }

  Owned<NSButton*> checkBox;
  Owned<NSPopUpButton*> popUp;
  Owned<NSTextField*> field;
  PDEControlDataTbl* table = nullptr;
};

TEST_F(ControlTicket, CheckBoxOnStoresTrue) {
  checkBox->setState(NSOnState);
  UpdateTicketWithPDEControl(PDEControlDataGetByID(table, 200), host.handle());
  EXPECT_EQ(stored("ZRImageShift"), "True");
  EXPECT_EQ(marked("ZRImageShift"), "True");
}

TEST_F(ControlTicket, PopUpStoresItsSelectionAndNothingWithoutOne) {
  // Adding the titles in SetUp has selected nothing, so there is no index to store and the ticket
  // is not created.
  UpdateTicketWithPDEControl(PDEControlDataGetByID(table, 301), host.handle());
  EXPECT_EQ(host.storedModel(), nullptr);

  popUp->selectItemAtIndex(2);
  UpdateTicketWithPDEControl(PDEControlDataGetByID(table, 301), host.handle());
  EXPECT_EQ(stored("ZRStapleLocation"), "TopRight");
  EXPECT_EQ(marked("ZRStapleLocation"), "TopRight");
}

TEST_F(ControlTicket, EditTextIsNeverStored) {
  // The field is tied to ZRStapleLocation, where 1 would be the valid index of TopLeft, so it is
  // the control's kind alone that keeps it out of the ticket.
  field->setIntValue(1);
  UpdateTicketWithPDEControl(PDEControlDataGetByID(table, 400), host.handle());
  EXPECT_EQ(host.storedModel(), nullptr);
}

TEST_F(ControlTicket, ArgumentWriteSetsTheCurrentIndex) {
  PDEControlData* entry = PDEControlDataGetByID(table, 301);
  popUp->selectItemAtIndex(1);
  PDECustomSetJobTicketWithArgument(entry, host.handle());
  EXPECT_EQ(PDEControlDataPPDInfo(entry)->curIndex, 1);
  EXPECT_EQ(stored("ZRStapleLocation"), "TopLeft");
  EXPECT_EQ(marked("ZRStapleLocation"), "TopLeft");
}

// Unlike the other writers, the constraint engine's write still reaches the
// ticket when the host gives no PPD; only the marking needs one.
TEST_F(ControlTicket, ArgumentWriteWithoutPPDStoresButMarksNothing) {
  PDEControlData* entry = PDEControlDataGetByID(table, 301);
  // The entry got its option record when the table was built over the PPD, so an index can still
  // be turned into choice text after the session loses it.
  PMHostSessionSetPPD(host.printSession, nullptr);
  PDECustomSetJobTicketWithArgument(entry, host.handle());  // nothing selected
  EXPECT_EQ(PDEControlDataPPDInfo(entry)->curIndex, 0);
  EXPECT_EQ(host.storedModel(), nullptr);

  popUp->selectItemAtIndex(2);
  PDECustomSetJobTicketWithArgument(entry, host.handle());
  EXPECT_EQ(PDEControlDataPPDInfo(entry)->curIndex, 2);
  EXPECT_EQ(stored("ZRStapleLocation"), "TopRight");
  // The helper reads the host's own PPD, which is still open, so this shows that the default mark
  // was left alone.
  EXPECT_EQ(marked("ZRStapleLocation"), "None");
}

TEST_F(ControlTicket, ArgumentWriteWithoutOptionRecordUsesATemporaryOne) {
  PDEControlDataTbl* bare = nullptr;
  const PDEControlDataRow rows[] = {
      {200, checkBox.get(), kPDEControlKindCbox, CFSTR("ZRImageShift")},
      {},
  };
  // With no PPD given, the entry has no option record, while the session can still reach its PPD
  // to make a temporary one.
  CTblCreate(&bare, rows, 1, nullptr, nullptr);
  PDEControlData* entry = PDEControlDataGetByID(bare, 200);
  ASSERT_EQ(PDEControlDataPPDInfo(entry), nullptr);

  checkBox->setState(NSOnState);
  PDECustomSetJobTicketWithArgument(entry, host.handle());
  EXPECT_EQ(stored("ZRImageShift"), "True");
  EXPECT_EQ(marked("ZRImageShift"), "True");
  // The temporary record must not stay attached to the entry after the write.
  EXPECT_EQ(PDEControlDataPPDInfo(entry), nullptr);
  CTblRelease(&bare);
}

TEST_F(CoreTicket, PageFormatIntegerReadKnowsOnlyTheOrientation) {
  PMHostPageFormatSetOrientation(host.pageFormat, kPMReversePortrait);
  SInt32 value = 0;
  EXPECT_EQ(PDECustomGetJobTicketSInt32DictPMPageFormatRef(
                host.handle(), "com.apple.print.PageFormat.PMOrientation", &value),
            0);
  // Reverse portrait is 3 in Core Printing and this read gives 4 for it, unlike
  // GetDocumentOrientation, which hands out the plain code.
  EXPECT_EQ(value, 4);
  EXPECT_EQ(PDECustomGetJobTicketSInt32DictPMPageFormatRef(host.handle(), "Jog", &value), -1);
  EXPECT_EQ(value, -1);

  // An unknown key sets the value to -1, but a key that cannot become a string leaves it alone.
  // The byte 0xFF cannot occur in UTF-8, so it fails like the null key, with -10.
  value = 9;
  EXPECT_EQ(PDECustomGetJobTicketSInt32DictPMPageFormatRef(host.handle(), "\xff", &value), -10);
  EXPECT_EQ(PDECustomGetJobTicketSInt32DictPMPageFormatRef(host.handle(), nullptr, &value), -10);
  EXPECT_EQ(value, 9);
}

TEST_F(CoreTicket, PrintSettingsIntegerRead) {
  SInt32 copies = 3;
  Owned<CFNumberRef> number = CFNumberCreate(kCFNumberSInt32Type, &copies);
  CFDictionarySetValue(settingsStore(), CFSTR("com.apple.print.PrintSettings.PMCopies"), number);

  SInt32 value = 0;
  EXPECT_EQ(PDECustomGetJobTicketSInt32DictPMPrintSettingsRef(
                host.handle(), "com.apple.print.PrintSettings.PMCopies", &value),
            0);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(PDECustomGetJobTicketSInt32DictPMPrintSettingsRef(host.handle(), "Absent", &value),
            kPMKeyNotFound);
  EXPECT_EQ(value, -1);
  value = 9;
  EXPECT_EQ(PDECustomGetJobTicketSInt32DictPMPrintSettingsRef(host.handle(), "\xff", &value), -10);
  EXPECT_EQ(value, 9);

  // Without print settings the read returns 0 and leaves the 9 in place, so a 0 does not prove
  // that a value was read.
  host.callback->setPrintSettings(nullptr);
  EXPECT_EQ(PDECustomGetJobTicketSInt32DictPMPrintSettingsRef(
                host.handle(), "com.apple.print.PrintSettings.PMCopies", &value),
            0);
  EXPECT_EQ(value, 9);
}

// A damaged series or queue entry reads as missing and reads leave it; each
// writer replaces just that entry on the first write (logged once) and
// stores its choice.
TEST_F(ControlTicket, DamagedTicketReadsAsMissingAndTheFirstWriteReplacesIt) {
  Owned<CFStringRef> damaged = CFStringCreateWithUTF8("not a dictionary");
  SInt32 seven = 7;
  Owned<CFNumberRef> number = CFNumberCreate(kCFNumberSInt32Type, &seven);
  Owned<CFDateRef> date = CFDateCreate(0);
  // Each row sets exactly one of series and queue, which decides the level at which the ticket is
  // damaged.
  struct Case {
    const char* what;
    CFTypeRef series;  // stored under "QLSeries"; null: a series with `queue` under QL_7200
    CFTypeRef queue;
    const char* logged;
  } cases[] = {
      {"series is a string", damaged.get(), nullptr,
       "The job ticket entry QLSeries was a string; replaced it with an empty dictionary"},
      {"series is a number", number.get(), nullptr,
       "The job ticket entry QLSeries was a number; replaced it with an empty dictionary"},
      {"queue entry is a string", nullptr, damaged.get(),
       "The job ticket entry QLSeries/QL_7200 was a string; replaced it with an empty "
       "dictionary"},
      {"queue entry is a number", nullptr, number.get(),
       "The job ticket entry QLSeries/QL_7200 was a number; replaced it with an empty "
       "dictionary"},
      {"queue entry is a date", nullptr, date.get(),
       "The job ticket entry QLSeries/QL_7200 was a date; replaced it with an empty "
       "dictionary"},
  };
  // Each core writer, with what it stores.
  const std::vector<std::pair<std::function<void()>, std::pair<const char*, const char*>>> writers =
      {
          {[&] {
             PDECustomSetJobTicketPPDDict(host.handle(), CFSTR("ZRStapleLocation"),
                                          CFSTR("TopLeft"));
           },
           {"ZRStapleLocation", "TopLeft"}},
          {[&] {
             // Index 2 stores TopRight, so this writer leaves a different value from the ones
             // before and after it.
             PPDUIOption* option = CreatePPDUIOption(host.ppd, "ZRStapleLocation");
             UpdateTicketWithPPDOption(host.handle(), option, 2);
             DeletePPDUIOption(option);
           },
           {"ZRStapleLocation", "TopRight"}},
          {[&] {
             popUp->selectItemAtIndex(1);
             PDECustomSetJobTicketWithArgument(PDEControlDataGetByID(table, 301), host.handle());
           },
           {"ZRStapleLocation", "TopLeft"}},
          {[&] {
             checkBox->setState(NSOnState);
             UpdateTicketWithPDEControl(PDEControlDataGetByID(table, 200), host.handle());
           },
           {"ZRImageShift", "True"}},
      };
  // Five kinds of damage times four writers give 20 passes over one host, so each pass has to set
  // up its own ticket and clear its mark.
  for (const Case& c : cases) {
    for (const auto& [write, entry] : writers) {
      SCOPED_TRACE(testing::Message() << c.what << ", storing " << entry.second);
      SystemLogCapture log;
      Owned<CFMutableDictionaryRef> series = CFDictionaryCreateMutable();
      CFDictionarySetValue(series, CFSTR("QL_7200"), c.queue);
      // A healthy neighbour in the series. It must survive when the damaged QL_7200 entry beside
      // it is replaced.
      CFDictionarySetValue(series, CFSTR("Other_Queue"), number);
      CFTypeRef seriesValue = c.series ? c.series : series.get();
      CFDictionarySetValue(settingsStore(), CFSTR("QLSeries"), seriesValue);

      CFStringRef choice = CFSTR("untouched");
      // A missing entry is created by a read, but a damaged one gives null and stays as it is,
      // which the pointer comparisons below confirm.
      EXPECT_EQ(PDECoreGetModelDictionary(host.handle()), nullptr);
      EXPECT_EQ(PDECustomGetJobTicketPPDDict(host.handle(), CFSTR("Jog"), &choice), -1);
      EXPECT_EQ(CFStringGetUTF8(choice), "untouched");
      EXPECT_EQ(CFDictionaryGetValue(settingsStore(), CFSTR("QLSeries")), seriesValue);
      if (!c.series) {
        EXPECT_EQ(CFDictionaryGetValue(series, CFSTR("QL_7200")), c.queue);
      }

      // Drops whatever the reads logged, so that only lines from the writes are counted.
      log.clear();
      write();
      // The second write finds the dictionary put in by the first, so the replacement is logged
      // once for the two.
      write();
      EXPECT_EQ(log.lines(), std::vector<std::string>{c.logged});
      EXPECT_EQ(stored(entry.first), entry.second);
      EXPECT_EQ(marked(entry.first), entry.second);
      if (!c.series) {
        // When only the queue entry was damaged, the series must still be the same object with its
        // other queue intact.
        EXPECT_EQ(CFDictionaryGetValue(settingsStore(), CFSTR("QLSeries")), series.get());
        EXPECT_EQ(CFDictionaryGetValue(series, CFSTR("Other_Queue")), number.get());
      }
      ppdMarkOption(host.ppd, entry.first, entry.first[2] == 'S' ? "None" : "False");
    }
  }
}

}  // namespace

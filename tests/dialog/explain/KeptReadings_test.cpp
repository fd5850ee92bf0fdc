// The job ticket and the choices in force as the dialog reads them, kept
// while they stay the same: after each kind of change to the print
// settings, the PPD's marks or the host's two-sided setting, the dialog's
// reading must equal a reading made afresh, and a reading handed out
// earlier must stay as it was.
#include <gtest/gtest.h>

#include <functional>

#include "dialog/explain/KeptTicket.h"
#include "dialog/opening/UserActions.h"
#include "dialog/options/ChoicesInForce.h"

namespace {

constexpr char kQueue[] = "kept";

// A dialog on a fixture PPD with an empty ticket for its queue in the print
// settings, kept as the panels keep it: a mutable dictionary changed in
// place. No panels are loaded, so only the test changes the ticket.
struct TicketDialog {
  TicketDialog() {
    PPDHandle ppd;
    EXPECT_TRUE(
        OpenDialogPPD(std::string(PDE_FIXTURE_DIR) + "/ppd/host-options.ppd", "", &ppd).ok());
    dialog = std::make_unique<PrintDialog>(std::move(ppd), PMHostCreatePrintSettings(), kQueue);
    series = CFDictionaryCreateMutable();
    ticket = CFDictionaryCreateMutable();
    CFDictionarySetValue(series, queue, ticket);
    PMPrintSettingsSetValue(dialog->settings(), CFSTR("QLSeries"), series, false);
  }

  void Set(const char* key, const char* choice) {
    CFDictionarySetValue(ticket, CFStringCreateWithUTF8(key), CFStringCreateWithUTF8(choice));
  }

  // What a reader with nothing kept reads now.
  JobTicket FreshTicket() { return *KeptTicket(kQueue).Read(JobTicketDictionary(*dialog)); }
  JobTicket FreshChoices() { return *KeptChoicesInForce().Read(*dialog); }

  std::unique_ptr<PrintDialog> dialog;
  Owned<CFStringRef> queue = CFStringCreateWithUTF8(kQueue);
  Owned<CFMutableDictionaryRef> series;
  Owned<CFMutableDictionaryRef> ticket;
};

struct Change {
  const char* what;
  bool seen;  // whether the reading differs afterwards
  std::function<void(TicketDialog&)> make;
};

TEST(KeptReadings, TheTicketFollowsEveryChangeAndEarlierReadingsStay) {
  TicketDialog open;
  // Out of key order, so that a choice replaced must keep the order found.
  open.Set("Jog", "EndOfJob");
  open.Set("Booklet", "None");
  Owned<CFMutableStringRef> editable = CFStringCreateMutable();
  editable->setUTF8("TopLeft");
  const Change changes[] = {
      {"nothing", false, [](TicketDialog&) {}},
      {"a choice replaced", true, [](TicketDialog& d) { d.Set("Jog", "EndOfSet"); }},
      {"another choice replaced", true, [](TicketDialog& d) { d.Set("Booklet", "Left"); }},
      {"an entry added", true, [](TicketDialog& d) { d.Set("ZRPunchSet", "Left"); }},
      {"an entry removed", true,
       [](TicketDialog& d) { CFDictionaryRemoveValue(d.ticket, CFSTR("ZRPunchSet")); }},
      {"a mutable choice added", true,
       [&](TicketDialog& d) {
         CFDictionarySetValue(d.ticket, CFSTR("ZRStapleLocation"), editable);
       }},
      {"the mutable choice's text changed", true,
       [&](TicketDialog&) { editable->setUTF8("DualLeft"); }},
      {"a number where a choice was", true,
       [](TicketDialog& d) {
         const SInt32 two = 2;
         CFDictionarySetValue(d.ticket, CFSTR("Jog"), CFNumberCreate(kCFNumberSInt32Type, &two));
       }},
      {"the number replaced by a choice", true, [](TicketDialog& d) { d.Set("Jog", "None"); }},
      {"another ticket dictionary", true,
       [](TicketDialog& d) {
         d.ticket = CFDictionaryCreateMutable();
         d.Set("Jog", "EndOfJob");
         CFDictionarySetValue(d.series, d.queue, d.ticket);
       }},
      {"no ticket", true, [](TicketDialog& d) { CFDictionaryRemoveValue(d.series, d.queue); }},
      {"a ticket again", true,
       [](TicketDialog& d) { CFDictionarySetValue(d.series, d.queue, d.ticket); }},
      {"a mutable choice again", true,
       [&](TicketDialog& d) {
         CFDictionarySetValue(d.ticket, CFSTR("ZRStapleLocation"), editable);
       }},
      {"every entry removed", true, [](TicketDialog& d) { CFDictionaryRemoveAllValues(d.ticket); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    const SharedJobTicket before = ReadJobTicket(*open.dialog);
    const JobTicket asRead = *before;
    change.make(open);
    const JobTicket now = *ReadJobTicket(*open.dialog);
    EXPECT_EQ(now, open.FreshTicket());
    EXPECT_EQ(now != asRead, change.seen);
    EXPECT_EQ(*before, asRead);
  }
}

TEST(KeptReadings, AnUnchangedTicketIsReadOnce) {
  TicketDialog open;
  open.Set("Jog", "EndOfJob");
  const SharedJobTicket first = ReadJobTicket(*open.dialog);
  EXPECT_EQ(ReadJobTicket(*open.dialog), first);
  open.Set("Jog", "EndOfJob");  // the same text, but another string
  EXPECT_NE(ReadJobTicket(*open.dialog), first);
  EXPECT_EQ(*ReadJobTicket(*open.dialog), *first);
}

// Each with a reading held across the change, which must stay as it was,
// and with none held, when the last reading is made over in place.
class ChoicesInForce : public testing::TestWithParam<bool> {};

TEST_P(ChoicesInForce, FollowTheTicketThePPDAndTheHost) {
  const bool held = GetParam();
  TicketDialog open;
  ppd_file_t* ppd = open.dialog->ppd();
  const Change changes[] = {
      {"nothing", false, [](TicketDialog&) {}},
      {"a PPD mark of an option the ticket lacks", true,
       [ppd](TicketDialog&) { ppdMarkOption(ppd, "MediaType", "Thick"); }},
      {"the ticket takes that option", true, [](TicketDialog& d) { d.Set("MediaType", "Plain"); }},
      {"the PPD mark of an option the ticket holds", false,
       [ppd](TicketDialog&) { ppdMarkOption(ppd, "MediaType", "Transparency"); }},
      {"the ticket's choice replaced", true, [](TicketDialog& d) { d.Set("MediaType", "Thick"); }},
      {"a choice replaced and a fallback moved at once", true,
       [ppd](TicketDialog& d) {
         d.Set("MediaType", "Plain");
         ppdMarkOption(ppd, "InputSlot", "Manual");
       }},
      {"entries that are no options, first and last", true,
       [](TicketDialog& d) {
         d.Set("AAA", "x");
         d.Set("zzz", "y");
       }},
      {"the ticket lets it go", true,
       [](TicketDialog& d) { CFDictionaryRemoveValue(d.ticket, CFSTR("MediaType")); }},
      {"the host's two-sided setting", true,
       [](TicketDialog& d) { SetHostDuplex(*d.dialog, "long-edge"); }},
      {"two-sided in the ticket", true, [](TicketDialog& d) { d.Set("Duplex", "DuplexTumble"); }},
      {"the host's two-sided setting under the ticket's", false,
       [](TicketDialog& d) { SetHostDuplex(*d.dialog, "none"); }},
      {"two-sided left to the host again", true,
       [](TicketDialog& d) { CFDictionaryRemoveValue(d.ticket, CFSTR("Duplex")); }},
      {"the first and the last entry go", true,
       [](TicketDialog& d) {
         CFDictionaryRemoveValue(d.ticket, CFSTR("AAA"));
         CFDictionaryRemoveValue(d.ticket, CFSTR("zzz"));
       }},
      {"a PPD default marked again", true, [ppd](TicketDialog&) { ppdMarkDefaults(ppd); }},
  };
  int madeOver = 0;
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    SharedJobTicket before = ReadChoicesInForce(*open.dialog);
    const JobTicket asRead = *before;
    const JobTicket* address = before.get();
    if (!held) before.reset();
    change.make(open);
    const SharedJobTicket now = ReadChoicesInForce(*open.dialog);
    EXPECT_EQ(*now, open.FreshChoices());
    EXPECT_EQ(*now != asRead, change.seen);
    if (held) {
      EXPECT_EQ(*before, asRead);
    }
    madeOver += change.seen && now.get() == address;
  }
  // Without a holder the kept choices are made over, not made anew.
  if (!held) {
    EXPECT_GT(madeOver, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(KeptReadings, ChoicesInForce, testing::Bool(),
                         [](const auto& info) { return info.param ? "Held" : "NotHeld"; });

}  // namespace

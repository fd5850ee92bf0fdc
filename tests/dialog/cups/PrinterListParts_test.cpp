// The parts of the dialog library behind a printer line: the order of the
// destinations, the faults of an instance name, and the printer's stored
// ticket against its saved options.
#include <gtest/gtest.h>

#include "dialog/cups/DestinationOrder.h"
#include "dialog/cups/StoredTicket.h"
#include "host/cf/CFDictionary.h"
#include "host/cf/CFString.h"
#include "host/print/PrintHost.h"

namespace {

// The defaults let a row of the table state only what bears on the order; the last two fields of
// the entry stay empty.
DestinationEntry Entry(const char* name, const char* instance = "", bool isDefault = false) {
  return {{name, instance}, isDefault, "", ""};
}

// Reduces the entries to their ids, "A" for a queue and "A/x" for an instance of it, so that one
// comparison of vectors checks the whole order.
std::vector<std::string> Ids(const std::vector<DestinationEntry>& entries) {
  std::vector<std::string> ids;
  for (const DestinationEntry& entry : entries) ids.push_back(entry.destination.id());
  return ids;
}

// `entries` is the list before sorting, `sorted` the ids expected after it. `name` becomes part of
// the test's name, so it must be unique and hold no spaces or punctuation.
struct OrderCase {
  const char* name;
  std::vector<DestinationEntry> entries;
  std::vector<std::string> sorted;
};

class DestinationOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(DestinationOrder, DefaultsQueueFirstThenByNameWithInstancesUnderTheirQueue) {
  // A copy, because the parameter is const and the sort works in place.
  std::vector<DestinationEntry> entries = GetParam().entries;
  SortForPrinterList(&entries);
  EXPECT_EQ(Ids(entries), GetParam().sorted);
}

// The rows with a default show that it lifts its queue but not itself within the queue: z/two is
// the default, yet z and z/one come before it. CaseOfNames would fail under a plain byte
// comparison, which puts B2 before a.
INSTANTIATE_TEST_SUITE_P(
    Lists, DestinationOrder,
    testing::Values(OrderCase{"NoDefault",
                              {Entry("b"), Entry("A", "x"), Entry("A"), Entry("c")},
                              {"A", "A/x", "b", "c"}},
                    OrderCase{"DefaultQueue",
                              {Entry("a"), Entry("b", "y"), Entry("b", "", true), Entry("b", "X")},
                              {"b", "b/X", "b/y", "a"}},
                    // An instance as the default brings its whole queue to the top.
                    OrderCase{"DefaultInstance",
                              {Entry("a"), Entry("z"), Entry("z", "two", true), Entry("z", "one")},
                              {"z", "z/one", "z/two", "a"}},
                    OrderCase{
                        "CaseOfNames", {Entry("b"), Entry("B2"), Entry("a")}, {"a", "b", "B2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InstanceNames, EachFaultIsNamed) {
  EXPECT_EQ(FindInstanceNameFault("booklet-2"), InstanceNameFault::kNone);
  // In UTF-8 the ü is two bytes above 0x7f; a test for control characters that compared them as
  // signed chars would refuse the name.
  EXPECT_EQ(FindInstanceNameFault("Büro"), InstanceNameFault::kNone);
  EXPECT_EQ(FindInstanceNameFault(""), InstanceNameFault::kEmpty);
  // The limit is checked from both sides: 127 bytes pass, 128 do not.
  EXPECT_EQ(FindInstanceNameFault(std::string(128, 'a')), InstanceNameFault::kTooLong);
  EXPECT_EQ(FindInstanceNameFault(std::string(127, 'a')), InstanceNameFault::kNone);
  for (const char* name : {"two words", "a/b", "a#b", "a'b", "a\"b", "a\\b", "tab\t", "del\x7f"})
    EXPECT_EQ(FindInstanceNameFault(name), InstanceNameFault::kForbiddenCharacter) << name;
}

// Print settings whose series ticket holds `choices` for each printer.
Owned<PMPrintSettings> SettingsWithTickets(
    const std::vector<std::pair<const char*, JobOptions>>& tickets) {
  Owned<PMPrintSettings> settings = PMHostCreatePrintSettings();
  Owned<CFMutableDictionaryRef> series = CFDictionaryCreateMutable();
  // Builds dictionaries in two levels, printer id to option to choice. The id is used whole as the
  // key, so "Q" and "Q/b" have separate tickets.
  for (const auto& [printer, choices] : tickets) {
    Owned<CFMutableDictionaryRef> model = CFDictionaryCreateMutable();
    for (const auto& [key, choice] : choices)
      CFDictionarySetValue(model, CFStringCreateWithUTF8(key), CFStringCreateWithUTF8(choice));
    CFDictionarySetValue(series, CFStringCreateWithUTF8(printer), model);
  }
  PMPrintSettingsSetValue(settings, CFSTR("QLSeries"), series, false);
  return settings;
}

TEST(StoredTicket, NamesTheSavedOptionsItOverrides) {
  Owned<PMPrintSettings> settings = SettingsWithTickets(
      {{"Q", {{"Jog", "EndOfJob"}, {"ZRStapleLocation", "TopLeft"}, {"Resolution", "600dpi"}}}});
  // Names and choices regardless of case; options the ticket lacks do not count.
  const JobOptions saved = {{"jog", "EndOfSet"},
                            {"zrstaplelocation", "topleft"},
                            {"ZRFoldType", "HalfFold"},
                            {"copies", "2"}};
  // Only jog differs, EndOfJob against EndOfSet, and it is returned as the saved options spell it.
  // Resolution is in the ticket but not saved, so it is not named either.
  EXPECT_EQ(TicketOverridesSavedOptions(settings, "Q", saved), std::vector<std::string>{"jog"});
  // An instance without a ticket of its own does not fall back to its queue's.
  EXPECT_TRUE(TicketOverridesSavedOptions(settings, "Q/other", saved).empty());
  EXPECT_TRUE(TicketOverridesSavedOptions(PMHostCreatePrintSettings(), "Q", saved).empty());
  EXPECT_TRUE(TicketOverridesSavedOptions(nullptr, "Q", saved).empty());
}

TEST(StoredTicket, DropTakesOnlyThatPrintersTicket) {
  Owned<PMPrintSettings> settings =
      SettingsWithTickets({{"Q", {{"Jog", "EndOfJob"}}}, {"Q/b", {{"Jog", "EndOfSet"}}}});
  CFTypeRef before = nullptr;
  PMPrintSettingsGetValue(settings, CFSTR("QLSeries"), &before);
  // This reference keeps the old series alive past the drop. As Q must still be in it afterwards,
  // the drop has to store a changed copy, not edit the dictionary in place.
  Owned<CFDictionaryRef> kept =
      Owned<CFDictionaryRef>::retain(static_cast<CFDictionaryRef>(before));
  DropStoredTicket(settings, "Q");
  // None differs from both stored choices, so a ticket still present would be reported: an empty
  // result means that it is gone.
  const JobOptions saved = {{"Jog", "None"}};
  EXPECT_TRUE(TicketOverridesSavedOptions(settings, "Q", saved).empty());
  EXPECT_EQ(TicketOverridesSavedOptions(settings, "Q/b", saved), std::vector<std::string>{"Jog"});
  // A copy of the settings that shared the old series keeps its ticket.
  EXPECT_TRUE(CFDictionaryContainsKey(kept, CFSTR("Q")));
  // An unknown printer and null settings must simply be tolerated; the calls pass by returning.
  DropStoredTicket(settings, "absent");
  DropStoredTicket(nullptr, "Q");
}

}  // namespace

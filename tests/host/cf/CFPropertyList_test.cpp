/*
 * Checks that property lists in XML and in binary form turn into the same Core Foundation values,
 * and that writing those values as XML loses nothing. Input comes from text in the code, from
 * fixture files or from BinaryArrays, which lays out a binary list by hand; DataOf wraps it and
 * CFPropertyListCreateFromXMLData parses either format. The checks walk the result through Get,
 * whose pointers are borrowed, so the root must outlive what is taken from it. Refusal tests
 * expect null and, where the cause matters, match the text of the reason.
 */
#include "host/cf/CFPropertyList.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "common/NestedArrays.h"
#include "host/cf/CoreFoundation.h"

namespace {

// The length comes from the view, so NUL bytes inside a std::string are kept. FixtureData passes a
// local string, so the data must hold its own copy of the bytes.
Owned<CFDataRef> DataOf(std::string_view bytes) {
  return CFDataCreate(reinterpret_cast<const UInt8*>(bytes.data()),
                      static_cast<CFIndex>(bytes.size()));
}

Owned<CFDataRef> FixtureData(const char* name) {
  // Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as no
  // bytes, so the result is empty data and not a failure here.
  std::ifstream file(std::string(PDE_SOURCE_DIR) + "/tests/host/cf/data/" + name, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return DataOf(bytes);
}

// The value stays owned by the dictionary and is null when the key is absent. The cast is
// unchecked, so the argument must be a dictionary; taking a plain CFTypeRef lets calls nest along
// a path of keys.
CFTypeRef Get(CFTypeRef dictionary, const char* key) {
  return CFDictionaryGetValue(static_cast<CFDictionaryRef>(dictionary),
                              CFStringCreateWithUTF8(key));
}

int64_t IntegerOf(CFTypeRef number) {
  int64_t value = 0;
  CFNumberGetValue(static_cast<CFNumberRef>(number), kCFNumberSInt64Type, &value);
  return value;
}

// The integers are picked for width: 3 and -12 fit 32 bits, while 1099511627776 is 2^40 and needs
// 64. A value changed here must also change in settings.bplist and in ExpectSettings.
const char kSettingsXML[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>QLSeries</key>
  <dict>
    <key>QL-1</key>
    <dict>
      <key>Jog</key><string>True</string>
      <key>StapleLocation</key><string>1Staple(Left)</string>
    </dict>
  </dict>
  <key>Count</key><integer>3</integer>
  <key>Negative</key><integer>-12</integer>
  <key>Big</key><integer>1099511627776</integer>
  <key>Ratio</key><real>0.25</real>
  <key>Enabled</key><true/>
  <key>Off</key><false/>
  <key>Blob</key><data>AAH+/w==</data>
  <key>Trays</key><array><string>Tray1</string><string>Tray2</string></array>
  <key>Text</key><string>café</string>
</dict>
</plist>
)";

// The XML text above and the binary fixture hold the same values.
void ExpectSettings(CFPropertyListRef root) {
  // A failed ASSERT returns from this helper only; the calling test runs on. The type comes first
  // because Get casts without looking.
  ASSERT_EQ(CFGetTypeID(root), CFDictionaryGetTypeID());
  EXPECT_EQ(
      CFStringGetUTF8(static_cast<CFStringRef>(Get(Get(Get(root, "QLSeries"), "QL-1"), "Jog"))),
      "True");
  EXPECT_EQ(CFNumberGetType(static_cast<CFNumberRef>(Get(root, "Count"))), kCFNumberSInt32Type);
  EXPECT_EQ(IntegerOf(Get(root, "Count")), 3);
  EXPECT_EQ(IntegerOf(Get(root, "Negative")), -12);
  EXPECT_EQ(CFNumberGetType(static_cast<CFNumberRef>(Get(root, "Big"))), kCFNumberSInt64Type);
  EXPECT_EQ(IntegerOf(Get(root, "Big")), int64_t{1} << 40);
  EXPECT_TRUE(CFNumberIsFloatType(static_cast<CFNumberRef>(Get(root, "Ratio"))));
  // Booleans are compared by address: the reader must return the shared constants, not new objects
  // of equal value.
  EXPECT_EQ(Get(root, "Enabled"), kCFBooleanTrue);
  EXPECT_EQ(Get(root, "Off"), kCFBooleanFalse);
  auto blob = static_cast<CFDataRef>(Get(root, "Blob"));
  ASSERT_EQ(CFDataGetLength(blob), 4);
  EXPECT_EQ(CFDataGetBytePtr(blob)[2], 0xFE);
  auto trays = static_cast<CFArrayRef>(Get(root, "Trays"));
  ASSERT_EQ(CFArrayGetCount(trays), 2);
  EXPECT_EQ(CFStringGetUTF8(static_cast<CFStringRef>(CFArrayGetValueAtIndex(trays, 1))), "Tray2");
  EXPECT_EQ(CFStringGetUTF8(static_cast<CFStringRef>(Get(root, "Text"))), "caf\u00E9");
}

TEST(CFPropertyListRead, XMLAndBinaryGiveTheSameValues) {
  auto fromXML =
      CFPropertyListCreateFromXMLData(DataOf(kSettingsXML), kCFPropertyListImmutable, nullptr);
  ExpectSettings(fromXML);
  auto fromBinary = CFPropertyListCreateFromXMLData(FixtureData("settings.bplist"),
                                                    kCFPropertyListImmutable, nullptr);
  ExpectSettings(fromBinary);
  EXPECT_TRUE(CFEqual(fromXML, fromBinary));
}

TEST(CFPropertyListRead, DateIsADateOfAnyYear) {
  // One day and one minute after the start of 2001 is 86400 + 60 = 86460. Going back to 1900 takes
  // 101 * 365 days and 25 leap days, 36890 in all, and times 86400 that is 3187296000, negative
  // because it lies before 2001. The last case crosses 2100, which is no leap year.
  struct Case {
    const char* text;
    double seconds;  // since 2001
  };
  for (Case c : {Case{"2001-01-02T00:01:00Z", 86460.0}, Case{"1900-01-01T00:00:00Z", -3187296000.0},
                 Case{"2200-06-30T12:00:00Z", 6295406400.0}}) {
    auto root = CFPropertyListCreateFromXMLData(
        DataOf(std::string("<plist><date>") + c.text + "</date></plist>"), kCFPropertyListImmutable,
        nullptr);
    ASSERT_EQ(CFGetTypeID(root), CFDateGetTypeID()) << c.text;
    EXPECT_EQ(CFDateGetAbsoluteTime(static_cast<CFDateRef>(root.get())), c.seconds) << c.text;
  }
}

// Values that the dialog does not read come back out of a save as they went
// in: dates as dates, integers of the whole signed and unsigned 64-bit
// range, reals as reals.
TEST(CFPropertyListWrite, LeavesComeBackAsTheyWent) {
  // The order matters: entries 3 and 7 are fetched by index below. The large integers sit on the
  // edges of the signed and unsigned ranges, and the real 2 must stay a real and be written
  // without a fraction.
  const char* leaves[] = {"<date>1900-01-01T00:00:00Z</date>",
                          "<date>2026-12-25T20:00:00Z</date>",
                          "<date>1601-01-01T00:00:00Z</date>",
                          "<integer>18446744073709551615</integer>",
                          "<integer>9223372036854775808</integer>",
                          "<integer>9223372036854775807</integer>",
                          "<integer>-9223372036854775808</integer>",
                          "<integer>-1</integer>",
                          "<real>2</real>",
                          "<real>-0.5</real>"};
  std::string xml = "<plist><array>";
  for (const char* leaf : leaves) xml += leaf;
  xml += "</array></plist>";
  auto original = CFPropertyListCreateFromXMLData(DataOf(xml), kCFPropertyListImmutable, nullptr);
  ASSERT_TRUE(original);
  auto written = CFPropertyListCreateXMLData(original);
  ASSERT_TRUE(written);
  std::string text(reinterpret_cast<const char*>(CFDataGetBytePtr(written)),
                   static_cast<size_t>(CFDataGetLength(written)));
  for (const char* leaf : leaves)
    EXPECT_NE(text.find(std::string("\t") + leaf + "\n"), std::string::npos)
        << leaf << " in " << text;
  auto reread = CFPropertyListCreateFromXMLData(written, kCFPropertyListImmutable, nullptr);
  EXPECT_TRUE(CFEqual(original, reread));

  auto largest =
      static_cast<CFNumberRef>(CFArrayGetValueAtIndex(static_cast<CFArrayRef>(original.get()), 3));
  EXPECT_TRUE(largest->isBeyondSigned());
  EXPECT_EQ(largest->unsignedInteger(), UINT64_MAX);
  int64_t clamped = 0;
  // The value does not fit, so the call returns false yet still stores the nearest one, INT64_MAX.
  EXPECT_FALSE(CFNumberGetValue(largest, kCFNumberSInt64Type, &clamped));
  EXPECT_EQ(clamped, INT64_MAX);
  // UINT64_MAX and -1 have the same 64 bits, so equality must take the sign into account.
  auto minusOne =
      static_cast<CFNumberRef>(CFArrayGetValueAtIndex(static_cast<CFArrayRef>(original.get()), 7));
  EXPECT_FALSE(CFEqual(largest, minusOne));
}

TEST(CFPropertyListRead, MutabilityOptionReachesEveryContainer) {
  auto immutable =
      CFPropertyListCreateFromXMLData(DataOf(kSettingsXML), kCFPropertyListImmutable, nullptr);
  EXPECT_EQ(CFDictionaryGetMutable(immutable), nullptr);
  EXPECT_EQ(CFDictionaryGetMutable(Get(immutable, "QLSeries")), nullptr);
  EXPECT_EQ(CFArrayGetMutable(Get(immutable, "Trays")), nullptr);

  auto containers = CFPropertyListCreateFromXMLData(DataOf(kSettingsXML),
                                                    kCFPropertyListMutableContainers, nullptr);
  CFMutableDictionaryRef model = CFDictionaryGetMutable(Get(Get(containers, "QLSeries"), "QL-1"));
  ASSERT_NE(model, nullptr);
  // The change goes in two levels down and is looked up again from the root, so the mutable
  // pointer must be the stored dictionary itself and not a copy.
  CFDictionarySetValue(model, CFSTR("Fold"), CFSTR("None"));
  EXPECT_EQ(Get(Get(Get(containers, "QLSeries"), "QL-1"), "Fold"), CFSTR("None"));
  EXPECT_NE(CFArrayGetMutable(Get(containers, "Trays")), nullptr);
  EXPECT_FALSE(static_cast<CFStringRef>(Get(containers, "Text"))->isMutable());

  auto leaves = CFPropertyListCreateFromXMLData(DataOf(kSettingsXML),
                                                kCFPropertyListMutableContainersAndLeaves, nullptr);
  EXPECT_TRUE(static_cast<CFStringRef>(Get(leaves, "Text"))->isMutable());
}

TEST(CFPropertyListRead, MalformedBytesGiveNull) {
  std::string deep;
  for (int i = 0; i < 2000; ++i) deep += "<array>";
  // The zero bytes are built with a count because a literal would end at its first NUL. With the
  // 8-byte header they make 48 bytes, enough to hold a 32-byte trailer.
  const std::string cases[] = {
      "",
      "not a property list",
      std::string(kSettingsXML, sizeof kSettingsXML / 2),  // cut in the middle
      "<plist><dict><key>a</key><key>b</key><string>x</string></dict></plist>",
      "<plist><dict><string>x</string></dict></plist>",  // value without key
      "<plist><dict></array></plist>",                   // mismatched tags
      "bplist00\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF",
      std::string("bplist00") + std::string(40, '\0'),
      "<plist><array>" + deep + "</plist>",
  };
  for (const auto& bytes : cases) {
    SCOPED_TRACE(bytes.substr(0, 40));
    // Declared inside the loop so that a reason left by one case cannot pass for the next.
    Owned<CFStringRef> why;
    EXPECT_FALSE(CFPropertyListCreateFromXMLData(DataOf(bytes), kCFPropertyListImmutable, &why));
    EXPECT_TRUE(why);
  }
  // A binary file cut short.
  auto whole = FixtureData("settings.bplist");
  // A binary list ends in a 32-byte trailer, so dropping 20 bytes leaves a good start without a
  // whole trailer.
  auto cut = CFDataCreate(CFDataGetBytePtr(whole), CFDataGetLength(whole) - 20);
  EXPECT_FALSE(CFPropertyListCreateFromXMLData(cut, kCFPropertyListImmutable, nullptr));
  EXPECT_FALSE(CFPropertyListCreateFromXMLData(nullptr, kCFPropertyListImmutable, nullptr));
  // Text holding a NUL byte, in an XML string and in a binary key: libplist
  // would abort the process on reading either.
  for (const char* name : {"string-with-nul.plist", "key-with-nul.bplist"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(
        CFPropertyListCreateFromXMLData(FixtureData(name), kCFPropertyListImmutable, nullptr));
  }
}

// A binary property list of arrays only: object i holds the objects listed
// in children[i]; object 0 is the top.
std::string BinaryArrays(const std::vector<std::vector<uint32_t>>& children) {
  // Appends the low width bytes of value, highest first, as the format stores its numbers: 513 in
  // 4 bytes becomes 00 00 02 01. shift is signed so that the loop can end below 0.
  auto append = [](std::string* out, uint64_t value, int width) {
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
      out->push_back(static_cast<char>(value >> shift));
  };
  // The order is header, objects, offset table, trailer. For {{1}, {0}} the header takes 8 bytes
  // and each object 6 + 4 = 10, so the objects start at 8 and 18, the table at 28, and the result
  // has 28 + 16 + 32 = 76 bytes.
  std::string bytes = "bplist00";
  std::vector<uint64_t> offsets;
  for (const auto& refs : children) {
    offsets.push_back(bytes.size());
    bytes.push_back(static_cast<char>(0xAF));  // an array; its count follows
    bytes.push_back(static_cast<char>(0x12));  // as a 4-byte integer
    append(&bytes, refs.size(), 4);
    for (uint32_t ref : refs) append(&bytes, ref, 4);
  }
  uint64_t table = bytes.size();
  for (uint64_t offset : offsets) append(&bytes, offset, 8);
  // The trailer is six filler bytes, the two widths, then the object count, the index of the top
  // object and the offset of the table. Readers find it by counting back from the end, so nothing
  // may follow it.
  bytes.append(6, '\0');
  bytes.push_back(8);  // offset width
  bytes.push_back(4);  // reference width
  append(&bytes, children.size(), 8);
  append(&bytes, 0, 8);
  append(&bytes, table, 8);
  return bytes;
}

// Each array holds the next and the last is empty: 3 levels give {{1}, {2}, {}}. Testing i + 1 <
// levels avoids unsigned wrapping when levels is 0.
std::vector<std::vector<uint32_t>> NestedArrays(uint32_t levels) {
  std::vector<std::vector<uint32_t>> children(levels);
  for (uint32_t i = 0; i + 1 < levels; ++i) children[i] = {i + 1};
  return children;
}

// Nesting is measured on the bytes before libplist, whose reader and writer
// recurse per level, sees them; hostile depths are refused, not walked.
TEST(CFPropertyListRead, DeepNestingIsRefusedBeforeParsing) {
  // 40 levels, each array holding the next twice: 2^40 values once copied.
  std::vector<std::vector<uint32_t>> layers(40);
  // 40 layers are far below the depth limit, so this input has to be caught by counting expanded
  // values. Its bytes stay few because both references name the same object.
  for (uint32_t i = 0; i + 1 < 40; ++i) layers[i] = {i + 1, i + 1};
  const std::pair<std::string, const char*> refused[] = {
      {NestedXMLArrays(1'000'000, false), "nests deeper than 512 levels"},
      {NestedXMLArrays(30'000, true), "nests deeper than 512 levels"},
      {NestedXMLArrays(515, true), "nests deeper than 512 levels"},
      {BinaryArrays(NestedArrays(1'000'000)), "nests deeper than 512 levels"},
      {BinaryArrays(NestedArrays(515)), "nests deeper than 512 levels"},
      {BinaryArrays({{1}, {0}}), "object table is damaged"},  // arrays inside each other
      {BinaryArrays({{7}}), "object table is damaged"},       // a reference past the table
      {BinaryArrays(layers), "expand to too many values"},
  };
  for (const auto& [bytes, reason] : refused) {
    SCOPED_TRACE(reason);
    Owned<CFStringRef> why;
    EXPECT_FALSE(CFPropertyListCreateFromXMLData(DataOf(bytes), kCFPropertyListImmutable, &why));
    ASSERT_TRUE(why);
    EXPECT_NE(CFStringGetUTF8(why).find(reason), std::string::npos) << CFStringGetUTF8(why);
  }
}

TEST(CFPropertyListRead, NestingUpToTheLimitIsRead) {
  // 513 levels of arrays: depths 0 to 512. Declarations and comments hold
  // no levels.
  std::string xml = "<?xml version=\"1.0\"?>" + NestedXMLArrays(513, true);
  // Counting the two tags inside the comment would make 515 levels and get the text refused.
  xml.insert(xml.find("<array>"), "<!-- <array><array> -->");
  EXPECT_TRUE(CFPropertyListCreateFromXMLData(DataOf(xml), kCFPropertyListImmutable, nullptr));
  EXPECT_TRUE(CFPropertyListCreateFromXMLData(DataOf(BinaryArrays(NestedArrays(513))),
                                              kCFPropertyListImmutable, nullptr));
  // A shared object is read once per reference, as libplist copies it.
  auto shared = CFPropertyListCreateFromXMLData(DataOf(BinaryArrays({{1, 1, 2}, {2}, {}})),
                                                kCFPropertyListImmutable, nullptr);
  ASSERT_TRUE(shared);
  // Expanded, the three objects become 1 + 2 + 3 = 6 values: object 1 is read twice, and object 2
  // once directly and twice through object 1. Sharing is fine as long as it makes no cycle.
  EXPECT_EQ(CFArrayGetCount(static_cast<CFArrayRef>(shared.get())), 3);
}

TEST(CFPropertyListWrite, XMLRoundTripsTheValues) {
  auto original = CFPropertyListCreateFromXMLData(FixtureData("settings.bplist"),
                                                  kCFPropertyListImmutable, nullptr);
  auto xml = CFPropertyListCreateXMLData(original);
  ASSERT_TRUE(xml);
  std::string text(reinterpret_cast<const char*>(CFDataGetBytePtr(xml)),
                   static_cast<size_t>(CFDataGetLength(xml)));
  EXPECT_NE(text.find("<integer>-12</integer>"), std::string::npos);
  auto reread = CFPropertyListCreateFromXMLData(xml, kCFPropertyListImmutable, nullptr);
  EXPECT_TRUE(CFEqual(original, reread));
}

TEST(CFPropertyListWrite, URLBecomesItsPathAndForeignValuesAreRefused) {
  auto dictionary = CFDictionaryCreateMutable();
  CFDictionarySetValue(dictionary, CFSTR("Folder"),
                       CFURLCreateWithFileSystemPath(CFSTR("/tmp"), kCFURLPOSIXPathStyle, true));
  auto reread = CFPropertyListCreateFromXMLData(CFPropertyListCreateXMLData(dictionary),
                                                kCFPropertyListImmutable, nullptr);
  EXPECT_EQ(CFStringGetUTF8(static_cast<CFStringRef>(Get(reread, "Folder"))), "/tmp");

  int32_t one = 1;
  CFDictionarySetValue(dictionary, CFNumberCreate(kCFNumberSInt32Type, &one), CFSTR("x"));
  EXPECT_FALSE(CFPropertyListCreateXMLData(dictionary));  // keys must be strings
  EXPECT_FALSE(CFPropertyListCreateXMLData(nullptr));

  // A container that holds itself cannot be written, and writing it ends.
  auto loop = CFArrayCreateMutable();
  CFArrayAppendValue(loop, loop);
  EXPECT_FALSE(CFPropertyListCreateXMLData(loop));
  // The array counts a reference to itself, so without this it would never be freed.
  CFArrayRemoveAllValues(loop);
}

}  // namespace

/*
 * Runs the Orvo accessor functions against a SessionHost, which supplies the page format, print
 * settings, callback and session handle they read from. Tests seed the host's objects, call an
 * accessor, then check both the status it returns and what became of the output variable, because
 * the two can disagree: a call may succeed with a null name or fail after writing a value. Output
 * variables start from a marker wherever "written" and "left alone" must be told apart. The typed
 * print-settings readers share one fixture and one table of expected results; the bundle test
 * builds its own files on disk.
 */
#include "pdecore/session/OrvoAccessors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "host/foundation/NSBundle.h"
#include "pdecore/session/support/SessionHost.h"

namespace {

// The system codes are 1 to 4 in the order portrait, landscape, reverse portrait, reverse
// landscape, so code 3 must read as 4 and code 4 as 3. The codes 0 and 5 lie just outside that
// range and read as -1, yet the status stays 0, so a caller has to look at the value to notice
// them.
TEST(OrvoPageFormatGetSInt32, MapsOrientationWithReverseCodesSwapped) {
  SessionHost host;
  const struct {
    PMOrientation code;
    SInt32 value;
  } cases[] = {{kPMPortrait, 1},         {kPMLandscape, 2}, {kPMReversePortrait, 4},
               {kPMReverseLandscape, 3}, {0, -1},           {5, -1}};
  for (const auto& c : cases) {
    PMHostPageFormatSetOrientation(host.pageFormat, c.code);
    // Zero is no expected result in the table, so a call that wrote nothing would fail the check.
    SInt32 value = 0;
    EXPECT_EQ(OrvoPageFormatGetSInt32(host.pageFormat, kPMOrientationKey, &value), 0);
    EXPECT_EQ(value, c.value) << "code " << c.code;
    // The orientation getter does no mapping: it hands back the stored code, even 0 and 5.
    SInt16 code = 0;
    EXPECT_EQ(OrvoPageFormatGetOrientation(host.pageFormat, &code), 0);
    EXPECT_EQ(code, SInt16(c.code));
  }
  // A null output is accepted with status 0, here while the page format still holds code 5 from
  // the last case.
  EXPECT_EQ(OrvoPageFormatGetSInt32(host.pageFormat, kPMOrientationKey, nullptr), 0);
}

TEST(OrvoPageFormatGetSInt32, OtherKeysAndFailedReadsGiveMinusOne) {
  SessionHost host;
  SInt32 value = 0;
  // This spelled-out key is not taken for kPMOrientationKey, so both the status and the value
  // become -1.
  EXPECT_EQ(OrvoPageFormatGetSInt32(host.pageFormat,
                                    CFSTR("com.apple.print.pageformat.PMOrientation"), &value),
            -1);
  EXPECT_EQ(value, -1);
  // Reset, so that the -1 expected below cannot be left over from the call above.
  value = 0;
  EXPECT_EQ(OrvoPageFormatGetSInt32(nullptr, kPMOrientationKey, &value), kPMInvalidParameter);
  EXPECT_EQ(value, -1);
}

TEST(OrvoPageFormatGetPaperName, NamesThePaperOrFails) {
  SessionHost host;
  CFStringRef name = nullptr;
  EXPECT_EQ(OrvoPageFormatGetPaperName(host.pageFormat, &name), 0);
  EXPECT_EQ(CFStringGetUTF8(name), "na-letter");
  EXPECT_EQ(OrvoPageFormatGetPaperName(nullptr, &name), paramErr);
  // A page format that exists but has no paper fails with a different status from a null page
  // format, which gives paramErr.
  Owned<PMPageFormat> paperless = PMHostCreatePageFormat(nullptr, kPMPortrait);
  EXPECT_EQ(OrvoPageFormatGetPaperName(paperless, &name), kPMGeneralError);
}

// Values of every type, and what each typed reader makes of them.
class TypedReaders : public ::testing::Test {
 protected:
  // Stores one value of each type under a key that names it, writing straight into the settings'
  // dictionary so that the setters play no part in the reader tests.
  void SetUp() override {
    SInt32 seven = 7;
    number = CFNumberCreate(kCFNumberSInt32Type, &seven);
    CFMutableDictionaryRef store = PMHostPrintSettingsGetDictionary(host.settings);
    CFDictionarySetValue(store, CFSTR("number"), number);
    CFDictionarySetValue(store, CFSTR("string"), CFSTR("text"));
    CFDictionarySetValue(store, CFSTR("true"), kCFBooleanTrue);
    CFDictionarySetValue(store, CFSTR("false"), kCFBooleanFalse);
    // The temporary owner is gone when this statement ends, so the entry lives on only through the
    // dictionary's own reference. The data entry below depends on the same thing.
    CFDictionarySetValue(store, CFSTR("dictionary"), CFDictionaryCreateMutable().get());
    const UInt8 bytes[] = {0};
    CFDictionarySetValue(store, CFSTR("data"), CFDataCreate(bytes, 1).get());
  }
  SessionHost host{nullptr};
  Owned<CFNumberRef> number;
};

// What a typed reader gives: its status and its value as text, from a
// value that starts as a marker (9, or "untouched").
using Read = std::pair<OSStatus, std::string>;

Read ReadBoolean(PMPrintSettings settings, CFStringRef key) {
  // A Boolean is a small integer, so it can hold 9, which is neither true nor false and survives
  // only if the reader writes nothing.
  Boolean value = 9;
  OSStatus status = OrvoPrintSettingsGetBoolean(settings, key, &value);
  return {status, std::to_string(value)};
}

Read ReadString(PMPrintSettings settings, CFStringRef key) {
  CFStringRef value = CFSTR("untouched");
  OSStatus status = OrvoPrintSettingsGetString(settings, key, &value);
  // A null result gets its own text, which keeps it distinct from "untouched" and avoids building
  // a std::string from a null pointer.
  return {status, value ? CFStringGetUTF8(value) : "(null)"};
}

Read ReadSInt32(PMPrintSettings settings, CFStringRef key) {
  SInt32 value = 9;
  OSStatus status = OrvoPrintSettingsGetSInt32(settings, key, &value);
  return {status, std::to_string(value)};
}

// A value of the reader's type is read; a value of another type fails with
// -1 (the Boolean reader then gives false, the string reader null, the
// integer reader leaves its value); an absent key leaves the value.
TEST_F(TypedReaders, ReadTheirOwnTypeOnly) {
  const struct {
    const char* reader;
    // The wrappers share this signature, so one loop can run readers whose output types differ.
    Read (*read)(PMPrintSettings, CFStringRef);
    CFStringRef key;
    Read expected;
  } cases[] = {
      {"Boolean", ReadBoolean, CFSTR("true"), {0, "1"}},
      {"Boolean", ReadBoolean, CFSTR("false"), {0, "0"}},
      {"Boolean", ReadBoolean, CFSTR("number"), {-1, "0"}},
      {"Boolean", ReadBoolean, CFSTR("absent"), {kPMKeyNotFound, "9"}},
      {"string", ReadString, CFSTR("string"), {0, "text"}},
      {"string", ReadString, CFSTR("number"), {-1, "(null)"}},
      {"string", ReadString, CFSTR("absent"), {kPMKeyNotFound, "untouched"}},
      {"integer", ReadSInt32, CFSTR("number"), {0, "7"}},
      {"integer", ReadSInt32, CFSTR("string"), {-1, "9"}},
      {"integer", ReadSInt32, CFSTR("absent"), {kPMKeyNotFound, "9"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.reader << " reader, " << CFStringGetUTF8(c.key));
    EXPECT_EQ(c.read(host.settings, c.key), c.expected);
  }
  // With no output the status is 0 even for a number, although the table expects -1 for the same
  // key with an output. A 0 from such a call therefore says nothing about the value's type.
  EXPECT_EQ(OrvoPrintSettingsGetBoolean(host.settings, CFSTR("number"), nullptr), 0);
  CFStringRef value = nullptr;
  EXPECT_EQ(OrvoPrintSettingsGetString(nullptr, CFSTR("string"), &value), kPMInvalidParameter);
}

TEST_F(TypedReaders, GenericReadersAndPresenceIgnoreType) {
  for (CFStringRef key :
       {CFSTR("number"), CFSTR("string"), CFSTR("true"), CFSTR("dictionary"), CFSTR("data")}) {
    SCOPED_TRACE(CFStringGetUTF8(key));
    EXPECT_TRUE(OrvoIsPrintSettingsItem(host.settings, key));
    CFTypeRef value = nullptr;
    EXPECT_EQ(OrvoPrintSettingsGetCFNumber(host.settings, key, &value), 0);
    // Compares pointers, not contents: the reader hands out the very object held in the
    // dictionary, whatever its type.
    EXPECT_EQ(value, CFDictionaryGetValue(PMHostPrintSettingsGetDictionary(host.settings), key));
    value = nullptr;
    EXPECT_EQ(OrvoPrintSettingsGetCFDictionary(host.settings, key, &value), 0);
    EXPECT_NE(value, nullptr);
  }
  EXPECT_FALSE(OrvoIsPrintSettingsItem(host.settings, CFSTR("absent")));
  CFTypeRef value = CFSTR("untouched");
  EXPECT_EQ(OrvoPrintSettingsGetCFNumber(host.settings, CFSTR("absent"), &value), kPMKeyNotFound);
  // Holds because equal CFSTR literals give the same object, so an unchanged variable compares
  // equal by pointer.
  EXPECT_EQ(value, CFSTR("untouched"));
}

TEST(OrvoPrintSettingsSetItem, StoresByReference) {
  SessionHost host(nullptr);
  Owned<CFMutableDictionaryRef> value = CFDictionaryCreateMutable();
  EXPECT_EQ(
      OrvoPrintSettingsSetItem(host.settings, CFSTR("com.orvo"), CFSTR("QLSeries"), value, false),
      0);
  CFTypeRef fetched = nullptr;
  OrvoPrintSettingsGetCFDictionary(host.settings, CFSTR("QLSeries"), &fetched);
  // Equal pointers show that no copy was made. As the value is a mutable dictionary, later changes
  // to it would show through the settings.
  EXPECT_EQ(fetched, value.get());
}

TEST(OrvoPrintSettingsGetPaperName, NamesTheDestinationPaper) {
  SessionHost host(nullptr);
  CFStringRef name = CFSTR("untouched");
  EXPECT_EQ(OrvoPrintSettingsGetPaperName(nullptr, nullptr, &name), paramErr);
  EXPECT_EQ(OrvoPrintSettingsGetPaperName(nullptr, host.settings, nullptr), paramErr);
  // Neither rejected call wrote to the name; the first had a valid place to write.
  EXPECT_EQ(CFStringGetUTF8(name), "untouched");

  // Settings without a destination paper rebuild a page format without one.
  EXPECT_EQ(OrvoPrintSettingsGetPaperName(host.handle(), host.settings, &name), 0);
  // Success with a null name is a normal result, so callers must check the name as well as the
  // status.
  EXPECT_EQ(name, nullptr);

  Owned<CFStringRef> paperName = CFStringCreateWithUTF8("iso-a4");
  // PMRect runs top, left, bottom, right, so this sheet is 842 high and 595 wide.
  Owned<PMPaper> paper = PMHostCreatePaper(paperName, PMRect{0, 0, 842, 595});
  PMHostPrintSettingsSetDestinationPaper(host.settings, paper);
  EXPECT_EQ(OrvoPrintSettingsGetPaperName(host.handle(), host.settings, &name), 0);
  EXPECT_EQ(CFStringGetUTF8(name), "iso-a4");
}

// Fetches a name inside a block, lets the host and paper go at its end, and then still reads the
// string. A second host with a separately made but equal paper name must yield the same pointer,
// so names are shared by content and not by paper or session.
TEST(OrvoPrintSettingsGetPaperName, NameOutlivesEverythingItCameFrom) {
  CFStringRef name = nullptr;
  {
    SessionHost host(nullptr);
    Owned<PMPaper> paper =
        PMHostCreatePaper(CFStringCreateWithUTF8("Poster 700").get(), PMRect{0, 0, 1000, 700});
    PMHostPrintSettingsSetDestinationPaper(host.settings, paper);
    OrvoPrintSettingsGetPaperName(host.handle(), host.settings, &name);
  }
  EXPECT_EQ(CFStringGetUTF8(name), "Poster 700");

  // The same name is handed out again, not a second copy.
  SessionHost host(nullptr);
  Owned<PMPaper> paper =
      PMHostCreatePaper(CFStringCreateWithUTF8("Poster 700").get(), PMRect{0, 0, 1000, 700});
  PMHostPrintSettingsSetDestinationPaper(host.settings, paper);
  CFStringRef again = nullptr;
  OrvoPrintSettingsGetPaperName(host.handle(), host.settings, &again);
  EXPECT_EQ(again, name);
}

TEST(OrvoGetDocumentPaperRect, ReadsTheHostsPageFormat) {
  SessionHost host(nullptr);
  PMRect rect{};
  EXPECT_EQ(OrvoGetDocumentPaperRect(host.handle(), &rect), 0);
  // The rectangle is 612 by 792 points, the US Letter size that matches the host's na-letter
  // paper.
  EXPECT_EQ(rect.right - rect.left, 612);
  EXPECT_EQ(rect.bottom - rect.top, 792);
  EXPECT_EQ(OrvoGetDocumentPaperRect(nullptr, &rect), -1);
  // A valid session whose host has no page format gives kPMInvalidParameter, while a null session
  // gives -1.
  host.callback->setPageFormat(nullptr);
  EXPECT_EQ(OrvoGetDocumentPaperRect(host.handle(), &rect), kPMInvalidParameter);
}

TEST(OrvoCopyLocalizedStringFromTableInBundle, LooksUpTheSessionsBundle) {
  // The process ID in the directory name keeps test processes running at the same time out of each
  // other's files.
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("session-bundle-" + std::to_string(getpid()));
  std::filesystem::path bundlePath = root / "Strings.plugin";
  std::filesystem::create_directories(bundlePath / "Contents/Resources/en.lproj");
  const char* header =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  // The stream is a temporary, so the file is flushed and closed at the end of the statement,
  // before the bundle is opened.
  std::ofstream(bundlePath / "Contents/Info.plist")
      << header << "<key>CFBundleIdentifier</key><string>com.orvo.test.strings</string>\n"
      << "<key>CFBundleDevelopmentRegion</key><string>en</string>\n</dict>\n</plist>\n";
  std::ofstream(bundlePath / "Contents/Resources/en.lproj/Panel.strings")
      << header << "<key>PDETitle</key><string>Finishing</string>\n</dict>\n</plist>\n";

  // The only strings table lies in en.lproj, so the language is set before any lookup.
  NSBundle::setCurrentLanguage(CFSTR("en"));
  SessionHost host(nullptr);
  host.session.Bundle = NSBundle::bundleWithPath(CFStringCreateWithUTF8(bundlePath.string()).get());
  ASSERT_NE(host.session.Bundle, nullptr);

  Owned<CFStringRef> text =
      OrvoCopyLocalizedStringFromTableInBundle(host.handle(), CFSTR("PDETitle"), CFSTR("Panel"));
  EXPECT_EQ(CFStringGetUTF8(text), "Finishing");
  // A missing key gives null, not the key itself as the system's bundle lookup would, so callers
  // must supply their own fallback text.
  EXPECT_EQ(
      OrvoCopyLocalizedStringFromTableInBundle(host.handle(), CFSTR("Absent"), CFSTR("Panel")),
      nullptr);
  EXPECT_EQ(OrvoCopyLocalizedStringFromTableInBundle(nullptr, CFSTR("PDETitle"), CFSTR("Panel")),
            nullptr);
  std::filesystem::remove_all(root);
}

}  // namespace

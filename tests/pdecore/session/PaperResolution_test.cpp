/*
 * Checks how the document's paper becomes a page size name for the PPD. A paper whose size the PPD
 * lists gives that keyword; otherwise the paper's own name is used if the size fits the custom
 * limits, and the PPD default if not. From Tiger on, fit-to-page puts the destination paper in its
 * place, while earlier systems look the name up in the user's custom paper list and may return a
 * copy the caller must release. The fixture therefore controls the system version and the
 * preferences folder as well as the print session.
 */
#include "pdecore/session/PaperResolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "pdecore/session/support/SessionHost.h"

namespace {

// Versions in the system's hexadecimal form: 0x1040 is 10.4.0 and 0x1039 is 10.3.9, so the pair
// lies on either side of the change in behaviour.
constexpr long kTiger = 0x1040;
constexpr long kPanther = 0x1039;

class PaperResolution : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(host.ppd, nullptr);
    system.setVersion(kTiger);
    PDECoreOnInitialize(host.handle());
  }

  // The resolution's answer as text ("" for null), with the flag it left.
  std::string resolve(Boolean* owned) {
    *owned = false;
    CFStringRef name = GetPaperNameByStandardTicketArgument(owned, host.handle());
    // The text is copied out first, because the release on the next line may free the name.
    std::string text = name ? CFStringGetUTF8(name) : "";
    if (*owned) CFRelease(name);
    return text;
  }
  // For the cases where the name is borrowed: it also fails the test if the caller was told to
  // release it.
  std::string resolve() {
    Boolean owned = false;
    std::string text = resolve(&owned);
    EXPECT_FALSE(owned);
    return text;
  }
  void setMapping(SInt32 mapping) {
    // The number is a temporary that goes away at the end of the statement, so the dictionary has
    // to hold its own reference.
    CFDictionarySetValue(PMHostPrintSettingsGetDictionary(host.settings),
                         kPMPageToPaperMappingTypeKey,
                         CFNumberCreate(kCFNumberSInt32Type, &mapping).get());
  }
  void setDestination(const char* name) {
    // Every destination gets the same letter-sized rectangle, so differing answers can come only
    // from the name.
    destination = PMHostCreatePaper(CFStringCreateWithUTF8(name).get(), PMRect{0, 0, 792, 612});
    PMHostPrintSettingsSetDestinationPaper(host.settings, destination);
  }

  // Declared before the host so that it is destroyed after it: the version and folder are given
  // back once the host is gone.
  SystemScope system;
  SessionHost host;
  Owned<PMPaper> destination;
};

TEST_F(PaperResolution, PaperOfAPPDSizeResolvesToItsKeywordInEveryOrientation) {
  for (PMOrientation orientation :
       {kPMPortrait, kPMLandscape, kPMReversePortrait, kPMReverseLandscape}) {
    // The name iso-a4 is not the keyword A4, so the match has to come from the size, whichever way
    // the page is turned.
    host.usePaper(CFSTR("iso-a4"), 595, 842, orientation);
    EXPECT_EQ(resolve(), "A4") << orientation;
  }
}

TEST_F(PaperResolution, CustomLimitsDecideBetweenPaperNameAndDefault) {
  // The limits run from 200 x 300 to 1000 x 1400 and include their ends, so 199.5 fails by half a
  // point on the width alone.
  const struct {
    double width, height;
    const char* expected;
  } cases[] = {
      {700, 1000, "Poster"},   // inside the limits
      {200, 300, "Poster"},    // on the lower bounds
      {1000, 1400, "Poster"},  // on the upper bounds
      {199.5, 300, "Letter"},  // narrower than allowed: the PPD default
      {700, 1400.5, "Letter"}, {1200, 1500, "Letter"},
  };
  for (const auto& c : cases) {
    host.usePaper(CFSTR("Poster"), c.width, c.height);
    EXPECT_EQ(resolve(), c.expected) << c.width << " x " << c.height;
  }
}

TEST(PaperResolutionLimits, PPDWithoutCustomSizesNeverTakesThePaperName) {
  SystemScope system;
  system.setVersion(kTiger);
  // Needs a PPD of its own, so the fixture's host does not serve. The paper that resolved to
  // Poster above falls to this PPD's default, A4.
  SessionHost host("minimal.ppd");
  PDECoreOnInitialize(host.handle());
  host.usePaper(CFSTR("Poster"), 700, 1000);
  Boolean owned = false;
  EXPECT_EQ(CFStringGetUTF8(GetPaperNameByStandardTicketArgument(&owned, host.handle())), "A4");
  EXPECT_FALSE(IsCustomPaperSizeWithinRange(host.handle(), PMRect{0, 0, 1, 0}));
}

TEST_F(PaperResolution, RangeTakesAbsoluteSizesAndRejectsNaN) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The fields are top, left, bottom, right, so this rectangle is upside down: its height is |0 -
  // 1000| = 1000 and its width |0 - 700| = 700, which is inside the limits.
  EXPECT_TRUE(IsCustomPaperSizeWithinRange(host.handle(), PMRect{1000, 700, 0, 0}));
  // NaN is first the height and then the width. Comparisons with it are false, so a check that
  // only looked for values outside the limits would let it pass.
  EXPECT_FALSE(IsCustomPaperSizeWithinRange(host.handle(), PMRect{0, 0, nan, 700}));
  EXPECT_FALSE(IsCustomPaperSizeWithinRange(host.handle(), PMRect{0, 0, 1000, nan}));
  PMHostSessionSetPPD(host.printSession, nullptr);
  EXPECT_FALSE(IsCustomPaperSizeWithinRange(host.handle(), PMRect{0, 0, 1000, 700}));
}

TEST_F(PaperResolution, FitToPageResolvesTheDestinationPaper) {
  // The document stays on A4 throughout, so any other answer must have come from the destination
  // paper.
  host.usePaper(CFSTR("iso-a4"), 595, 842);
  const struct {
    SInt32 mapping;
    const char* destination;
    const char* expected;
  } cases[] = {
      {2, "US Letter", "Letter"},  // a choice shows that text
      {2, "us letter", "Letter"},  // display texts compare without case
      {2, "Tabloid", "Tabloid"},   // no choice shows it: the name itself
      {1, "US Letter", "A4"},      // not scaled: the document's paper
  };
  for (const auto& c : cases) {
    setMapping(c.mapping);
    setDestination(c.destination);
    EXPECT_EQ(resolve(), c.expected) << c.mapping << " " << c.destination;
  }
}

TEST_F(PaperResolution, FitToPageWithoutDestinationKeepsTheDocumentsPaper) {
  host.usePaper(CFSTR("iso-a4"), 595, 842);
  setMapping(2);
  EXPECT_TRUE(IsDocumentUseFitToPage(host.handle()));
  CFStringRef name = CFSTR("untouched");
  // The lookup reports an error, but the resolution does not pass it on and falls back to the
  // document's paper.
  EXPECT_EQ(GetDestinationPaperName(host.handle(), &name), -30892);
  EXPECT_EQ(resolve(), "A4");
}

TEST_F(PaperResolution, FitToPageNeedsTigerAndANumberTwo) {
  setMapping(2);
  EXPECT_TRUE(IsDocumentUseFitToPage(host.handle()));
  system.setVersion(kPanther);
  EXPECT_FALSE(IsDocumentUseFitToPage(host.handle()));
  system.setVersion(kTiger);
  // The key is present with the right digit but as a string, which does not count as the mapping.
  CFDictionarySetValue(PMHostPrintSettingsGetDictionary(host.settings),
                       kPMPageToPaperMappingTypeKey, CFSTR("2"));
  EXPECT_FALSE(IsDocumentUseFitToPage(host.handle()));
  host.callback->setPrintSettings(nullptr);
  EXPECT_FALSE(IsDocumentUseFitToPage(host.handle()));
}

TEST_F(PaperResolution, MissingPageFormatGivesNoAnswer) {
  host.callback->setPageFormat(nullptr);
  Boolean owned = false;
  EXPECT_EQ(GetPaperNameByStandardTicketArgument(&owned, host.handle()), nullptr);
  EXPECT_FALSE(owned);
  EXPECT_EQ(GetPaperNameByStandardTicketArgument(&owned, nullptr), nullptr);
}

TEST_F(PaperResolution, DocumentPaperNameOnTiger) {
  CFStringRef name = nullptr;
  Boolean owned = false;
  EXPECT_EQ(GetDocumentPaperName(host.handle(), &name, &owned), 0);
  EXPECT_EQ(CFStringGetUTF8(name), "na-letter");
  EXPECT_FALSE(owned);

  // A page format without a paper is an error, unlike a missing preferences entry, which only
  // leaves the paper's own name in use.
  Owned<PMPageFormat> paperless = PMHostCreatePageFormat(nullptr, kPMPortrait);
  host.callback->setPageFormat(paperless);
  EXPECT_NE(GetDocumentPaperName(host.handle(), &name, &owned), 0);

  SInt32 orientation = 0;
  host.callback->setPageFormat(host.pageFormat);
  PMHostPageFormatSetOrientation(host.pageFormat, kPMReverseLandscape);
  EXPECT_EQ(GetDocumentOrientation(host.handle(), &orientation), 0);
  EXPECT_EQ(orientation, 4);  // the Core Printing code, not the swapped value
}

class PaperResolutionBeforeTiger : public PaperResolution {
 protected:
  void SetUp() override {
    PaperResolution::SetUp();
    // Has to follow the base SetUp, which sets the Tiger version. The list that follows holds a
    // usable entry, one whose paper also matches a PPD size, and one whose name is not a string.
    system.setVersion(kPanther);
    system.writeCustomPapers(
        "<dict>"
        "<key>Poster</key><dict><key>name</key><string>My Poster</string></dict>"
        "<key>iso-a4</key><dict><key>name</key><string>My A4</string></dict>"
        "<key>Broken</key><dict><key>name</key><integer>3</integer></dict>"
        "</dict>");
  }
};

TEST_F(PaperResolutionBeforeTiger, ListedCustomPaperComesBackAsAnOwnedCopy) {
  host.usePaper(CFSTR("Poster"), 700, 1000);
  Boolean owned = false;
  CFStringRef name = GetPaperNameByStandardTicketArgument(&owned, host.handle());
  EXPECT_EQ(owned, 1);
  EXPECT_EQ(CFStringGetUTF8(name), "My Poster");
  // The caller holds the only reference, so the release below is required and is the last one.
  EXPECT_EQ(CFGetRetainCount(name), 1);
  CFRelease(name);
}

TEST_F(PaperResolutionBeforeTiger, CopyIsReleasedWhenAPPDSizeOrTheDefaultWins) {
  const struct {
    const char* paper;
    double width, height;
    const char* expected;
  } cases[] = {
      {"iso-a4", 595, 842, "A4"},        // listed, matches a PPD size
      {"Poster", 1200, 1500, "Letter"},  // listed, outside the limits
  };
  for (const auto& c : cases) {
    host.usePaper(CFStringCreateWithUTF8(c.paper).get(), c.width, c.height);
    Boolean owned = true;
    // The winning name belongs to the PPD, so the flag must be cleared along with the copy;
    // otherwise the helper would release a name it does not own.
    EXPECT_EQ(resolve(&owned), c.expected) << c.paper;
    EXPECT_FALSE(owned) << c.paper;
  }
}

TEST_F(PaperResolutionBeforeTiger, UnlistedOrUnusableEntriesKeepThePaperName) {
  // Both sizes fit the custom limits, so the paper's own name is returned, borrowed, whether the
  // list has no entry or one without a usable name.
  for (const char* paper : {"Unlisted", "Broken"}) {
    host.usePaper(CFStringCreateWithUTF8(paper).get(), 700, 1000);
    EXPECT_EQ(resolve(), paper);
  }
  // Here the list itself has the wrong shape, an array in place of a dictionary, and is treated as
  // if it held no entry.
  system.writeCustomPapers("<array><string>Poster</string></array>");
  host.usePaper(CFSTR("Poster"), 700, 1000);
  EXPECT_EQ(resolve(), "Poster");
}

TEST_F(PaperResolutionBeforeTiger, MissingPreferencesFolderGivesNoAnswer) {
  system.removePreferencesFolder();
  host.usePaper(CFSTR("Poster"), 700, 1000);
  CFStringRef name = nullptr;
  Boolean owned = false;
  EXPECT_EQ(GetDocumentPaperName(host.handle(), &name, &owned), fnfErr);
  // The failed lookup ends the resolution: the answer is null, not the PPD default.
  EXPECT_EQ(resolve(), "");
}

TEST_F(PaperResolutionBeforeTiger, DestinationPaperIsNotConsulted) {
  setMapping(2);
  setDestination("US Letter");
  CFStringRef name = CFSTR("untouched");
  // Returns 0 without writing the name, so before Tiger a success here does not mean there is an
  // answer.
  EXPECT_EQ(GetDestinationPaperName(host.handle(), &name), 0);
  EXPECT_EQ(CFStringGetUTF8(name), "untouched");
  host.usePaper(CFSTR("iso-a4"), 595, 842);
  EXPECT_EQ(resolve(), "A4");
}

}  // namespace

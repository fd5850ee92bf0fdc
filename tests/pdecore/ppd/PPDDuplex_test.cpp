// The duplex choice from the host's print settings, and page-size matching
// by paper dimensions.
#include "pdecore/ppd/PPDDuplex.h"

#include <gtest/gtest.h>

#include <string>

#include "host/cf/CFNumber.h"
#include "host/plugin/PDEHostCallback.h"
#include "host/print/PrintHost.h"
#include "host/print/PrintObjects.h"
#include "pdecore/ppd/support/FixturePPD.h"
#include "pdecore/session/PDECoreSession.h"

namespace {

// A panel's session whose host hands out the given print settings.
class DuplexSession {
 public:
  // The session holds a plain pointer to the callback, so callback_ is declared before session_:
  // members are destroyed in reverse order and the callback outlives the session that points at
  // it.
  DuplexSession() : callback_(PDEHostCallback::create()), settings_(PMHostCreatePrintSettings()) {
    callback_->setPrintSettings(settings_);
    session_.object = callback_.get();
  }
  // Takes a CF value of whatever type, so a test can also store something that is not a number.
  // The entry is left unlocked, since the tests write the same key again for the next mode.
  void setDuplexValue(CFTypeRef value) {
    PMPrintSettingsSetValue(settings_, kPMDuplexingKey, value, false);
  }
  void setDuplexMode(SInt32 mode) { setDuplexValue(CFNumberCreate(kCFNumberSInt32Type, &mode)); }
  // Takes the settings away from the host while settings_ still owns the object, so the session is
  // then one whose host has no print settings to give.
  void dropPrintSettings() { callback_->setPrintSettings(nullptr); }
  PDECoreSession* handle() { return &session_; }

 private:
  Owned<PDEHostCallback*> callback_;
  Owned<PMPrintSettings> settings_;
  PDECoreSession session_;
};

// The record is set up in place because its choices point back at it through their owner field; a
// copy would leave them pointing at the first record.
struct DuplexOption {
  PPDUIOption record{};
  DuplexOption(ppd_file_t* ppd) { SetupPPDUIOption(&record, ppd, "Duplex"); }
  ~DuplexOption() { ClearPPDUIOption(&record); }
};

// Neither a choice index nor the usual -1 for "not found", so a write of 0 or of -1 on a failed
// call would show up.
constexpr SInt16 kUntouched = -7;

TEST(PPDDuplex, HostModeSelectsTheStandardChoice) {
  PPDFile ppd = OpenFixturePPD("duplex.ppd");
  ASSERT_TRUE(ppd);
  DuplexOption duplex(ppd.get());
  DuplexSession session;

  // Modes 1 to 3 select indices 0 to 2 in this fixture, and 0 and 4 lie just outside that range. A
  // mode without a choice has to report false and also leave curIndex alone.
  struct Case {
    SInt32 mode;
    bool matched;
    SInt16 curIndex;
  } cases[] = {
      {1, true, 0}, {2, true, 1}, {3, true, 2}, {0, false, kUntouched}, {4, false, kUntouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    session.setDuplexMode(c.mode);
    // Without this reset the index of the case before would remain: after mode 3 the record holds
    // 2, and mode 0 would then be compared with that instead of -7.
    duplex.record.curIndex = kUntouched;
    EXPECT_EQ(SetupPPDUIOption_Duplex(&duplex.record, ppd.get(), "Duplex", session.handle()),
              c.matched);
    EXPECT_EQ(duplex.record.curIndex, c.curIndex);
  }
}

// Uses the same three modes that match in the test above, so the spelling of the choices is what
// makes them fail here.
TEST(PPDDuplex, ChoicesInAnotherCaseNeverMatch) {
  PPDFile ppd = OpenFixturePPD("duplex-case.ppd");
  ASSERT_TRUE(ppd);
  DuplexOption duplex(ppd.get());
  DuplexSession session;
  for (SInt32 mode : {1, 2, 3}) {
    session.setDuplexMode(mode);
    duplex.record.curIndex = kUntouched;
    EXPECT_FALSE(SetupPPDUIOption_Duplex(&duplex.record, ppd.get(), "Duplex", session.handle()));
    EXPECT_EQ(duplex.record.curIndex, kUntouched);
  }
}

// Every call lacks one input and has the others in order, so its false result has a single cause.
TEST(PPDDuplex, MissingInputsChangeNothing) {
  PPDFile ppd = OpenFixturePPD("duplex.ppd");
  PPDFile noDuplex = OpenFixturePPD("minimal.ppd");
  ASSERT_TRUE(ppd && noDuplex);
  DuplexOption duplex(ppd.get());
  duplex.record.curIndex = kUntouched;

  DuplexSession session;
  // No value under the key, then a value that is no number.
  EXPECT_FALSE(SetupPPDUIOption_Duplex(&duplex.record, ppd.get(), "Duplex", session.handle()));
  // The string holds the digit of a valid mode, which shows that the type of the value counts and
  // text is not parsed as a number.
  session.setDuplexValue(CFSTR("2"));
  EXPECT_FALSE(SetupPPDUIOption_Duplex(&duplex.record, ppd.get(), "Duplex", session.handle()));

  // From here on the mode is a valid one, so the failures below come from the PPD, session, record
  // or settings that the call lacks.
  session.setDuplexMode(2);
  // The record still has the Duplex choices of the other PPD. A filled record is therefore not
  // enough: the PPD passed in has to have the option too.
  EXPECT_FALSE(SetupPPDUIOption_Duplex(&duplex.record, noDuplex.get(), "Duplex", session.handle()));
  EXPECT_FALSE(SetupPPDUIOption_Duplex(&duplex.record, ppd.get(), "Duplex", nullptr));
  EXPECT_FALSE(SetupPPDUIOption_Duplex(nullptr, ppd.get(), "Duplex", session.handle()));
  // Must stay the last step, because the session has no settings to read after it.
  session.dropPrintSettings();
  EXPECT_FALSE(SetupPPDUIOption_Duplex(&duplex.record, ppd.get(), "Duplex", session.handle()));
  // One check covers all the calls above, as the sentinel was set before the first of them and
  // nothing in the test sets it again.
  EXPECT_EQ(duplex.record.curIndex, kUntouched);
}

struct PageSizes {
  PPDUIOption record{};
  // The result of the setup is ignored on purpose: with no page size marked it is false, yet the
  // record is filled, and the matching needs its choices and paper sizes but no current choice.
  PageSizes(ppd_file_t* ppd, const char* keyword = "PageSize") {
    SetupPPDUIOption(&record, ppd, keyword);
  }
  ~PageSizes() { ClearPPDUIOption(&record); }
};

// The rectangle is taken by value so that its address can be passed on without the callee reaching
// the caller's table. The keyword is read only after a match, and "(none)" stands for a failed
// one.
std::string Match(const PPDUIOption* papers, PMRect rect, PMOrientation orientation = kPMPortrait) {
  CFStringRef keyword = nullptr;
  if (!PPDPaperSizeFindAdjustedPMRect(papers, &rect, orientation, &keyword)) return "(none)";
  return CFStringGetUTF8(keyword);
}

TEST(PPDPaperSizeMatch, RectangleWidthAndHeightAgainstPaperDimensions) {
  PPDFile ppd = OpenFixturePPD("ppd-lookups.ppd");
  ASSERT_TRUE(ppd);
  PageSizes sizes(ppd.get());

  // Width is right minus left and height is bottom minus top, so an offset does not matter: 594 +
  // 18 = 612 and 774 + 18 = 792 give Letter. The sign is dropped: 0 - 595 still matches a width of
  // 595. Near 842 neighbouring floats are about 0.00006 apart, so 842.00001 rounds to 842, while
  // 842.5 stays different.
  struct Case {
    PMRect rect;  // top, left, bottom, right
    PMOrientation orientation;
    const char* expected;
  } cases[] = {
      {{0, 0, 842, 595}, kPMPortrait, "A4"},       // first of two equal sizes
      {{0, 0, 595, 842}, kPMPortrait, "(none)"},   // turned
      {{0, 0, 595, 842}, kPMLandscape, "(none)"},  // orientation does not turn it
      {{0, 595, 842, 0}, kPMPortrait, "A4"},       // left beyond right
      {{-18, -18, 774, 594}, kPMLandscape, "Letter"},
      {{0, 0, 842.00001, 595}, kPMPortrait, "A4"},  // equal in single precision
      {{0, 0, 842.5, 595}, kPMPortrait, "(none)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.rect.right - c.rect.left << " x " << c.rect.bottom - c.rect.top);
    EXPECT_EQ(Match(&sizes.record, c.rect, c.orientation), c.expected);
  }

  PMRect a4 = {0, 0, 842, 595};
  // The keyword output is optional, so a caller may ask just whether a size matches; the rectangle
  // is required.
  EXPECT_TRUE(PPDPaperSizeFindAdjustedPMRect(&sizes.record, &a4, kPMPortrait, nullptr));
  EXPECT_FALSE(PPDPaperSizeFindAdjustedPMRect(&sizes.record, nullptr, kPMPortrait, nullptr));
}

TEST(PPDPaperSizeMatch, RecordsWithoutPaperSizesMatchNothing) {
  PPDFile mismatch = OpenFixturePPD("pagesize-mismatch.ppd");
  PPDFile minimal = OpenFixturePPD("minimal.ppd");
  ASSERT_TRUE(mismatch && minimal);
  // This record has PageSize choices but no paper sizes attached, because the PPD's counts of
  // choices and sizes differ. The matching has to skip choices whose paperSize is null.
  PageSizes unattached(mismatch.get());
  // Paper sizes are attached to PageSize records and not to those of other options, so PageRegion
  // gives nothing to compare with.
  PageSizes pageRegion(minimal.get(), "PageRegion");
  const PMRect a4 = {0, 0, 842, 595};

  EXPECT_EQ(Match(&unattached.record, a4), "(none)");
  EXPECT_EQ(Match(&pageRegion.record, a4), "(none)");
  EXPECT_EQ(Match(nullptr, a4), "(none)");
}

}  // namespace

// The installable-option filter of pop-up items, over a session whose host
// hands out the PPD.
#include "pdecore/session/InstallableFilter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/appkit/NSPopUpButton.h"
#include "host/plugin/PDEHostCallback.h"
#include "host/print/PrintHost.h"
#include "pdecore/controls/PDEControlFill.h"
#include "pdecore/session/support/SessionHost.h"

namespace {

struct PPDCloser {
  void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};

std::vector<bool> Enabled(NSPopUpButton* popUp) {
  std::vector<bool> enabled;
  for (CFIndex i = 0; i < popUp->numberOfItems(); ++i) {
    enabled.push_back(popUp->itemAtIndex(i)->isEnabled());
  }
  return enabled;
}

// A session whose host hands out the PPD, as the panels' is.
class InstallableFilter : public testing::Test {
 protected:
  void SetUp() override {
    ppd_.reset(OpenFixturePPD("controls-installable.ppd"));
    ASSERT_TRUE(ppd_);
    hostSession_ = PMHostCreateSession();
    PMHostSessionSetPPD(hostSession_, ppd_.get());
    callback_->setPrintSession(hostSession_);
    session_.object = callback_.get();
  }
  // A pop-up filled with the option's choices, automatic enabling on.
  Owned<NSPopUpButton*> popUpFor(const PPDUIOption* option) {
    Owned<NSPopUpButton*> popUp = NSCreate<NSPopUpButton>();
    CCRebuildPopupMenuWithPPDOption(popUp, option);
    return popUp;
  }

  std::unique_ptr<ppd_file_t, PPDCloser> ppd_;
  Owned<PMPrintSession> hostSession_;
  Owned<PDEHostCallback*> callback_ = PDEHostCallback::create();
  PDECoreSession session_;
};

TEST_F(InstallableFilter, DisablesTheItemsTheInstalledOptionsForbid) {
  PPDUIOption* punch = CreatePPDUIOption(ppd_.get(), "ZRPunchSet");  // None, Left, Top
  ASSERT_NE(punch, nullptr);
  Owned<NSPopUpButton*> popUp = popUpFor(punch);

  // ZRPunchUnit False forbids Left; the row with an empty first choice and
  // the row whose first option is not installable change nothing.
  CCDisableMenuItemsWithInstallableOption(popUp, punch, &session_);
  EXPECT_FALSE(popUp->autoenablesItems());
  EXPECT_EQ(Enabled(popUp), (std::vector<bool>{true, false, true}));

  // Installing the punch unit forbids nothing, and enables nothing either.
  ppdMarkOption(ppd_.get(), "ZRPunchUnit", "True");
  CCDisableMenuItemsWithInstallableOption(popUp, punch, &session_);
  EXPECT_EQ(Enabled(popUp), (std::vector<bool>{true, false, true}));
  Owned<NSPopUpButton*> fresh = popUpFor(punch);
  CCDisableMenuItemsWithInstallableOption(fresh, punch, &session_);
  EXPECT_EQ(Enabled(fresh), (std::vector<bool>{true, true, true}));
  DeletePPDUIOption(punch);
}

// An installable option with an empty default and nothing marked has no
// setting, so the row with an empty first choice still does not match it.
TEST_F(InstallableFilter, EmptyFirstChoiceNeverMatches) {
  ppdFindOption(ppd_.get(), "ZRPunchUnit")->defchoice[0] = '\0';
  PPDUIOption* punch = CreatePPDUIOption(ppd_.get(), "ZRPunchSet");
  ASSERT_NE(punch, nullptr);
  Owned<NSPopUpButton*> popUp = popUpFor(punch);
  CCDisableMenuItemsWithInstallableOption(popUp, punch, &session_);
  EXPECT_EQ(Enabled(popUp), (std::vector<bool>{true, true, true}));
  DeletePPDUIOption(punch);
}

TEST_F(InstallableFilter, ConstraintOnTheWholeOptionDisablesNoItem) {
  PPDUIOption* staple = CreatePPDUIOption(ppd_.get(), "ZRStapleLocation");
  ASSERT_NE(staple, nullptr);
  Owned<NSPopUpButton*> popUp = popUpFor(staple);
  CCDisableMenuItemsWithInstallableOption(popUp, staple, &session_);
  EXPECT_EQ(Enabled(popUp), (std::vector<bool>{true, true}));
  DeletePPDUIOption(staple);
}

TEST_F(InstallableFilter, WithoutAPPDOnlyAutomaticEnablingGoesOff) {
  PPDUIOption* punch = CreatePPDUIOption(ppd_.get(), "ZRPunchSet");
  Owned<NSPopUpButton*> popUp = popUpFor(punch);
  PMHostSessionSetPPD(hostSession_, nullptr);
  CCDisableMenuItemsWithInstallableOption(popUp, punch, &session_);
  EXPECT_FALSE(popUp->autoenablesItems());
  EXPECT_EQ(Enabled(popUp), (std::vector<bool>{true, true, true}));

  Owned<NSPopUpButton*> untouched = popUpFor(punch);
  CCDisableMenuItemsWithInstallableOption(untouched, punch, nullptr);
  CCDisableMenuItemsWithInstallableOption(untouched, nullptr, &session_);
  EXPECT_TRUE(untouched->autoenablesItems());
  CCDisableMenuItemsWithInstallableOption(nullptr, punch, &session_);
  DeletePPDUIOption(punch);
}

}  // namespace

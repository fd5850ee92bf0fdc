#include "host/plugin/PDEHostCallback.h"

#include <gtest/gtest.h>

#include "host/print/PrintHost.h"

namespace {

TEST(PDEHostCallback, HandsOutItsObjectsAndCountsRequests) {
  Owned<PDEHostCallback*> callback = PDEHostCallback::create();
  EXPECT_EQ(nullptr, callback->printSession());
  EXPECT_EQ(nullptr, callback->printSettings());
  EXPECT_EQ(nullptr, callback->pageFormat());
  EXPECT_EQ(nullptr, callback->ppdFile());

  PMPrintSettings settings = nullptr;
  {
    Owned<PMPrintSettings> owned = PMHostCreatePrintSettings();
    settings = owned;
    callback->setPrintSettings(owned);
  }
  // The callback keeps the settings alive after the caller lets go.
  PMPrintSettingsSetValue(callback->printSettings(), CFSTR("Jog"), CFSTR("True"), false);
  CFTypeRef value = nullptr;
  EXPECT_EQ(noErr, PMPrintSettingsGetValue(settings, CFSTR("Jog"), &value));

  Owned<PMPrintSession> session = PMHostCreateSession();
  callback->setPrintSession(session);
  EXPECT_EQ(session.get(), callback->printSession());

  EXPECT_EQ(2, callback->printSessionRequests());
  EXPECT_EQ(2, callback->printSettingsRequests());
  EXPECT_EQ(1, callback->pageFormatRequests());
}

}  // namespace

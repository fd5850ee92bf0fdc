#include "host/plugin/PDEHostCallback.h"

#include <gtest/gtest.h>

#include "host/print/PrintHost.h"

namespace {

// A plug-in reaches the callback through the protocol only.
struct PlugInView {
  PDEPluginCallback* callback;
  bool hasSession() const { return callback->printSession() != nullptr; }
  bool hasSettings() const { return callback->printSettings() != nullptr; }
  bool hasPageFormat() const { return callback->pageFormat() != nullptr; }
};

TEST(PDEHostCallback, KeepsWhatItIsGivenAliveAndLetsGoOfWhatItReplaces) {
  Owned<PDEHostCallback*> callback = PDEHostCallback::create();
  Owned<PMPrintSettings> first = PMHostCreatePrintSettings();
  Owned<PMPrintSettings> second = PMHostCreatePrintSettings();
  const CFIndex alone = CFGetRetainCount(first);
  callback->setPrintSettings(first);
  EXPECT_EQ(CFGetRetainCount(first), alone + 1);

  // The settings outlive the caller's reference, and a value set through
  // the callback lands in them.
  PMPrintSettings held = first;
  CFRetain(held);
  first = nullptr;
  PMPrintSettingsSetValue(callback->printSettings(), CFSTR("Jog"), CFSTR("True"), false);
  CFTypeRef value = nullptr;
  ASSERT_EQ(noErr, PMPrintSettingsGetValue(held, CFSTR("Jog"), &value));
  EXPECT_TRUE(CFEqual(value, CFSTR("True")));

  callback->setPrintSettings(second);
  EXPECT_EQ(CFGetRetainCount(held), alone);
  callback->setPrintSettings(nullptr);
  EXPECT_EQ(CFGetRetainCount(second), alone);
  CFRelease(held);
}

// A failing dialog gives the plug-ins nothing: every object may be null, and
// each request counts whether it is answered or not.
TEST(PDEHostCallback, CountsEveryRequestAnsweredOrNot) {
  Owned<PDEHostCallback*> callback = PDEHostCallback::create();
  PlugInView plugIn{callback.get()};
  EXPECT_FALSE(plugIn.hasSession());
  EXPECT_FALSE(plugIn.hasSettings());
  EXPECT_FALSE(plugIn.hasPageFormat());
  EXPECT_EQ(callback->ppdFile(), nullptr);

  Owned<PMPrintSession> session = PMHostCreateSession();
  callback->setPrintSession(session);
  Owned<PMPageFormat> pageFormat = PMHostCreatePageFormat(nullptr, kPMPortrait);
  callback->setPageFormat(pageFormat);
  EXPECT_TRUE(plugIn.hasSession());
  EXPECT_TRUE(plugIn.hasSession());
  EXPECT_TRUE(plugIn.hasPageFormat());
  EXPECT_FALSE(plugIn.hasSettings());

  EXPECT_EQ(3, callback->printSessionRequests());
  EXPECT_EQ(2, callback->printSettingsRequests());
  EXPECT_EQ(2, callback->pageFormatRequests());
}

}  // namespace

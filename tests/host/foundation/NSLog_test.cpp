/*
 * Checks the text NSLog hands to a capture, which capture gets it when two are nested, and the
 * line written to standard error.
 */
#include "host/foundation/NSLog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(SystemLog, CapturesExactMessagesInOrder) {
  SystemLogCapture capture;
  NSLog("PDECoreGetModelDictionary error%d", 3);
  // The trailing newline is dropped from the captured entry, and an empty message still gives an
  // entry of its own.
  NSLog("queue %s ends with a newline\n", "QL7200");
  NSLog("%s", "");
  const std::vector<std::string> expected = {"PDECoreGetModelDictionary error3",
                                             "queue QL7200 ends with a newline", ""};
  EXPECT_EQ(expected, capture.lines());
}

TEST(SystemLog, InnermostCaptureWins) {
  SystemLogCapture outer;
  NSLog("first");
  {
    SystemLogCapture inner;
    NSLog("second");
    EXPECT_EQ(std::vector<std::string>{"second"}, inner.lines());
  }
  NSLog("third");
  EXPECT_EQ((std::vector<std::string>{"first", "third"}), outer.lines());
}

TEST(SystemLog, WritesOneLineToStandardError) {
  testing::internal::CaptureStderr();
  NSLog("paper %s", "A4");
  const std::string written = testing::internal::GetCapturedStderr();
  ASSERT_FALSE(written.empty());
  // Exactly one newline, so NSLog adds one where the message has none.
  EXPECT_EQ(1, std::count(written.begin(), written.end(), '\n'));
  EXPECT_TRUE(written.ends_with("] paper A4\n")) << written;
}

}  // namespace

#include "pdecore/support/SystemVersion.h"

#include <gtest/gtest.h>

#include "host/foundation/SystemServices.h"

namespace {

// Nothing set by the test: the version is the system query's answer, the
// host's Mac OS X 10.6.8 in binary-coded digits, which callers take for
// 10.4 or later (above 0x103F).
TEST(SystemVersion, IsTheSystemQuerysAnswer) {
  long answered = 0;
  ASSERT_EQ(noErr, Gestalt(gestaltSystemVersion, &answered));
  EXPECT_EQ(GetSystemVersion(), answered);
  EXPECT_EQ(GetSystemVersion(), 0x1068);
  EXPECT_GT(GetSystemVersion(), 0x103F);
}

}  // namespace

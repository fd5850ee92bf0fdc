#include "pdecore/support/SystemVersion.h"

#include <gtest/gtest.h>

#include "host/foundation/SystemServices.h"

namespace {

TEST(SystemVersion, ReportsTheHostsVersion) {
  long saved = HostGetSystemVersion();
  for (long version : {0x1040L, 0x1068L, 0x1039L}) {
    HostSetSystemVersion(version);
    EXPECT_EQ(GetSystemVersion(), version);
  }
  HostSetSystemVersion(0x1040);
  EXPECT_GT(GetSystemVersion(), 0x103F);  // what callers test for 10.4 or later
  HostSetSystemVersion(saved);
}

}  // namespace

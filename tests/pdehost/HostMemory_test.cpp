// A PPD too large for the memory the program may use: it says so and fails
// (exit status 1) rather than aborting.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/HostRun.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

TEST(HostMemory, RunningOutOfMemoryIsReported) {
  if (kSanitized)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
  ScratchDir scratch;
  std::ifstream sample(SamplePPD(), std::ios::binary);
  std::string ppd{std::istreambuf_iterator<char>(sample), std::istreambuf_iterator<char>()};
  // libcups reads these in little memory; the panels' rules take far more.
  std::string rows;
  for (int i = 0; i < 300'000; ++i)
    rows += "*UIConstraints: *Jog EndOfJob *ZRStapleLocation TopLeft\n";
  std::string path = scratch.write("huge.ppd", ppd + rows);

  HostRun run = RunHost({path}, HostLimits{.memoryBytes = 200ll << 20});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.err,
            "pdehost: out of memory: the PPD or the settings need more memory than this process "
            "may use\n");
}

}  // namespace

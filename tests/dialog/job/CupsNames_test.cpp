// Option names of a job compare as CUPS compares them: regardless of case,
// and only as whole names.
#include <gtest/gtest.h>

#include "dialog/job/PrintJob.h"

namespace {

TEST(CupsNames, SameRegardlessOfCaseAndOnlyWhole) {
  struct Case {
    std::string_view a;
    std::string_view b;
    bool same;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"PageSize", "PageSize", true},
           {"pagesize", "PAGESIZE", true},
           {"number-up", "Number-Up", true},
           {"number-up", "number-up-layout", false},
           {"number-up-layout", "number-up", false},
           {"sides", "side", false},
           {"", "", true},
           {"", "sides", false},
           // Only letters fold: these pairs differ by the case bit too.
           {"a@b", "a`b", false},
           {"x[1]", "x{1]", false},
           {"Z9", "z9", true},
           // As C strings, the names end at a NUL.
           {std::string_view("ab\0x", 4), std::string_view("AB\0y", 4), true},
       }) {
    EXPECT_EQ(SameCupsName(c.a, c.b), c.same) << c.a << " / " << c.b;
  }
}

// A prefix match would return btlr from the first entry. Two entries then match apart from case,
// and the earlier one wins with 2, not 4.
TEST(CupsNames, FindCupsOptionFindsTheFirstWholeNameInAnyCase) {
  const JobOptions options = {{"number-up-layout", "btlr"}, {"Number-Up", "2"}, {"number-up", "4"}};
  const auto* found = FindCupsOption(options, "NUMBER-UP");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->second, "2");
  EXPECT_EQ(FindCupsOption(options, "number"), nullptr);
}

}  // namespace

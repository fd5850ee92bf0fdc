#include "dialog/cups/LpoptionsLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const DestinationName kQueue{"Office", ""};
const DestinationName kPreset{"Office", "booklet"};

TEST(LpoptionsLines, EditKeepsEveryOtherLineByteForByte) {
  const std::string others =
      "# a comment\n"
      "\n"
      "  # an indented one \\# with an escaped hash\n"
      "Frobnicate yes\r\n"
      "Dest Other number-up=2   # trailing comment\n"
      "Default Other/sorted collate=true\n";
  LpoptionsLines lines(others + "Dest Office Jog=EndOfSet");
  lines.SetOptions(kQueue, {{"Jog", "EndOfJob"}});
  EXPECT_EQ(lines.Text(), others + "Dest Office Jog=EndOfJob\n");

  lines.SetOptions(kPreset, {{"ZRBooklet", "True"}});
  EXPECT_EQ(lines.Text(),
            others + "Dest Office Jog=EndOfJob\nDest Office/booklet ZRBooklet=True\n");
  lines.Remove(kPreset);
  EXPECT_EQ(lines.Text(), others + "Dest Office Jog=EndOfJob\n");
}

// libcups reads all lines of a destination, a later value winning; a save
// writes them as one line in the place of the first, or of the Default
// line, so that the destination stays the default.
TEST(LpoptionsLines, LinesOfOneDestinationBecomeOne) {
  struct Case {
    const char* text;
    const char* saved;
  };
  for (Case c : {Case{"Dest office a=1 b=2\nDest Other x=1\nDEST Office b=3\n",
                      "Dest Office a=1 b=3\nDest Other x=1\n"},
                 Case{"Dest Office a=1\nDefault Other x=1\nDefault Office b=3\n",
                      "Default Other x=1\nDefault Office a=1 b=3\n"}}) {
    LpoptionsLines lines(c.text);
    EXPECT_TRUE(lines.Holds(kQueue));
    JobOptions options = lines.Options(kQueue);
    EXPECT_EQ(options, (JobOptions{{"a", "1"}, {"b", "3"}})) << c.text;
    lines.SetOptions(kQueue, options);
    EXPECT_EQ(lines.Text(), c.saved);
  }
}

TEST(LpoptionsLines, LinesOfAnyLength) {
  std::string longLine = "Dest Away";
  JobOptions expected;
  for (int i = 0; i < 20000; ++i) {
    longLine += " option" + std::to_string(i) + "=value";
    expected.emplace_back("option" + std::to_string(i), "value");
  }
  LpoptionsLines lines(longLine + "\n");
  EXPECT_EQ(lines.Options({"Away", ""}).size(), expected.size());
  lines.SetOptions(kQueue, {{"Jog", "EndOfJob"}});
  EXPECT_EQ(lines.Text(), longLine + "\nDest Office Jog=EndOfJob\n");
}

// What a save writes, libcups reads back as it was: values with spaces,
// quotes, backslashes, a hash (which libcups' line reader takes for a
// comment) and empty values (a bare name would read as "true").
TEST(LpoptionsLines, SavedValuesReadBackAsTheyWere) {
  const JobOptions options = {
      {"plain", "EndOfJob"}, {"space", "two words"}, {"quote", "it's \"x\""},
      {"backslash", "a\\b"}, {"hash", "tray#2"},     {"trailing", "end\\"},
      {"empty", ""}};
  LpoptionsLines lines("");
  lines.SetOptions(kPreset, options);
  LpoptionsLines reread(lines.Text());
  JobOptions back = reread.Options(kPreset);
  for (const auto& option : options) {
    const auto* found = FindCupsOption(back, option.first);
    ASSERT_NE(found, nullptr) << option.first << " in " << lines.Text();
    EXPECT_EQ(found->second, option.second) << lines.Text();
  }
  EXPECT_EQ(LpoptionsWord("space", "two words"), "space=\"two words\"");
}

}  // namespace

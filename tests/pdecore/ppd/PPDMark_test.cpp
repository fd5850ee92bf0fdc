#include "pdecore/ppd/PPDMark.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "support/FixturePPD.h"

namespace {

// The marks of a PPD: every marked choice in the order of ppd->marked, and
// every choice whose flag is set in the order of the file.
std::string Marks(ppd_file_t* ppd) {
  std::string marks;
  for (auto* choice = static_cast<ppd_choice_t*>(cupsArrayFirst(ppd->marked)); choice;
       choice = static_cast<ppd_choice_t*>(cupsArrayNext(ppd->marked)))
    marks += std::string(choice->option->keyword) + "=" + choice->choice + " ";
  marks += "|";
  for (ppd_option_t* option = ppdFirstOption(ppd); option; option = ppdNextOption(ppd))
    for (int i = 0; i < option->num_choices; ++i)
      if (option->choices[i].marked) marks += std::string(" ") + option->choices[i].choice;
  return marks;
}

// What the core did before: ppdMarkOption unless the choice is marked.
void MarkThroughLibcups(ppd_file_t* ppd, const char* keyword, const char* choice) {
  if (!ppdIsMarked(ppd, keyword, choice)) ppdMarkOption(ppd, keyword, choice);
}

std::string Lower(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A random (keyword, choice) for the PPD: mostly a real choice of a real
// option, sometimes spelled in lower case, a "Custom." value, an unknown
// choice or an unknown option.
std::pair<std::string, std::string> RandomMark(ppd_file_t* ppd, std::mt19937& random) {
  std::vector<ppd_option_t*> options;
  for (ppd_option_t* option = ppdFirstOption(ppd); option; option = ppdNextOption(ppd))
    options.push_back(option);
  const auto pick = [&](size_t count) { return size_t(random() % count); };
  if (options.empty() || pick(50) == 0) return {"NoSuchOption", "None"};
  ppd_option_t* option = options[pick(options.size())];
  std::string keyword = option->keyword;
  std::string choice =
      option->num_choices > 0 ? option->choices[pick(option->num_choices)].choice : "None";
  switch (pick(20)) {
    case 0:
      keyword = Lower(keyword);
      break;
    case 1:
      choice = Lower(choice);
      break;
    case 2:
      choice = "Custom.100x200";
      break;
    case 3:
      choice = "NoSuchChoice";
      break;
    default:
      break;
  }
  return {keyword, choice};
}

std::vector<std::string> MarkedPPDs() {
  std::vector<std::string> paths = {std::string(PDE_SOURCE_DIR) + "/examples/QLSeries.ppd"};
  for (const auto& file :
       std::filesystem::directory_iterator(std::string(PDE_FIXTURE_DIR) + "/ppd"))
    if (file.path().extension() == ".ppd") paths.push_back(file.path().string());
  return paths;
}

// The same long random sequence of marks, through libcups and through
// PPDMarkChoice, leaves the same marks after every step.
TEST(PPDMark, MarksAsLibcupsDoesOnEveryPPD) {
  int compared = 0;
  for (const std::string& path : MarkedPPDs()) {
    PPDFile expected(ppdOpenFile(path.c_str()));
    PPDFile actual(ppdOpenFile(path.c_str()));
    if (!expected) continue;  // a fixture that is meant not to open
    ASSERT_TRUE(actual);
    ppdMarkDefaults(expected.get());
    ppdMarkDefaults(actual.get());
    std::mt19937 random(12345);
    for (int step = 0; step < 3000; ++step) {
      const auto [keyword, choice] = RandomMark(expected.get(), random);
      MarkThroughLibcups(expected.get(), keyword.c_str(), choice.c_str());
      PPDMarkChoice(actual.get(), keyword.c_str(), choice.c_str());
      ASSERT_EQ(Marks(actual.get()), Marks(expected.get()))
          << path << ", step " << step << ": " << keyword << "=" << choice;
    }
    ++compared;
  }
  EXPECT_GT(compared, 10);
}

TEST(PPDMark, LeavesTheConflictFlagsAndCountsEveryMark) {
  PPDFile ppd = OpenFixturePPD("constraints.ppd");
  ASSERT_TRUE(ppd);
  ppdMarkDefaults(ppd.get());
  ppd_option_t* staple = ppdFindOption(ppd.get(), "ZRStapleLocation");
  ASSERT_NE(staple, nullptr);
  staple->conflicted = 1;  // ppdConflicts would clear it
  const uint64_t before = PPDMarkCount();
  PPDMarkChoice(ppd.get(), "ZRStapleLocation", "TopLeft");
  PPDMarkChoice(ppd.get(), "ZRStapleLocation", "TopLeft");
  PPDMarkChoice(nullptr, "ZRStapleLocation", "TopLeft");
  EXPECT_EQ(staple->conflicted, 1);
  EXPECT_TRUE(ppdIsMarked(ppd.get(), "ZRStapleLocation", "TopLeft"));
  EXPECT_EQ(PPDMarkCount() - before, 3u);
}

}  // namespace

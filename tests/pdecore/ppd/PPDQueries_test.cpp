// Default, display-text, installable-option and constraint-pair queries.
#include "pdecore/ppd/PPDQueries.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "pdecore/ppd/support/FixturePPD.h"

namespace {

// The cast is unchecked, so the argument has to be a string. Taking the base type lets the
// dictionary keys and values be passed as they are.
std::string Text(CFTypeRef string) {
  return CFStringGetUTF8(static_cast<CFStringRef>(string));
}

// Copies the entries into a sorted map, so that comparisons do not depend on the order in which
// the dictionary hands them out.
std::map<std::string, std::string> Entries(CFDictionaryRef dictionary) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : dictionary->entries()) entries[Text(entry.key)] = Text(entry.value);
  return entries;
}

TEST(PPDDefaultItem, GivesTheDefaultChoiceKeyword) {
  PPDFile options = OpenFixturePPD("options.ppd");
  PPDFile badDefault = OpenFixturePPD("bad-default.ppd");
  ASSERT_TRUE(options && badDefault);

  // The answer is the choice's keyword and not its display text.
  EXPECT_EQ(Text(PDECustomGetPPDDefaultItemByCStringKey(options.get(), "ZRPunchHoles")), "2Holes");
  // A default that names no choice is still handed out as written.
  EXPECT_EQ(Text(PDECustomGetPPDDefaultItemByCStringKey(badDefault.get(), "ZRStapleLocation")),
            "Center");
  // An option with an empty default gives an empty string, while null means that there is no such
  // option or no PPD. The pointer is therefore asserted before the length is read.
  Owned<CFStringRef> empty = PDECustomGetPPDDefaultItemByCStringKey(badDefault.get(), "ZRFoldType");
  ASSERT_TRUE(empty);
  EXPECT_EQ(CFStringGetLength(empty), 0);
  EXPECT_FALSE(PDECustomGetPPDDefaultItemByCStringKey(options.get(), "ZRNoSuchOption"));
  EXPECT_FALSE(PDECustomGetPPDDefaultItemByCStringKey(nullptr, "ZRPunchHoles"));

  EXPECT_EQ(Text(PDECustomGetPPDDefaultItem(options.get(), CFSTR("OutputBin"))), "Standard");
  EXPECT_FALSE(PDECustomGetPPDDefaultItem(options.get(), nullptr));
  // The key has 48 characters, more than the 40 a PPD main keyword can have, so a lookup through a
  // buffer of that size has to refuse it.
  EXPECT_FALSE(PDECustomGetPPDDefaultItem(
      options.get(), CFSTR("ZRPunchHolesZRPunchHolesZRPunchHolesZRPunchHoles")));
}

TEST(PPDAliasItem, FindsTheChoiceIgnoringCase) {
  PPDFile ppd = OpenFixturePPD("options.ppd");
  ASSERT_TRUE(ppd);
  // The choice is given as "topleft" and found as "TopLeft"; the result is its display text with
  // the PPD's own capitals.
  EXPECT_EQ(Text(PDECustomGetPPDAliasItem(CFSTR("ZRStapleLocation"), CFSTR("topleft"), ppd.get())),
            "Top Left");
  EXPECT_FALSE(PDECustomGetPPDAliasItem(CFSTR("ZRStapleLocation"), CFSTR("Center"), ppd.get()));
  EXPECT_FALSE(PDECustomGetPPDAliasItem(CFSTR("ZRStapleLocation"), nullptr, ppd.get()));
  EXPECT_FALSE(PDECustomGetPPDAliasItem(CFSTR("ZRNoSuchOption"), CFSTR("None"), ppd.get()));
  EXPECT_FALSE(PDECustomGetPPDAliasItem(nullptr, CFSTR("None"), ppd.get()));

  // The media options answer only once a choice is marked.
  EXPECT_FALSE(PDECustomGetPPDAliasItem(CFSTR("PageSize"), CFSTR("A4"), ppd.get()));
  // Letter is marked but A4 is asked for: a mark on some choice of the option opens the lookup,
  // and it need not be on the choice in question.
  ppdMarkOption(ppd.get(), "PageSize", "Letter");
  EXPECT_EQ(Text(PDECustomGetPPDAliasItem(CFSTR("PageSize"), CFSTR("a4"), ppd.get())), "A4");
}

TEST(PPDInstallableOptions, MapsEachOptionToItsMarkedOrDefaultChoice) {
  PPDFile ppd = OpenFixturePPD("installable.ppd");
  ASSERT_TRUE(ppd);
  Owned<CFDictionaryRef> installed = CreatePPDInstallableOptionDict(ppd.get());
  ASSERT_TRUE(installed);
  // Nothing has been marked yet, so these three values are the defaults of the PPD.
  std::map<std::string, std::string> expected = {
      {"ZRFinisher", "True"}, {"ZRPunchUnit", "False"}, {"ZRDuplexUnit", "True"}};
  EXPECT_EQ(Entries(installed), expected);

  ppdMarkOption(ppd.get(), "ZRFinisher", "False");
  ppdMarkOption(ppd.get(), "ZRPunchUnit", "True");
  // The dictionary is built again after the two marks, and the assignment replaces the one held
  // before. ZRDuplexUnit was not marked and still reports its default.
  installed = CreatePPDInstallableOptionDict(ppd.get());
  expected = {{"ZRFinisher", "False"}, {"ZRPunchUnit", "True"}, {"ZRDuplexUnit", "True"}};
  EXPECT_EQ(Entries(installed), expected);
}

// Without such a group the result is null and not an empty dictionary, so callers have to check
// for null before they read entries.
TEST(PPDInstallableOptions, OnlyAGroupNamedExactlyInstallableOptions) {
  for (const char* file : {"installable-case.ppd", "installable-subgroup.ppd", "minimal.ppd"}) {
    SCOPED_TRACE(file);
    PPDFile ppd = OpenFixturePPD(file);
    ASSERT_TRUE(ppd);
    EXPECT_FALSE(CreatePPDInstallableOptionDict(ppd.get()));
  }
  EXPECT_FALSE(CreatePPDInstallableOptionDict(nullptr));
}

TEST(PPDConstraintPairs, OneDictionaryPerConstraintInPPDOrder) {
  PPDFile ppd = OpenFixturePPD("constraints.ppd");
  ASSERT_TRUE(ppd);
  Owned<CFArrayRef> pairs = CreatePPDConstraintsArray(ppd.get());
  ASSERT_TRUE(pairs);
  // Equal counts mean that no constraint is dropped or merged, which the loop relies on when it
  // uses one index for both lists.
  ASSERT_EQ(CFArrayGetCount(pairs), ppd->num_consts);

  for (CFIndex i = 0; i < CFArrayGetCount(pairs); ++i) {
    SCOPED_TRACE(i);
    const ppd_const_t& constraint = ppd->consts[i];
    auto pair = static_cast<CFDictionaryRef>(CFArrayGetValueAtIndex(pairs, i));
    std::map<std::string, std::string> expected = {{"option1", constraint.option1},
                                                   {"choice1", constraint.choice1},
                                                   {"option2", constraint.option2},
                                                   {"choice2", constraint.choice2}};
    EXPECT_EQ(Entries(pair), expected);
  }

  // "*ZRBooklet True *ZRPunchSet" forbids the whole option.
  auto wholeOption = static_cast<CFDictionaryRef>(CFArrayGetValueAtIndex(pairs, 2));
  // A constraint on a whole option keeps its choice2 key with an empty string as the value. Were
  // the key left out, the map would have three entries and the comparison would fail.
  std::map<std::string, std::string> expected = {
      {"option1", "ZRBooklet"}, {"choice1", "True"}, {"option2", "ZRPunchSet"}, {"choice2", ""}};
  EXPECT_EQ(Entries(wholeOption), expected);
}

TEST(PPDConstraintPairs, NoConstraintsGiveNull) {
  PPDFile ppd = OpenFixturePPD("minimal.ppd");
  ASSERT_TRUE(ppd);
  // Makes sure that the fixture really has no constraints, so the null below comes from the empty
  // list.
  ASSERT_EQ(ppd->num_consts, 0);
  EXPECT_FALSE(CreatePPDConstraintsArray(ppd.get()));
  EXPECT_FALSE(CreatePPDConstraintsArray(nullptr));
}

}  // namespace

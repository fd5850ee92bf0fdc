// The host options' greying and the conflicts of the choices in force, as
// the dialog gives them after each of many changes (kept answers where the
// change cannot reach them), against libcups asked afresh about every
// option and the whole job, on PPDs whose constraints cross between the
// panels' options, General's, the features and the installable options, and
// name options that libcups marks together.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>

#include "dialog/features/FeatureGroups.h"
#include "dialog/opening/UserActions.h"
#include "dialog/options/HostChoices.h"
#include "dialog/options/HostControl.h"
#include "dialog/options/JobConflicts.h"
#include "dialog/options/ShownOptions.h"

namespace {

std::string Said(const ChoiceReasons& reasons) {
  std::ostringstream out;
  for (const ChoiceReason& reason : reasons)
    out << " [" << int(reason.kind) << ' ' << reason.option << '=' << reason.choice << ' '
        << reason.optionText << ':' << reason.choiceText << (reason.installable ? " inst" : "")
        << (reason.moved ? " moved" : "") << ']';
  return out.str();
}

std::string Said(const std::vector<HostControl>& controls) {
  std::ostringstream out;
  for (const HostControl& control : controls) {
    out << control.option << " (" << int(control.kind) << ", " << control.text << ", current "
        << control.current << (control.installable ? ", installable" : "") << ")\n";
    for (const HostItem& item : control.items)
      out << "  " << item.choice << ' ' << item.text << (item.enabled ? "" : " greyed")
          << Said(item.reasons) << '\n';
  }
  return out.str();
}

std::string Said(const std::vector<JobConflict>& conflicts) {
  std::ostringstream out;
  for (const JobConflict& c : conflicts)
    out << c.option1 << '=' << c.choice1 << " x " << c.option2 << '=' << c.choice2 << " ("
        << c.option1Text << ':' << c.choice1Text << ", " << c.option2Text << ':' << c.choice2Text
        << ")\n";
  return out.str();
}

std::string Marks(ppd_file_t* ppd) {
  std::string marks;
  ForEachOption(ppd, [&](ppd_option_t* option) {
    for (int i = 0; i < option->num_choices; ++i)
      if (option->choices[i].marked)
        marks.append(option->keyword).append("=").append(option->choices[i].choice).append(" ");
  });
  return marks;
}

// Every option the dialog describes as a host control: General's, the
// features, the installable ones among them.
std::vector<ppd_option_t*> DescribedOptions(PrintDialog& dialog) {
  std::vector<ppd_option_t*> options = GeneralOptions(dialog.ppd());
  for (const FeatureGroup& group : FindFeatureGroups(dialog))
    options.insert(options.end(), group.options.begin(), group.options.end());
  return options;
}

struct Walk {
  const char* ppd;
  unsigned seed;
};

class ConflictAnswersWalk : public testing::TestWithParam<Walk> {};

// One change a user or the host makes: a choice in any control (refused
// when greyed, which changes nothing), a PPD option the host relays (an
// installable one too, which may leave choices in conflict), two-sided
// printing or the paper.
void Change(PrintDialog& dialog, const std::vector<ppd_option_t*>& options, std::mt19937* random) {
  auto pick = [random](size_t count) {
    return std::uniform_int_distribution<size_t>(0, count - 1)(*random);
  };
  ppd_option_t* option = options[pick(options.size())];
  const std::string choice = option->choices[pick(size_t(option->num_choices))].choice;
  switch (pick(5)) {
    case 0:
    case 1:
      ChooseInControl(dialog, {option->keyword, choice});
      break;
    case 2:
      ReportHostOption(dialog, {option->keyword, choice});
      break;
    case 3:
      SetHostDuplex(dialog, std::vector<std::string>{"none", "long-edge", "short-edge"}[pick(3)]);
      break;
    default:
      if (ppd_option_t* pageSize = ppdFindOption(dialog.ppd(), "PageSize"))
        SetDocumentPaper(dialog, pageSize->choices[pick(size_t(pageSize->num_choices))].choice);
  }
}

std::unique_ptr<PrintDialog> OpenOn(const std::string& name) {
  PPDHandle ppd;
  EXPECT_TRUE(OpenDialogPPD(std::string(PDE_FIXTURE_DIR) + "/ppd/" + name, "", &ppd).ok());
  auto dialog = std::make_unique<PrintDialog>(std::move(ppd), PMHostCreatePrintSettings(), "walk");
  EXPECT_TRUE(dialog->LoadPanels(PDE_PLUGIN_DIR).ok());
  return dialog;
}

// What the dialog gives now against libcups asked afresh; the PPD's marks
// are left as they were. Whether any item is greyed, any pair conflicts.
struct Seen {
  bool greyed = false;
  bool conflicts = false;
};
Seen ExpectLibcupsAnswers(PrintDialog& dialog, const std::string& when) {
  const std::vector<ppd_option_t*> described = DescribedOptions(dialog);
  const std::string marks = Marks(dialog.ppd());
  const std::vector<HostControl> kept = DescribeHostControls(dialog, described);
  const std::vector<JobConflict> keptConflicts = FindCurrentConflicts(dialog);
  EXPECT_EQ(Marks(dialog.ppd()), marks) << when;

  const JobTicket choices = CurrentHostChoices(dialog);
  EXPECT_EQ(CurrentHostOptions(dialog), JobOptions(choices.begin(), choices.end())) << when;
  std::vector<HostControl> asked;
  for (ppd_option_t* option : described)
    asked.push_back(DescribeHostControl(dialog.ppd(), option, choices));
  const std::vector<JobConflict> askedConflicts =
      FindJobConflicts(dialog.ppd(), JobOptions(choices.begin(), choices.end()));
  EXPECT_EQ(Said(kept), Said(asked)) << when;
  EXPECT_EQ(Said(keptConflicts), Said(askedConflicts)) << when;
  return {Said(asked).find(" greyed") != std::string::npos, !askedConflicts.empty()};
}

TEST_P(ConflictAnswersWalk, KeptAnswersAreLibcupsAnswersAfterEveryChange) {
  std::unique_ptr<PrintDialog> dialog = OpenOn(GetParam().ppd);
  std::vector<ppd_option_t*> all;
  ForEachOption(dialog->ppd(), [&](ppd_option_t* option) {
    if (option->num_choices > 0) all.push_back(option);
  });
  std::mt19937 random(GetParam().seed);
  int greyedSteps = 0;
  int conflictSteps = 0;
  for (int step = 0; step < 150 && !testing::Test::HasFailure(); ++step) {
    Change(*dialog, all, &random);
    const Seen seen = ExpectLibcupsAnswers(*dialog, "step " + std::to_string(step));
    greyedSteps += seen.greyed;
    conflictSteps += seen.conflicts;
  }
  // The walk went through greyed items and through conflicts.
  EXPECT_GT(greyedSteps, 0);
  EXPECT_GT(conflictSteps, 0);
}

// Choices whose effect reaches an option only through one that libcups
// marks with another: InputSlot's mark goes when ManualFeed is turned on,
// and a PageRegion row holds for the page size marked through PageSize.
struct LinkedCase {
  const char* what;
  std::vector<KeyChoice> choices;  // in order, each through its control
};

TEST(ConflictAnswers, FollowOptionsThatLibcupsMarksTogether) {
  const LinkedCase cases[] = {
      {"manual feed unmarks the bypass tray that greys two-sided",
       {{"InputSlot", "Manual"}, {"ManualFeed", "True"}, {"ManualFeed", "False"}}},
      {"A5 paper against a PageRegion row",
       {{"ZRFoldType", "HalfFold"}, {"PageSize", "A5"}, {"PageSize", "Letter"}}},
  };
  for (const LinkedCase& test : cases) {
    std::unique_ptr<PrintDialog> dialog = OpenOn("linked-marks.ppd");
    ExpectLibcupsAnswers(*dialog, test.what);
    for (const KeyChoice& choice : test.choices) {
      ASSERT_TRUE(ChooseInControl(*dialog, choice).ok()) << test.what << ": " << choice.key;
      ExpectLibcupsAnswers(*dialog,
                           std::string(test.what) + ": " + choice.key + "=" + choice.choice);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(CrossConstraints, ConflictAnswersWalk,
                         testing::Values(Walk{"host-options.ppd", 1}, Walk{"host-options.ppd", 7},
                                         Walk{"features.ppd", 3}, Walk{"features.ppd", 11},
                                         Walk{"linked-marks.ppd", 5}, Walk{"linked-marks.ppd", 9}),
                         [](const testing::TestParamInfo<Walk>& info) {
                           std::string name = info.param.ppd;
                           name = name.substr(0, name.find('.'));
                           std::erase(name, '-');
                           return name + "_" + std::to_string(info.param.seed);
                         });

}  // namespace

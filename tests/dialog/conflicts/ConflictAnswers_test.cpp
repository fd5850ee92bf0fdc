// The host options' greying and the conflicts of the choices in force, as
// the dialog gives them after each of many changes (kept answers where the
// change cannot reach them), against libcups asked afresh about every
// option and the whole job, on PPDs whose constraints cross between the
// panels' options, General's, the features and the installable options.
#include <gtest/gtest.h>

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

TEST_P(ConflictAnswersWalk, KeptAnswersAreLibcupsAnswersAfterEveryChange) {
  PPDHandle ppd;
  ASSERT_TRUE(
      OpenDialogPPD(std::string(PDE_FIXTURE_DIR) + "/ppd/" + GetParam().ppd, "", &ppd).ok());
  PrintDialog dialog(std::move(ppd), PMHostCreatePrintSettings(), "walk");
  ASSERT_TRUE(dialog.LoadPanels(PDE_PLUGIN_DIR).ok());
  std::vector<ppd_option_t*> all;
  ForEachOption(dialog.ppd(), [&](ppd_option_t* option) {
    if (option->num_choices > 0) all.push_back(option);
  });
  const std::vector<ppd_option_t*> described = DescribedOptions(dialog);
  std::mt19937 random(GetParam().seed);
  int greyedSteps = 0;
  int conflictSteps = 0;
  for (int step = 0; step < 150; ++step) {
    Change(dialog, all, &random);
    const std::string marks = Marks(dialog.ppd());
    const std::vector<HostControl> kept = DescribeHostControls(dialog, described);
    const std::vector<JobConflict> keptConflicts = FindCurrentConflicts(dialog);
    ASSERT_EQ(Marks(dialog.ppd()), marks) << "step " << step;

    const JobTicket choices = CurrentHostChoices(dialog);
    std::vector<HostControl> asked;
    for (ppd_option_t* option : described)
      asked.push_back(DescribeHostControl(dialog.ppd(), option, choices));
    const std::vector<JobConflict> askedConflicts =
        FindJobConflicts(dialog.ppd(), JobOptions(choices.begin(), choices.end()));
    ASSERT_EQ(Said(kept), Said(asked)) << "step " << step;
    ASSERT_EQ(Said(keptConflicts), Said(askedConflicts)) << "step " << step;
    greyedSteps += Said(asked).find(" greyed") != std::string::npos;
    conflictSteps += !askedConflicts.empty();
  }
  // The walk went through greyed items and through conflicts.
  EXPECT_GT(greyedSteps, 0);
  EXPECT_GT(conflictSteps, 0);
}

INSTANTIATE_TEST_SUITE_P(CrossConstraints, ConflictAnswersWalk,
                         testing::Values(Walk{"host-options.ppd", 1}, Walk{"host-options.ppd", 7},
                                         Walk{"features.ppd", 3}, Walk{"features.ppd", 11}),
                         [](const testing::TestParamInfo<Walk>& info) {
                           std::string name = info.param.ppd;
                           name = name.substr(0, name.find('.'));
                           std::erase(name, '-');
                           return name + "_" + std::to_string(info.param.seed);
                         });

}  // namespace

// After a run of clicks that move choices on their own (a host change that
// a stored choice no longer fits, a choice that forbids a stored one), the
// job that Print sends carries what every visible control shows: each
// panel's pop-ups and check boxes, and the General tab's paper and
// two-sided setting. The job is read back from the private cupsd, on a
// queue of the test's own with the case's PPD.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <cctype>
#include <map>

#include "support/PrivateServerWindow.h"

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

const std::map<std::string, std::string> kSides = {{"none", "one-sided"},
                                                   {"long-edge", "two-sided-long-edge"},
                                                   {"short-edge", "two-sided-short-edge"}};

struct ActionsCase {
  const char* name;
  const char* ppd;  // a fixture PPD; null: the sample PPD
  std::vector<WindowAction> actions;
  WindowAction moved;  // a choice as the actions leave it, moved by one of them or kept
};

void PrintTo(const ActionsCase& param, std::ostream* out) {
  *out << param.name;
}

const ActionsCase kCases[] = {
    // A booklet needs two sides: one-sided is greyed in General while it is
    // on, so the click on it changes nothing and the booklet stays.
    {"OneSidedIsGreyedWhileTheBookletIsOn",
     nullptr,
     {{"General", "duplex", "long-edge"},
      {"ImageLayout", "ZRBooklet", "True"},
      {"Finishing", "ZRStapleLocation", "DualTop"},
      {"General", "duplex", "none"}},
     {"ImageLayout", "ZRBooklet", "True"}},
    {"TheBookletComesBackWithTwoSided",
     nullptr,
     {{"General", "duplex", "short-edge"},
      {"ImageLayout", "ZRBooklet", "True"},
      {"General", "duplex", "none"},
      {"General", "duplex", "long-edge"},
      {"ImageLayout", "ZRBooklet", "True"},
      {"ImageLayout", "Resolution", "1200dpi"},
      {"Finishing", "Jog", "EndOfSet"}},
     {"ImageLayout", "ZRBooklet", "True"}},
    {"OffsetOutputMovesTheFold",
     "explain.ppd",
     {{"Finishing", "ZRFoldType", "HalfFold"},
      {"Finishing", "Jog", "EndOfJob"},
      {"ImageLayout", "ZRImageShift", "True"},
      {"General", "paper", "A4"}},
     {"Finishing", "ZRFoldType", "None"}},
};

class WindowJobOptions : public PrivateServerWindowTest,
                         public testing::WithParamInterface<ActionsCase> {
 protected:
  void SetUp() override {
    PrivateServerWindowTest::SetUp();
    if (IsSkipped()) return;
    queue_ = std::string("QLActions") + GetParam().name;
    ASSERT_TRUE(AddQueue(queue_, GetParam().ppd ? FixturePPD(GetParam().ppd) : SamplePPD()));
  }

  std::string queue_;
};

TEST_P(WindowJobOptions, EveryVisibleControlShowsTheJobsOption) {
  PrintWindow* window = Open({"--queue", queue_});
  ASSERT_NE(window, nullptr);
  for (const WindowAction& action : GetParam().actions) Perform(window, action);
  const WindowAction& moved = GetParam().moved;
  EXPECT_EQ(ShownChoice(TabNamed(window, moved.tab), moved.key), moved.choice);

  // What the tabs show, read before Print closes the window.
  std::map<std::string, std::string> shown;
  for (PanelTab* tab : window->panelTabs())
    for (const std::string& key : VisibleValueKeys(tab)) shown[key] = ShownChoice(tab, key.c_str());
  ASSERT_EQ(shown.count(moved.key), 1u);
  shown["PageSize"] = window->generalTab()->paperBox()->currentData().toString().toStdString();
  shown["sides"] =
      kSides.at(window->generalTab()->duplexBox()->currentData().toString().toStdString());

  QTest::mouseClick(window->printButton(), Qt::LeftButton);
  ASSERT_GT(window->lastJobID(), 0) << window->messageLine()->text().toStdString();
  std::string error;
  std::map<std::string, std::string> job = JobAttributes(window->lastJobID(), &error);
  ASSERT_FALSE(job.empty()) << error;
  // An option the job leaves out is the queue's default.
  std::map<std::string, std::string> queue = QueueAttributes(queue_, &error);
  ASSERT_FALSE(queue.empty()) << error;
  for (const auto& [key, choice] : shown) {
    auto sent = job.find(key);
    auto byDefault = queue.find(key + "-default");
    if (sent == job.end() && byDefault == queue.end()) {
      ADD_FAILURE() << key << " is neither in the job nor a default of the queue";
      continue;
    }
    // Boolean options come back as IPP booleans: "true" for True.
    EXPECT_EQ(Lower(sent != job.end() ? sent->second : byDefault->second), Lower(choice)) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(Actions, WindowJobOptions, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

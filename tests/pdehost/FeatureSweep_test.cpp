// The printer's features over every PPD the tests have: the sample, each
// fixture PPD and each seed PPD of the fuzzer that libcups opens. Every option of a PPD is shown
// somewhere (by a panel, by General or among the features), and every
// usable item of every feature is taken by --set and goes with the job.
#include <gtest/gtest.h>

#include <strings.h>

#include <filesystem>
#include <set>

#include "host/print/cups_ppd.h"
#include "support/HostRun.h"

namespace {

using nlohmann::json;

// The sample, then the fixtures and the PPD fuzzer's seeds that are no
// copies of fixtures, each by name, as far as libcups opens them.
std::vector<std::string> SweptPPDs() {
  std::vector<std::string> paths;
  std::set<std::string> names;
  for (const std::string& dir :
       {FixturePPD(""), std::string(PDE_SOURCE_DIR) + "/fuzz/corpus/ppd_fuzz/"}) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      if ((name.ends_with(".ppd") || name.ends_with(".ppd.gz")) && names.insert(name).second)
        found.push_back(entry.path().string());
    }
    std::sort(found.begin(), found.end());
    paths.insert(paths.end(), found.begin(), found.end());
  }
  paths.insert(paths.begin(), SamplePPD());
  std::erase_if(paths, [](const std::string& path) {
    ppd_file_t* ppd = ppdOpenFile(path.c_str());
    ppdClose(ppd);
    return !ppd;
  });
  return paths;
}

bool Among(const std::vector<std::string>& keywords, const char* keyword) {
  return std::any_of(keywords.begin(), keywords.end(), [keyword](const std::string& shown) {
    return strcasecmp(shown.c_str(), keyword) == 0;
  });
}

// The keywords shown by the panels, by General and among the features.
std::vector<std::string> ShownKeywords(const json& state) {
  std::vector<std::string> shown;
  for (const json& panel : state["panels"])
    for (const json& key : panel["supportedPPDOptionKeys"]) shown.push_back(key);
  for (const json& control : state["general"]["controls"]) shown.push_back(control["option"]);
  for (const json& group : state["features"])
    for (const json& control : group["controls"]) shown.push_back(control["option"]);
  return shown;
}

class FeatureSweep : public testing::TestWithParam<std::string> {};

TEST_P(FeatureSweep, EveryOptionIsShownAndEveryUsableFeatureItemReachesTheJob) {
  const std::string& path = GetParam();
  ppd_file_t* ppd = ppdOpenFile(path.c_str());
  ASSERT_NE(ppd, nullptr) << path;
  HostRun run = RunHost({path, "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  json state = ParseState(run);
  const std::vector<std::string> shown = ShownKeywords(state);
  // PageRegion goes with PageSize; a custom form alone is nothing to offer.
  for (int g = 0; g < ppd->num_groups; ++g) {
    const ppd_group_t& group = ppd->groups[g];
    for (int o = 0; o < group.num_options; ++o) {
      const ppd_option_t& option = group.options[o];
      bool fixed = std::any_of(option.choices, option.choices + option.num_choices,
                               [](const ppd_choice_t& c) { return strcmp(c.choice, "Custom"); });
      if (!fixed || strcmp(option.keyword, "PageRegion") == 0) continue;
      EXPECT_TRUE(Among(shown, option.keyword)) << option.keyword << " is shown nowhere";
    }
  }
  ppdClose(ppd);

  for (const json& group : state["features"]) {
    for (const json& control : group["controls"]) {
      if (control.value("installable", false)) continue;
      const std::string key = control["option"];
      for (const json& item : control["items"]) {
        if (!item["enabled"].get<bool>()) continue;
        const std::string choice = item["choice"];
        SCOPED_TRACE("--set " + key + "=" + choice);
        HostRun set = RunHost({path, "--set", key + "=" + choice, "--options", "--json"});
        ASSERT_EQ(set.status, 0) << set.err;
        json after = ParseState(set);
        ASSERT_TRUE(after["jobOptions"].contains(key)) << after["jobOptions"].dump();
        EXPECT_EQ(after["jobOptions"][key], choice);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PPDs, FeatureSweep, testing::ValuesIn(SweptPPDs()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = std::filesystem::path(info.param).filename().string();
                           name = name.substr(0, name.find('.'));
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace

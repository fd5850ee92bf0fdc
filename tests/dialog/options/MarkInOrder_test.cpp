// Marking a list of choices in runs gives the marks that ppdMarkOption gives
// one choice after the other: the options libcups marks together, names it
// maps itself, repeated and unknown names, custom values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/options/MarkedPPD.h"

namespace {

struct PPD {
  explicit PPD(const char* name)
      : ppd(ppdOpenFile((std::string(PDE_FIXTURE_DIR) + "/ppd/" + name).c_str())) {}
  ~PPD() { ppdClose(ppd); }
  ppd_file_t* ppd;
};

// Every marked choice, the marked page size and the options in conflict.
std::string State(ppd_file_t* ppd) {
  std::string state;
  ppdConflicts(ppd);
  ForEachOption(ppd, [&](ppd_option_t* option) {
    for (int i = 0; i < option->num_choices; ++i)
      if (option->choices[i].marked)
        state.append(option->keyword).append("=").append(option->choices[i].choice).append(" ");
    if (option->conflicted) state.append("!").append(option->keyword).append(" ");
  });
  if (const ppd_size_t* size = ppdPageSize(ppd, nullptr)) state.append("size ").append(size->name);
  return state;
}

TEST(MarkInOrder, MarksAsPPDMarkOptionDoesOneAfterTheOther) {
  const std::vector<std::vector<NameChoice>> lists = {
      {{"PageSize", "A5"}, {"PageRegion", "A4"}},
      {{"PageRegion", "A4"}, {"PageSize", "A5"}, {"Duplex", "DuplexTumble"}},
      {{"InputSlot", "Manual"}, {"ManualFeed", "True"}},
      {{"ManualFeed", "True"}, {"InputSlot", "Tray2"}, {"ManualFeed", "False"}},
      {{"AP_D_InputSlot", "Auto"}, {"InputSlot", "Tray2"}, {"AP_D_InputSlot", "Auto"}},
      {{"Resolution", "1200dpi"}, {"ZRSmoothing", "Enhanced"}, {"resolution", "300dpi"}},
      {{"sides", "two-sided-long-edge"}, {"media", "A5"}, {"Jog", "EndOfSet"}},
      {{"ZRStapleLocation", "TopLeft"}, {"ZRStapleLocation", "None"}, {"NoSuchOption", "X"}},
      {{"ZRFoldType", "NoSuchChoice"}, {"PageSize", "Custom.300x400"}, {"MediaType", "Thick"}},
      {{"jog", "endofset"}, {"ZRBooklet", "True"}, {"ZRFinisher", "False"}},
  };
  for (const std::vector<NameChoice>& marks : lists) {
    std::string list;
    for (const auto& [name, choice] : marks)
      list.append(name).append("=").append(choice).append(" ");
    PPD one("linked-marks.ppd");
    PPD runs("linked-marks.ppd");
    ASSERT_TRUE(one.ppd && runs.ppd);
    ppdMarkDefaults(one.ppd);
    for (const auto& [name, choice] : marks) ppdMarkOption(one.ppd, name, choice);
    ppdMarkDefaults(runs.ppd);
    MarkInOrder(runs.ppd, marks);
    EXPECT_EQ(State(runs.ppd), State(one.ppd)) << list;
  }
}

}  // namespace

// Input the host program refuses: exit status 2, one line on stderr naming
// what was refused, and nothing saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/HostRun.h"

namespace {

struct RefusalCase {
  const char* what;
  std::vector<std::string> args;  // "{dir}" stands for the test's scratch folder
  const char* message;
};

const char kNotAPropertyList[] = "this is not a property list\n";
const char kArrayPropertyList[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<plist version=\"1.0\"><array><string>Jog</string></array></plist>\n";

const RefusalCase kRefusals[] = {
    {"hidden control",
     {FixturePPD("finishing-no-punchholes.ppd"), "--set", "ZRPunchHoles=2Holes"},
     "--set ZRPunchHoles=2Holes refused: the control is hidden"},
    // The host reports the punch unit missing: the punch pop-up is disabled.
    {"disabled control",
     {"--host-option", "ZRPunchUnit=False", "--set", "ZRPunchSet=Left"},
     "--set ZRPunchSet=Left refused: the control is disabled"},
    // A booklet (Image Layout) forbids corner staples (Finishing).
    {"item disabled by the other panel",
     {"--set", "ZRBooklet=True", "--set", "ZRStapleLocation=TopLeft"},
     "--set ZRStapleLocation=TopLeft refused: the choice is disabled"},
    {"unknown choice", {"--set", "Jog=Sometimes"}, "--set Jog=Sometimes refused"},
    {"unknown key", {"--set", "NoSuchOption=On"}, "no panel has a control NoSuchOption"},
    {"check box choice other than True or False",
     {"--set", "ZRImageShift=On"},
     "a check box takes True or False"},
    {"KEY=CHOICE without choice", {"--set", "Jog"}, "--set \"Jog\": expected KEY=CHOICE"},
    {"unreadable PPD", {"{dir}/missing.ppd"}, "cannot read PPD"},
    {"PPD that libcups rejects", {FixturePPD("jcl-and-junk.ppd")}, "rejected by libcups"},
    {"empty PPD", {FixturePPD("empty.ppd")}, "rejected by libcups"},
    {"settings file that is not a property list",
     {"--settings", "{dir}/garbage.plist"},
     "is not a property list"},
    {"settings file without a dictionary",
     {"--settings", "{dir}/array.plist"},
     "does not hold a dictionary"},
    {"unknown paper", {"--paper", "Postcard"}, "--paper Postcard refused"},
    {"unknown duplex mode", {"--duplex", "both"}, "--duplex"},
    {"printing without a queue", {"--print", "{dir}/garbage.plist"}, "--print requires --queue"},
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const RefusalCase& refusal, std::ostream* out) {
  *out << refusal.what;
}

class HostRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(HostRefusal, ExitsWithTwoAndSavesNothing) {
  const RefusalCase& refusal = GetParam();
  ScratchDir scratch;
  scratch.write("garbage.plist", kNotAPropertyList);
  scratch.write("array.plist", kArrayPropertyList);
  std::vector<std::string> args;
  for (std::string arg : refusal.args) {
    if (size_t at = arg.find("{dir}"); at != std::string::npos)
      arg.replace(at, 5, scratch.file(""));
    args.push_back(arg);
  }
  std::string saved = scratch.file("saved.plist");
  args.insert(args.end(), {"--save", saved});

  HostRun run = RunHost(args);
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_NE(run.err.find(refusal.message), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_TRUE(run.out.empty()) << run.out;
  EXPECT_FALSE(std::filesystem::exists(saved));
}

INSTANTIATE_TEST_SUITE_P(Input, HostRefusal, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<RefusalCase>& info) {
                           std::string name;
                           for (char c : std::string(info.param.what))
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

}  // namespace

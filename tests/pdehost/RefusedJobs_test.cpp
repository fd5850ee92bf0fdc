// A refused --print, --save-defaults or --save-preset sends nothing: the
// queue of the private cupsd holds as many jobs after the run as before,
// and the lpoptions file is as it was. Each test has a queue of its own.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/QueueOfItsOwn.h"

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct RefusedRun {
  const char* what;
  // "{document}" stands for a small PostScript file, "{missing}" for a
  // file that is not there.
  std::vector<std::string> args;
  const char* message;  // what stderr says, in part
  bool readOnlyLpoptions = false;
};

void PrintTo(const RefusedRun& run, std::ostream* out) {
  *out << run.what;
}

// The letters and digits of `text`: a name GoogleTest takes.
std::string Identifier(const std::string& text) {
  std::string name;
  for (char c : text)
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
}

const std::vector<std::string> kStapledThenBooklet = {"--set", "ZRStapleLocation=TopLeft", "--set",
                                                      "ZRBooklet=True"};

std::vector<std::string> Join(std::vector<std::string> first,
                              const std::vector<std::string>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

const RefusedRun kRefusedRuns[] = {
    {"print with a disabled control", Join(kStapledThenBooklet, {"--print", "{document}"}),
     "--set ZRBooklet=True refused: the control is disabled"},
    {"print with an unknown choice",
     {"--set", "Jog=Sometimes", "--print", "{document}"},
     "Jog=Sometimes"},
    {"print of a document that is not there", {"--print", "{missing}"}, "cannot read document"},
    {"print and save defaults with a disabled control",
     Join(kStapledThenBooklet, {"--print", "{document}", "--save-defaults"}),
     "the control is disabled"},
    {"print and save defaults into a read-only lpoptions",
     {"--set", "Jog=EndOfJob", "--print", "{document}", "--save-defaults"},
     "read-only",
     true},
    {"print and save a preset with a disabled control",
     Join(kStapledThenBooklet, {"--print", "{document}", "--save-preset", "booklet"}),
     "the control is disabled"},
    {"print and save a preset named with a slash",
     {"--print", "{document}", "--save-preset", "a/b"},
     "an instance name takes no"},
};

using QueueJobs = QueueOfItsOwn;

// The count the refusals are held to: a run that prints adds a job.
TEST_F(QueueJobs, APrintAddsOneJob) {
  const int jobsBefore = JobCount();
  HostRun run =
      RunHost({"--queue", queue_, "--print", scratch_.write("job.ps", "%!PS\nshowpage\n")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(JobCount(), jobsBefore + 1);
}

class RefusedJobs : public QueueJobs, public testing::WithParamInterface<RefusedRun> {};

TEST_P(RefusedJobs, ReachTheServerWithNoJob) {
  const std::string lpoptions = scratch_.file("home/.cups/lpoptions");
  std::filesystem::create_directories(scratch_.file("home/.cups"));
  std::ofstream(lpoptions) << "Dest " << queue_ << " ZRTonerSave=True\n";
  if (GetParam().readOnlyLpoptions)
    fs::permissions(lpoptions, fs::perms::owner_read | fs::perms::group_read);
  const std::string before = ReadBytes(lpoptions);
  const int jobsBefore = JobCount();

  std::vector<std::string> args = {"--queue", queue_};
  for (const std::string& arg : GetParam().args)
    args.push_back(arg == "{document}"  ? scratch_.write("job.ps", "%!PS\nshowpage\n")
                   : arg == "{missing}" ? scratch_.file("missing.ps")
                                        : arg);
  HostRun run = RunHost(args);
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(JobCount(), jobsBefore);
  EXPECT_EQ(ReadBytes(lpoptions), before);
}

INSTANTIATE_TEST_SUITE_P(Refused, RefusedJobs, testing::ValuesIn(kRefusedRuns),
                         [](const auto& info) { return Identifier(info.param.what); });

}  // namespace

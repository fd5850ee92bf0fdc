// pdehost among the other applications of a CUPS system, on the private
// cupsd: the options saved with lpoptions and the
// server's defaults are where the panels start, the job's options saved as
// defaults or as an instance are what lp prints with, and the lpoptions file
// keeps every other line. Each test has a queue of its own.
#include <gtest/gtest.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <thread>

#include "common/CupsServer.h"
#include "support/HostRun.h"
#include "support/QueueOfItsOwn.h"

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The pop-up item the user sees selected: its title and its choice.
std::string SelectedTitle(const nlohmann::json& popUp) {
  int selected = popUp.value("selected", -1);
  const auto items = popUp.value("items", nlohmann::json::array());
  return selected >= 0 && selected < static_cast<int>(items.size())
             ? items[selected].value("title", "")
             : "";
}

// The rows of a table under the header `columns`, each cut where the
// header's columns start and stripped of the padding: a cell that starts
// elsewhere does not come out whole.
std::vector<std::vector<std::string>> TableRows(const std::string& text,
                                                const std::vector<std::string>& columns) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  std::string header, line;
  std::getline(lines, header);
  std::vector<size_t> starts;
  for (const std::string& column : columns) starts.push_back(header.find(column));
  if (std::find(starts.begin(), starts.end(), std::string::npos) != starts.end() ||
      starts.front() != 0)
    return rows;
  while (std::getline(lines, line)) {
    std::vector<std::string>& row = rows.emplace_back();
    for (size_t i = 0; i < starts.size(); ++i) {
      size_t end = i + 1 < starts.size() ? starts[i + 1] : std::string::npos;
      std::string cell = starts[i] < line.size() ? line.substr(starts[i], end - starts[i]) : "";
      cell.erase(cell.find_last_not_of(' ') + 1);
      row.push_back(cell);
    }
  }
  return rows;
}

class SavedOptions : public QueueOfItsOwn {
 protected:
  void TearDown() override {
    QueueOfItsOwn::TearDown();
    // libcups writes the user's file, root's too: the server root's stays as it was.
    EXPECT_FALSE(fs::exists(scratch_.file("etc/lpoptions")));
  }

  void Lpoptions(const std::string& destination, const std::vector<std::string>& options) {
    std::vector<std::string> words = {"lpoptions", "-p", destination};
    for (const std::string& option : options) words.insert(words.end(), {"-o", option});
    HostRun run = Cups(words);
    ASSERT_EQ(run.status, 0) << run.err;
  }

  // Prints a small document with lp and gives the job's attributes.
  std::map<std::string, std::string> PrintWithLp(const std::string& destination) {
    std::string document = scratch_.write("lp.ps", "%!PS\nshowpage\n");
    HostRun lp = Cups({"lp", "-d", destination, document});
    EXPECT_EQ(lp.status, 0) << lp.err;
    std::string error;
    std::map<std::string, std::string> job = JobAttributes(JobIDFromLp(lp.out), &error);
    EXPECT_FALSE(job.empty()) << lp.out << error;
    return job;
  }

  std::string LpoptionsFile() const { return scratch_.file("home/.cups/lpoptions"); }
};

TEST_F(SavedOptions, PanelsStartFromLpoptionsAndServerDefaults) {
  Lpoptions(queue_,
            {"ZRStapleLocation=TopLeft", "sides=two-sided-long-edge", "media=iso_a4_210x297mm"});
  HostRun admin = Cups({"lpadmin", "-p", queue_, "-o", "Jog-default=EndOfSet"});
  ASSERT_EQ(admin.status, 0) << admin.err;

  HostRun run = RunHost({"--queue", queue_, "--options", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  nlohmann::json state = ParseState(run);
  nlohmann::json staple = FindControl(state, "ZRStapleLocation", "popup");
  nlohmann::json jog = FindControl(state, "Jog", "popup");
  EXPECT_EQ(SelectedChoice(staple), "TopLeft");
  EXPECT_EQ(SelectedTitle(staple), "Top Left");
  EXPECT_EQ(SelectedChoice(jog), "EndOfSet");
  EXPECT_EQ(SelectedTitle(jog), "After Each Set");
  const nlohmann::json& ticket = state["printSettings"]["QLSeries"][queue_];
  EXPECT_EQ(ticket["ZRStapleLocation"], "TopLeft");
  EXPECT_EQ(ticket["Jog"], "EndOfSet");
  // The two-sided setting and the paper are the host's own.
  EXPECT_EQ(state["jobOptions"]["sides"], "two-sided-long-edge");
  EXPECT_EQ(state["jobOptions"]["PageSize"], "A4");
  EXPECT_FALSE(ticket.contains("PageSize"));
}

TEST_F(SavedOptions, ForbiddenSavedChoiceMovesAsAnyHostChange) {
  // The same changes reported by the host, on a queue with nothing saved.
  HostRun reported = RunHost({"--queue", queue_, "--host-option", "ZRFinisher=False",
                              "--host-option", "ZRStapleLocation=TopLeft", "--json"});
  ASSERT_EQ(reported.status, 0) << reported.err;

  // Without the finisher there are no staples.
  Lpoptions(queue_, {"ZRFinisher=False", "ZRStapleLocation=TopLeft"});
  HostRun saved = RunHost({"--queue", queue_, "--json"});
  ASSERT_EQ(saved.status, 0) << saved.err;

  nlohmann::json fromSaved = ParseState(saved), fromHost = ParseState(reported);
  EXPECT_EQ(fromSaved["printSettings"]["QLSeries"][queue_]["ZRStapleLocation"], "None");
  EXPECT_FALSE(FindControl(fromSaved, "ZRStapleLocation", "popup").value("enabled", true));
  EXPECT_EQ(fromSaved["printSettings"], fromHost["printSettings"]);
  EXPECT_EQ(fromSaved["panels"], fromHost["panels"]);
}

// The server's default staples top right, which rules out punching on the
// left: the saved Left is moved by the panels as soon as it is relayed, and
// the dialog says so, although Off, where it lands, is the PPD default.
TEST_F(SavedOptions, SavedChoiceThatThePanelsMoveIsReported) {
  HostRun admin = Cups({"lpadmin", "-p", queue_, "-o", "ZRStapleLocation-default=TopRight"});
  ASSERT_EQ(admin.status, 0) << admin.err;
  Lpoptions(queue_, {"ZRPunchSet=Left"});

  HostRun run = RunHost({"--queue", queue_, "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  nlohmann::json state = ParseState(run);
  ASSERT_EQ(state["moves"].size(), 1u) << state["moves"];
  const nlohmann::json& move = state["moves"][0];
  EXPECT_EQ(move["option"], "ZRPunchSet");
  EXPECT_EQ(move["from"], "Left");
  EXPECT_EQ(move["to"], SelectedChoice(FindControl(state, "ZRPunchSet", "popup")));
  EXPECT_EQ(move["reasons"][0]["option"], "ZRStapleLocation");
  EXPECT_EQ(move["reasons"][0]["choice"], "TopRight");
  EXPECT_EQ(state["mismatches"], nlohmann::json::array());

  HostRun text = RunHost({"--queue", queue_});
  EXPECT_NE(text.out.find("\nPunch: Left Edge -> Off (Left Edge is not available with Staple: "
                          "Top Right)\n"),
            std::string::npos)
      << text.out;
}

TEST_F(SavedOptions, TicketOfTheQueueWinsOverSavedOptions) {
  std::string settings = scratch_.file("settings.plist");
  ASSERT_EQ(RunHost({"--queue", queue_, "--set", "Jog=EndOfJob", "--save", settings}).status, 0);
  Lpoptions(queue_, {"Jog=EndOfSet", "ZRFoldType=HalfFold"});

  HostRun run = RunHost({"--queue", queue_, "--settings", settings, "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  nlohmann::json state = ParseState(run);
  EXPECT_EQ(SelectedChoice(FindControl(state, "Jog", "popup")), "EndOfJob");
  EXPECT_EQ(SelectedChoice(FindControl(state, "ZRFoldType", "popup")), "None");
}

TEST_F(SavedOptions, SavedDefaultsAreWhatLpPrintsWith) {
  // Lines of other destinations, which the save must leave as they are.
  Lpoptions("QLTest", {"number-up=2"});
  Lpoptions(queue_ + "/stapled", {"ZRStapleLocation=TopRight"});
  // and of one that the server does not list now (a printer away for a while).
  std::ofstream(LpoptionsFile(), std::ios::app) << "Dest AwayQueue number-up=4\n";
  std::string before = ReadBytes(LpoptionsFile());

  HostRun run =
      RunHost({"--queue", queue_, "--set", "Jog=EndOfJob", "--set", "OutputBin=FinisherTray1",
               "--duplex", "long-edge", "--save-defaults", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ParseState(run)["saved"]["file"], LpoptionsFile());

  std::string after = ReadBytes(LpoptionsFile());
  for (const std::string& line :
       {std::string("Dest QLTest number-up=2\n"), std::string("Dest AwayQueue number-up=4\n"),
        "Dest " + queue_ + "/stapled ZRStapleLocation=TopRight\n"}) {
    EXPECT_NE(before.find(line), std::string::npos) << before;
    EXPECT_NE(after.find(line), std::string::npos) << after;
  }

  std::map<std::string, std::string> job = PrintWithLp(queue_);
  EXPECT_EQ(job["Jog"], "EndOfJob");
  EXPECT_EQ(job["OutputBin"], "FinisherTray1");
  EXPECT_EQ(job["sides"], "two-sided-long-edge");
  EXPECT_EQ(job["PageSize"], "Letter");

  // The next dialog on the queue starts from them too.
  nlohmann::json state = ParseState(RunHost({"--queue", queue_, "--json"}));
  EXPECT_EQ(SelectedChoice(FindControl(state, "OutputBin", "popup")), "FinisherTray1");
}

// A line saved with lpoptions may name the two-sided mode and the paper by
// their older names: the save replaces them, so that lp is not sent both.
TEST_F(SavedOptions, SavedDefaultsReplaceOlderNames) {
  Lpoptions(queue_, {"Duplex=None", "media=A4", "number-up=2"});

  HostRun run = RunHost(
      {"--queue", queue_, "--set", "Jog=EndOfJob", "--duplex", "long-edge", "--save-defaults"});
  ASSERT_EQ(run.status, 0) << run.err;

  cups_dest_t* dests = nullptr;
  int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  cups_dest_t* dest = cupsGetDest(queue_.c_str(), nullptr, count, dests);
  ASSERT_NE(dest, nullptr);
  std::string line = ReadBytes(LpoptionsFile());
  EXPECT_STREQ(cupsGetOption("sides", dest->num_options, dest->options), "two-sided-long-edge")
      << line;
  EXPECT_STREQ(cupsGetOption("PageSize", dest->num_options, dest->options), "A4") << line;
  EXPECT_STREQ(cupsGetOption("number-up", dest->num_options, dest->options), "2") << line;
  for (const char* older : {"Duplex", "media", "PageRegion"})
    EXPECT_EQ(cupsGetOption(older, dest->num_options, dest->options), nullptr)
        << older << " in " << line;
  cupsFreeDests(count, dests);

  std::map<std::string, std::string> job = PrintWithLp(queue_);
  EXPECT_EQ(job["sides"], "two-sided-long-edge");
  EXPECT_EQ(job["PageSize"], "A4");
  EXPECT_EQ(job["number-up"], "2");
  EXPECT_EQ(job.count("Duplex"), 0u);
  EXPECT_EQ(job.count("media"), 0u);
}

TEST_F(SavedOptions, PresetIsAnInstanceOfItsOwn) {
  Lpoptions(queue_, {"ZRTonerSave=True"});
  std::string before = ReadBytes(LpoptionsFile());

  HostRun save = RunHost({"--queue", queue_, "--duplex", "long-edge", "--set", "ZRBooklet=True",
                          "--set", "ZRFoldType=HalfFold", "--save-preset", "booklet"});
  ASSERT_EQ(save.status, 0) << save.err;

  cups_dest_t* dests = nullptr;
  int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  cups_dest_t* preset = cupsGetDest(queue_.c_str(), "booklet", count, dests);
  ASSERT_NE(preset, nullptr);
  EXPECT_STREQ(cupsGetOption("ZRBooklet", preset->num_options, preset->options), "True");
  EXPECT_STREQ(cupsGetOption("ZRFoldType", preset->num_options, preset->options), "HalfFold");
  cupsFreeDests(count, dests);

  std::map<std::string, std::string> job = PrintWithLp(queue_ + "/booklet");
  // Boolean options come back as IPP booleans.
  EXPECT_EQ(job["ZRBooklet"], "true");
  EXPECT_EQ(job["ZRFoldType"], "HalfFold");
  EXPECT_EQ(job["ZRTonerSave"], "true");

  // The instance is a printer of its own, with its own ticket.
  HostRun open = RunHost({"--queue", queue_ + "/booklet", "--json"});
  ASSERT_EQ(open.status, 0) << open.err;
  nlohmann::json state = ParseState(open);
  EXPECT_EQ(state["printer"], queue_ + "/booklet");
  EXPECT_EQ(state["ppd"], queue_);
  EXPECT_EQ(SelectedChoice(FindControl(state, "ZRBooklet", "popup")), "True");
  EXPECT_EQ(SelectedChoice(FindControl(state, "ZRFoldType", "popup")), "HalfFold");

  // pdehost prints on the queue, with the instance's other options as lp does.
  Lpoptions(queue_ + "/booklet", {"number-up=2"});
  std::string document = scratch_.write("job.ps", "%!PS\nshowpage\n");
  HostRun print = RunHost({"--queue", queue_ + "/booklet", "--print", document, "--json"});
  ASSERT_EQ(print.status, 0) << print.err;
  std::string error;
  std::map<std::string, std::string> printed =
      JobAttributes(ParseState(print).value("jobID", 0), &error);
  EXPECT_NE(printed["job-printer-uri"].find("/printers/" + queue_), std::string::npos) << error;
  EXPECT_EQ(printed["ZRBooklet"], "true");
  EXPECT_EQ(printed["number-up"], "2");

  HostRun remove = RunHost({"--queue", queue_, "--remove-preset", "booklet"});
  ASSERT_EQ(remove.status, 0) << remove.err;
  EXPECT_EQ(ReadBytes(LpoptionsFile()), before);
}

TEST_F(SavedOptions, ListQueuesShowsQueuesAndInstancesInColumns) {
  Lpoptions(queue_ + "/stapled", {"ZRStapleLocation=TopRight"});
  HostRun setDefault = Cups({"lpoptions", "-d", queue_ + "/stapled"});
  ASSERT_EQ(setDefault.status, 0) << setDefault.err;

  HostRun list = RunHost({"--list-queues"});
  ASSERT_EQ(list.status, 0) << list.err;
  std::vector<std::vector<std::string>> rows =
      TableRows(list.out, {"Queue", "Instance", "Default", "Make and model"});
  for (const std::vector<std::string>& row :
       {std::vector<std::string>{queue_, "", "", "QL Series 7200 Finisher"},
        {queue_, "stapled", "yes", "QL Series 7200 Finisher"}})
    EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << list.out;
  EXPECT_EQ(list.out.find(" \n"), std::string::npos) << list.out;

  nlohmann::json listed = ParseState(RunHost({"--list-queues", "--json"}));
  nlohmann::json queue, preset;
  for (const nlohmann::json& entry : listed["destinations"]) {
    if (entry["name"] != queue_) continue;
    (entry["instance"].is_null() ? queue : preset) = entry;
  }
  EXPECT_EQ(queue["default"], false) << listed;
  EXPECT_EQ(preset["instance"], "stapled") << listed;
  EXPECT_EQ(preset["default"], true) << listed;
  EXPECT_EQ(preset["makeAndModel"], "QL Series 7200 Finisher") << listed;
}

// A refusal: exit status 2, a message, and the lpoptions file as it was.
struct SaveRefusal {
  const char* what;
  std::vector<std::string> args;  // "{queue}" stands for the test's queue
  const char* message;
};

const SaveRefusal kSaveRefusals[] = {
    {"unknown destination",
     {"--queue", "NoSuchQueue", "--save-defaults"},
     "has no queue NoSuchQueue"},
    {"unknown instance", {"--queue", "{queue}/nosuch", "--json"}, "has no instance nosuch"},
    {"removing an unknown preset",
     {"--queue", "{queue}", "--remove-preset", "nosuch"},
     "holds no instance"},
    {"preset name with a slash",
     {"--queue", "{queue}", "--save-preset", "a/b"},
     "an instance name takes no"},
    {"preset on a queue without a PPD",
     {"--queue", "QLRaw", "--save-preset", "booklet"},
     "has no PPD"},
    {"instance of a queue without a PPD", {"--queue", "QLRaw/sorted", "--json"}, "has no PPD"},
};

void PrintTo(const SaveRefusal& refusal, std::ostream* out) {
  *out << refusal.what;
}

class SaveRefusals : public SavedOptions, public testing::WithParamInterface<SaveRefusal> {};

TEST_P(SaveRefusals, LeaveTheFileAsItWas) {
  Lpoptions(queue_, {"ZRTonerSave=True"});
  Lpoptions(queue_ + "/stapled", {"ZRStapleLocation=TopRight"});
  // An instance of the server's raw queue, which has no PPD.
  Lpoptions("QLRaw/sorted", {"number-up=2"});
  std::string before = ReadBytes(LpoptionsFile());

  std::vector<std::string> args;
  for (const std::string& arg : GetParam().args)
    args.push_back(arg.find("{queue}") == 0 ? queue_ + arg.substr(7) : arg);
  HostRun run = RunHost(args);
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_EQ(ReadBytes(LpoptionsFile()), before);
}

INSTANTIATE_TEST_SUITE_P(SavedOptions, SaveRefusals, testing::ValuesIn(kSaveRefusals));

// A file that cannot be written is refused before anything is printed,
// whoever runs the test: root may write any file, but not a read-only one.
TEST_F(SavedOptions, UnwritableLpoptionsFileIsRefused) {
  Lpoptions(queue_, {"ZRTonerSave=True"});
  std::string before = ReadBytes(LpoptionsFile());
  fs::permissions(LpoptionsFile(), fs::perms::owner_read | fs::perms::group_read);

  std::string document = scratch_.write("job.ps", "%!PS\nshowpage\n");
  HostRun run = RunHost({"--queue", queue_, "--set", "Jog=EndOfJob", "--print", document,
                         "--save-defaults", "--json"});
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_NE(run.err.find("read-only"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadBytes(LpoptionsFile()), before);
  struct stat info;
  ASSERT_EQ(stat(LpoptionsFile().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0440u);

  // A folder where the file should be.
  fs::permissions(LpoptionsFile(), fs::perms::owner_all);
  fs::remove(LpoptionsFile());
  fs::create_directory(LpoptionsFile());
  HostRun folder = RunHost({"--queue", queue_, "--save-preset", "booklet"});
  EXPECT_EQ(folder.status, 2) << folder.err;
  EXPECT_NE(folder.err.find("it is a folder"), std::string::npos) << folder.err;
  EXPECT_TRUE(fs::is_empty(LpoptionsFile()));
  fs::remove(LpoptionsFile());
}

// A write that fails part way (here at the file size limit) leaves the old
// file whole and says why.
TEST_F(SavedOptions, FailedWriteLeavesTheOldFile) {
  // A line long enough that the PPD copy fits under the file size limit
  // while the saved file does not.
  std::string options;
  for (int i = 0; i < 2000; ++i) options += " option" + std::to_string(i) + "=value";
  fs::create_directories(scratch_.file("home/.cups"));
  std::ofstream(LpoptionsFile()) << "Dest AwayQueue" << options << "\n";
  std::string before = ReadBytes(LpoptionsFile());

  HostRun run = RunHost({"--queue", queue_, "--save-defaults"},
                        HostLimits{.fileSizeBytes = static_cast<long long>(before.size()) + 64});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("cannot write lpoptions file " + LpoptionsFile() +
                         ": File too large; the file is as it was"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(ReadBytes(LpoptionsFile()), before);
  EXPECT_EQ(
      std::distance(fs::directory_iterator(scratch_.file("home/.cups")), fs::directory_iterator()),
      1);
}

// Lines that the save does not change, as the file holds them: comments,
// blank lines, lines libcups does not read, other destinations' lines
// however long, and the Default line of another destination.
std::vector<std::string> UntouchedLines() {
  std::string longLine = "Dest AwayQueue";
  for (int i = 0; i < 20000; ++i) longLine += " option" + std::to_string(i) + "=value";
  return {"# Saved by hand, keep this comment",
          "",
          "Default QLTest/sorted number-up=2",
          "Frobnicate yes",
          "   # an indented comment",
          longLine,
          "Dest QLTest ZRTonerSave=True  # the toner is dear"};
}

std::string FileOf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

bool HoldsLines(const std::string& text, const std::vector<std::string>& lines) {
  std::istringstream in(text);
  std::set<std::string> held;
  for (std::string line; std::getline(in, line);) held.insert(line);
  return std::all_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return held.contains(line); });
}

TEST_F(SavedOptions, SaveKeepsEveryLineItDoesNotChange) {
  std::vector<std::string> untouched = UntouchedLines();
  std::vector<std::string> lines = untouched;
  // The queue's own two lines, which libcups reads as one.
  lines.insert(lines.begin() + 2, "Dest " + queue_ + " number-up=2 Jog=EndOfSet");
  lines.push_back("dest " + queue_ + " print-quality=5");
  fs::create_directories(scratch_.file("home/.cups"));
  std::ofstream(LpoptionsFile()) << FileOf(lines);

  HostRun run = RunHost({"--queue", queue_, "--set", "Jog=EndOfJob", "--save-defaults"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::string after = ReadBytes(LpoptionsFile());
  EXPECT_TRUE(HoldsLines(after, untouched)) << after.substr(0, 2000);
  // The queue's lines became one.
  std::istringstream in(after);
  int queueLines = 0;
  for (std::string line; std::getline(in, line);)
    queueLines +=
        strncasecmp(line.c_str(), ("Dest " + queue_ + " ").c_str(), queue_.size() + 6) == 0;
  EXPECT_EQ(queueLines, 1) << after.substr(0, 2000);

  cups_dest_t* dests = nullptr;
  int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  cups_dest_t* dest = cupsGetDest(queue_.c_str(), nullptr, count, dests);
  ASSERT_NE(dest, nullptr);
  EXPECT_STREQ(cupsGetOption("Jog", dest->num_options, dest->options), "EndOfJob");
  EXPECT_STREQ(cupsGetOption("number-up", dest->num_options, dest->options), "2");
  EXPECT_STREQ(cupsGetOption("print-quality", dest->num_options, dest->options), "5");
  cupsFreeDests(count, dests);
}

// Two dialogs save at once, one the queue's defaults and one a preset, while
// another application reads the file: no save loses a line, and no reader
// sees the file part way.
TEST_F(SavedOptions, ConcurrentSavesKeepEachOthersLines) {
  std::vector<std::string> untouched = UntouchedLines();
  fs::create_directories(scratch_.file("home/.cups"));
  std::ofstream(LpoptionsFile()) << FileOf(untouched);
  constexpr int kRounds = 25;
  const char* jogs[] = {"EndOfJob", "EndOfSet"};
  const char* folds[] = {"HalfFold", "TriFold"};

  std::atomic<int> running = 2;
  std::atomic<int> partialReads = 0, reads = 0;
  std::thread reader([&] {
    while (running > 0) {
      if (!HoldsLines(ReadBytes(LpoptionsFile()), untouched)) ++partialReads;
      ++reads;
    }
  });
  auto saving = [&](std::vector<std::string> args, const char* const* choices,
                    const std::string& option) {
    for (int round = 0; round < kRounds; ++round) {
      std::vector<std::string> words = args;
      words.insert(words.end(), {"--set", option + "=" + choices[round % 2]});
      HostRun run = RunHost(words);
      EXPECT_EQ(run.status, 0) << run.err;
    }
    --running;
  };
  std::thread defaults(saving, std::vector<std::string>{"--queue", queue_, "--save-defaults"}, jogs,
                       "Jog");
  std::thread preset(saving, std::vector<std::string>{"--queue", queue_, "--save-preset", "fold"},
                     folds, "ZRFoldType");
  defaults.join();
  preset.join();
  reader.join();

  EXPECT_EQ(partialReads, 0) << "of " << reads << " reads";
  std::string after = ReadBytes(LpoptionsFile());
  EXPECT_TRUE(HoldsLines(after, untouched)) << after.substr(0, 2000);
  cups_dest_t* dests = nullptr;
  int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  cups_dest_t* queue = cupsGetDest(queue_.c_str(), nullptr, count, dests);
  cups_dest_t* fold = cupsGetDest(queue_.c_str(), "fold", count, dests);
  ASSERT_NE(queue, nullptr);
  ASSERT_NE(fold, nullptr);
  EXPECT_STREQ(cupsGetOption("Jog", queue->num_options, queue->options), jogs[(kRounds - 1) % 2]);
  EXPECT_STREQ(cupsGetOption("ZRFoldType", fold->num_options, fold->options),
               folds[(kRounds - 1) % 2]);
  cupsFreeDests(count, dests);
}

// libcups reads the lpoptions files whenever it lists the destinations: a
// pipe there would make it wait for ever.
TEST_F(SavedOptions, LpoptionsThatIsNoFileIsRefused) {
  fs::create_directories(scratch_.file("home/.cups"));
  ASSERT_EQ(mkfifo(LpoptionsFile().c_str(), 0600), 0);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--queue", queue_, "--json"}, {"--list-queues"}}) {
    HostRun run = RunHost(args);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("cannot read lpoptions file " + LpoptionsFile() +
                           ": it is not a regular file"),
              std::string::npos)
        << run.err;
  }
  fs::remove(LpoptionsFile());

  // A link to nothing is no file to save into either.
  fs::create_symlink("elsewhere", LpoptionsFile());
  HostRun dangling = RunHost({"--queue", queue_, "--save-defaults"});
  EXPECT_EQ(dangling.status, 2) << dangling.err;
  EXPECT_NE(dangling.err.find("cannot write lpoptions file " + LpoptionsFile() +
                              ": it is a symbolic link to " +
                              scratch_.file("home/.cups/elsewhere") + ", which does not exist"),
            std::string::npos)
      << dangling.err;
  EXPECT_FALSE(fs::exists(scratch_.file("home/.cups/elsewhere")));
  fs::remove(LpoptionsFile());
}

// A link that another user made could point the save at any file.
TEST_F(SavedOptions, LinkOfAnotherUserIsNotWrittenThrough) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can hand a file to another user";
  fs::create_directories(scratch_.file("home/.cups"));
  std::string target = scratch_.write("passwd", "root:x:0:0:root:/root:/bin/sh\n");
  fs::create_symlink(target, LpoptionsFile());
  ASSERT_EQ(lchown(LpoptionsFile().c_str(), 65534, 65534), 0);

  HostRun run = RunHost({"--queue", queue_, "--save-defaults"});
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_NE(run.err.find("it is a symbolic link that another user owns"), std::string::npos)
      << run.err;
  EXPECT_EQ(ReadBytes(target), "root:x:0:0:root:/root:/bin/sh\n");
  fs::remove(LpoptionsFile());
}

}  // namespace

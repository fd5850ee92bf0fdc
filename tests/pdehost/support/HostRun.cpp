/*
 * Runs a program to completion with its output captured, and gives tests the means to prepare its
 * files and read its JSON state. RunHost builds the command line and RunProgram spawns it, waits,
 * and returns status and text in a HostRun. ParseState turns that text into JSON, which the lookup
 * functions at the end search. Failed parses and lookups travel as non-object values that those
 * functions accept, so a test can chain them without checking each step.
 */
#include "support/HostRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Output goes to files rather than pipes, so the parent can wait first and read afterwards without
// the child blocking on a full pipe. `words` is taken by value because argv needs writable char
// pointers into strings that outlive the spawn.
HostRun RunProgram(std::vector<std::string> words, const HostLimits& limits) {
  ScratchDir scratch;
  std::string outPath = scratch.file("stdout"), errPath = scratch.file("stderr");

  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  HostRun run;
  pid_t pid = 0;
  // The child inherits the limits at its start; the tests go on without them.
  struct Limit {
    int resource;
    long long bytes;
    rlimit saved{};
  };
  Limit applied[] = {{RLIMIT_FSIZE, limits.fileSizeBytes}, {RLIMIT_AS, limits.memoryBytes}};
  for (Limit& limit : applied) {
    // The old limit is read even when no new one is asked for, since the restoring loop below
    // writes back both entries.
    getrlimit(limit.resource, &limit.saved);
    if (limit.bytes < 0) continue;
    rlimit limited = limit.saved;
    // Only the soft limit changes; lowering the hard one could not be undone without privileges.
    // The file size limit also covers the child's captured stdout and stderr.
    limited.rlim_cur = static_cast<rlim_t>(limit.bytes);
    setrlimit(limit.resource, &limited);
  }
  int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  for (const Limit& limit : applied) setrlimit(limit.resource, &limit.saved);
  if (spawned == 0) {
    int status = 0;
    // A child killed by a signal, like a failed spawn, leaves the status at -1.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = ReadFile(outPath);
  run.err = ReadFile(errPath);
  return run;
}

HostRun RunHost(const std::vector<std::string>& args, const HostLimits& limits) {
  std::vector<std::string> words = {PDEHOST_BINARY};
  // The default folder is added only when no argument is exactly "--plugins", so a test can choose
  // its own.
  if (std::find(args.begin(), args.end(), "--plugins") == args.end())
    words.insert(words.end(), {"--plugins", PDE_PLUGIN_DIR});
  words.insert(words.end(), args.begin(), args.end());
  return RunProgram(std::move(words), limits);
}

bool MakeSocket(const std::string& path) {
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The strict comparison keeps room for the terminating zero that the zeroed address already
  // holds.
  bool bound = path.size() < sizeof(address.sun_path);
  if (bound) {
    path.copy(address.sun_path, path.size());
    bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  }
  // Closing the descriptor leaves the socket's file in place, so a later call with the same path
  // fails in bind.
  close(fd);
  return bound;
}

nlohmann::json ParseState(const HostRun& run) {
  return nlohmann::json::parse(run.out, nullptr, /*allow_exceptions=*/false);
}

// The EXPECT checks record a failure but do not stop the test, so the caller may still receive a
// discarded value.
nlohmann::json RunHostJSON(const std::vector<std::string>& args) {
  HostRun run = RunHost(args);
  EXPECT_EQ(run.status, 0) << run.err;
  nlohmann::json state = ParseState(run);
  EXPECT_FALSE(state.is_discarded()) << run.out;
  return state;
}

std::string SamplePPD() {
  return std::string(PDE_SOURCE_DIR) + "/examples/QLSeries.ppd";
}

std::string FixturePPD(const std::string& name) {
  return std::string(PDE_FIXTURE_DIR) + "/ppd/" + name;
}

// The process ID and a random number keep tests running in parallel, and several folders within
// one test, apart.
ScratchDir::ScratchDir() {
  std::random_device random;
  path_ = fs::temp_directory_path() /
          ("pdehost-test-" + std::to_string(getpid()) + "-" + std::to_string(random()));
  fs::create_directories(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code error;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, error);
}

std::string ScratchDir::write(const std::string& name, const std::string& text) const {
  // The temporary stream closes at the end of this statement, so the text is written out before
  // the path is returned.
  std::ofstream(path_ / name, std::ios::binary) << text;
  return file(name);
}

nlohmann::json FindControl(const nlohmann::json& state, const std::string& identifier,
                           const std::string& type) {
  // value() throws on anything but an object, so null and discarded states are turned away first.
  if (!state.is_object()) return nullptr;
  for (const auto& panel : state.value("panels", nlohmann::json::array()))
    for (const auto& control : panel.value("controls", nlohmann::json::array()))
      if (control.value("identifier", "") == identifier && control.value("type", "") == type)
        return control;
  return nullptr;
}

std::string SelectedChoice(const nlohmann::json& popUp) {
  if (!popUp.is_object()) return "";
  int selected = popUp.value("selected", -1);
  const auto items = popUp.value("items", nlohmann::json::array());
  // A missing "selected" counts as -1, and with three items only 0 to 2 pass.
  if (selected < 0 || selected >= static_cast<int>(items.size())) return "";
  return items[selected].value("choice", "");
}

bool ItemEnabled(const nlohmann::json& popUp, const std::string& choice) {
  if (!popUp.is_object()) return false;
  // The first item with a matching choice decides; one without an "enabled" entry counts as
  // disabled, as does an unknown choice.
  for (const auto& item : popUp.value("items", nlohmann::json::array()))
    if (item.value("choice", "") == choice) return item.value("enabled", false);
  return false;
}

// Running the real pdehost binary from the tests, with the real plug-ins.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

struct HostRun {
  int status = -1;  // exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Limits the program runs under.
struct HostLimits {
  long long fileSizeBytes = -1;  // RLIMIT_FSIZE; -1: as the tests run
  long long memoryBytes = -1;    // RLIMIT_AS; -1: as the tests run
};

// Runs the program `words[0]` (a path, or a name that PATH finds) with the
// arguments that follow it and no standard input, in the test's environment.
HostRun RunProgram(std::vector<std::string> words, const HostLimits& limits = {});

// Runs pdehost with `args` and no standard input, on the build's plug-in
// folder unless `args` name another.
HostRun RunHost(const std::vector<std::string>& args, const HostLimits& limits = {});

// The JSON state of a run's output; a discarded value when it is not JSON.
nlohmann::json ParseState(const HostRun& run);
// Runs pdehost with `args` and parses its output, failing the test when it
// does not succeed or prints no JSON.
nlohmann::json RunHostJSON(const std::vector<std::string>& args);

std::string SamplePPD();
std::string FixturePPD(const std::string& name);

// A fresh folder for one test's files, removed with the object.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::string file(const std::string& name) const { return (path_ / name).string(); }
  // Writes `text` into the folder's file `name` and gives its path.
  std::string write(const std::string& name, const std::string& text) const;

 private:
  std::filesystem::path path_;
};

// Binds a socket at `path` that nobody listens on: a file that is no
// regular file, like a device, without touching one. False when it fails.
bool MakeSocket(const std::string& path);

// The control of a panel in a state, found by identifier and type; null
// JSON when there is none.
nlohmann::json FindControl(const nlohmann::json& state, const std::string& identifier,
                           const std::string& type);
// The choice keyword of a pop-up's selected item ("" when none).
std::string SelectedChoice(const nlohmann::json& popUp);
// Whether the pop-up's item with the choice keyword is enabled.
bool ItemEnabled(const nlohmann::json& popUp, const std::string& choice);

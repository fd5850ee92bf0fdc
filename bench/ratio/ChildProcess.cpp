/*
 * Runs this program again as a child process and collects the figures it prints. RunChild passes
 * the kind in an environment variable and the PPD and marks as arguments; in the child,
 * RunRatioChild looks that kind up in kChildren and turns the result into an exit status. The
 * parent reads the pipe to its end, waits for the child, and parses the lines only after exit
 * status 0.
 */
#include "bench/ratio/ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "bench/ratio/ChildKinds.h"

extern char** environ;

namespace {

constexpr char kChildVariable[] = "PDE_RATIO_CHILD";

using ChildRun = bool (*)(const RatioOptions&);

const std::pair<const char*, ChildRun> kChildren[] = {
    {kColdCreateChild, TimeFirstCreation},
    {kColdOpenChild, TimeFirstPPDOpen},
    {kDialogHeapChild, CountDialogHeap},
    {kLibcupsHeapChild, CountLibcupsHeap},
};

// The child's command line: the PPD and the marks, nothing else.
std::vector<std::string> ChildArguments(const RatioOptions& options) {
  std::vector<std::string> arguments = {"pde_ratio", options.ppdPath};
  for (const auto& [keyword, choice] : options.marks) {
    arguments.push_back("--mark");
    arguments.push_back(keyword + "=" + choice);
  }
  return arguments;
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  // A read interrupted by a signal is retried; another error ends the loop with the text read so
  // far.
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) != 0;) {
    if (got < 0) {
      if (errno == EINTR) continue;
      break;
    }
    text.append(buffer, size_t(got));
  }
  return text;
}

}  // namespace

const char* RatioChildKind() {
  const char* kind = std::getenv(kChildVariable);
  return kind ? kind : "";
}

int RunRatioChild(const RatioOptions& options) {
  for (const auto& [kind, run] : kChildren)
    if (std::strcmp(kind, RatioChildKind()) == 0) return run(options) ? 0 : 1;
  std::fprintf(stderr, "pde_ratio: no child kind %s\n", RatioChildKind());
  return 2;
}

bool RunChild(const std::string& kind, const RatioOptions& options, ChildFigures* figures) {
  std::vector<std::string> arguments = ChildArguments(options);
  std::vector<char*> argv;
  // These pointers lead into the strings of `arguments`, which must stay unchanged until the
  // spawn.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::string variable = std::string(kChildVariable) + "=" + kind;
  std::vector<char*> envp;
  // An inherited kind is dropped, so the child finds only the one appended below.
  for (char** entry = environ; *entry; ++entry)
    if (std::strncmp(*entry, kChildVariable, sizeof kChildVariable - 1) != 0)
      envp.push_back(*entry);
  envp.push_back(variable.data());
  envp.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent must close its write end before reading, or the pipe would never report end of
  // file.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    std::fprintf(stderr, "pde_ratio: cannot start a child: %s\n", std::strerror(spawned));
    return false;
  }
  // Read before waiting: a child that fills the pipe blocks until someone reads, and would never
  // exit.
  const std::string printed = ReadAll(out[0]);
  close(out[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "pde_ratio: the %s child failed\n", kind.c_str());
    return false;
  }
  std::istringstream lines(printed);
  std::string name;
  double value = 0;
  while (lines >> name >> value) (*figures)[name] = value;
  return true;
}

void PrintChildFigure(const char* name, double value) {
  // Seventeen significant digits bring a double back unchanged when the parent parses it.
  std::printf("%s %.17g\n", name, value);
}

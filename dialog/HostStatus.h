// The outcome of a step of the host program and the exit status it maps to.
#pragma once

#include <string>
#include <utility>

enum class HostExit : int {
  kSuccess = 0,
  kFailure = 1,  // the system failed: a server, a file that cannot be written
  kRefused = 2,  // the user's input was refused
};

struct HostStatus {
  HostExit exit = HostExit::kSuccess;
  std::string message;  // one line for stderr, naming what went wrong

  bool ok() const { return exit == HostExit::kSuccess; }

  static HostStatus Success() { return {}; }
  static HostStatus Refused(std::string message) {
    return {HostExit::kRefused, std::move(message)};
  }
  static HostStatus Failed(std::string message) { return {HostExit::kFailure, std::move(message)}; }
};

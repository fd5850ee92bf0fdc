// The outcome of a step of the host program and the exit status it maps to.
#pragma once

#include <string>
#include <utility>

enum class DialogExit : int {
  kSuccess = 0,
  kFailure = 1,  // the system failed: a server, a file that cannot be written
  kRefused = 2,  // the user's input was refused
};

struct DialogStatus {
  DialogExit exit = DialogExit::kSuccess;
  std::string message;  // one line for stderr, naming what went wrong

  bool ok() const { return exit == DialogExit::kSuccess; }

  static DialogStatus Success() { return {}; }
  static DialogStatus Refused(std::string message) {
    return {DialogExit::kRefused, std::move(message)};
  }
  static DialogStatus Failed(std::string message) {
    return {DialogExit::kFailure, std::move(message)};
  }
};

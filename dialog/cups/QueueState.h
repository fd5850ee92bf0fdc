// A queue's state as its server reports it now: whether it is idle,
// printing or stopped, whether it takes jobs, and the server's words on why
// (printer-state-message, printer-state-reasons), so that a dialog says
// before printing that a job would wait or be refused.
#pragma once

#include <string>
#include <vector>

#include "dialog/opening/DialogStatus.h"

enum class QueueActivity { kIdle, kPrinting, kStopped };

struct QueueState {
  QueueActivity activity = QueueActivity::kIdle;
  bool acceptingJobs = true;
  std::string message;               // printer-state-message; often empty
  std::vector<std::string> reasons;  // printer-state-reasons keywords, "none" left out

  // A job sent now would wait (a stopped queue) or be refused (a queue
  // that rejects jobs).
  bool holdsJobs() const { return activity == QueueActivity::kStopped || !acceptingJobs; }
};

// Asks the server for the state of the queue `name` (an instance's queue:
// instances share it). An unknown queue is refused; a server that cannot be
// reached is a failure.
DialogStatus GetQueueState(const std::string& name, QueueState* out);

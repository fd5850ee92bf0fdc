// Timed figures, measured interleaved: each round times every figure once,
// in an order rotated from round to round, so that a drift of the machine
// (frequency, other load) falls on all of them alike; the figure is the
// median of its rounds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bench/ratio/RatioOptions.h"

struct Figure {
  Figure(std::string figureName, std::function<void()> operation)
      : name(std::move(figureName)), run(std::move(operation)) {}

  std::string name;  // as printed, and as --figure names it
  std::function<void()> run;
  int callsPerSample = 1;
  std::vector<double> seconds;  // per call, one entry per round

  double median() const;
};

// Times the figures that `options` names; `afterSample` runs untimed after
// each sample (to release what a sample made). Prints the median of each
// timed figure in microseconds.
void TimeInterleaved(std::vector<Figure>& figures, const RatioOptions& options,
                     const std::function<void()>& afterSample = {});

// The median of `values` (0 when empty).
double Median(std::vector<double> values);

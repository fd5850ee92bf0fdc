#include "bench/ratio/Figures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double TimeCalls(Figure& figure, int calls) {
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < calls; ++i) figure.run();
  return std::chrono::duration<double>(Clock::now() - start).count() / calls;
}

// Repeats short operations within a sample, so that the clock's resolution
// does not matter for them.
void Calibrate(Figure& figure, double sampleSeconds) {
  // The first call warms caches and lazily built tables; one that alone
  // takes a sample's time needs no second.
  double once = TimeCalls(figure, 1);
  if (once < sampleSeconds) once = TimeCalls(figure, 1);
  figure.callsPerSample = std::max(1, int(sampleSeconds / std::max(once, 1e-9)));
}

}  // namespace

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Figure::median() const {
  return Median(seconds);
}

void TimeInterleaved(std::vector<Figure>& figures, const RatioOptions& options,
                     const std::function<void()>& afterSample) {
  const auto release = [&] {
    if (afterSample) afterSample();
  };
  for (Figure& figure : figures) {
    if (!options.timesFigure(figure.name)) continue;
    Calibrate(figure, options.sampleSeconds);
    release();
  }
  const size_t count = figures.size();
  for (int round = 0; round < options.repetitions; ++round) {
    for (size_t step = 0; step < count; ++step) {
      Figure& figure = figures[(size_t(round) + step) % count];
      if (!options.timesFigure(figure.name)) continue;
      figure.seconds.push_back(TimeCalls(figure, figure.callsPerSample));
      release();
    }
  }
  for (const Figure& figure : figures)
    if (options.timesFigure(figure.name))
      std::printf("%s: %.2f us\n", figure.name.c_str(), figure.median() * 1e6);
}

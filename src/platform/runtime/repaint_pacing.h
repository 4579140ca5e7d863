// When to do something costly again, such as a repaint during a long action: no more often
// than a base interval, and the wait is counted from the end of the last time, at least
// `waitPerCost` times as long as that took. With a factor of 9 the work never takes more than
// a tenth of the time, however slow the machine or large the plot.
#pragma once

#include <algorithm>
#include <chrono>

class mclRepaintPacing {
 public:
  using Clock = std::chrono::steady_clock;

  explicit mclRepaintPacing(Clock::duration base, int waitPerCost = 9)
      : base_(base), waitPerCost_(waitPerCost) {}

  void setBase(Clock::duration base) { base_ = base; }
  // Starting now: the first time is one base interval away.
  void restart(Clock::time_point now) { next_ = now + base_; }
  bool due(Clock::time_point now) const { return now >= next_; }
  // It ran from `start` to `end`.
  void painted(Clock::time_point start, Clock::time_point end) {
    next_ = end + std::max(base_, waitPerCost_ * (end - start));
  }

 private:
  Clock::duration base_;
  int waitPerCost_;
  Clock::time_point next_{};
};

// When to repaint during a long action. Repaints come no more often than a base interval, and
// the wait is counted from the end of the last repaint, at least nine times as long as that
// repaint took: repainting never takes more than a tenth of the action's time, however slow
// the machine or large the plot.
#pragma once

#include <algorithm>
#include <chrono>

class mclRepaintPacing {
 public:
  using Clock = std::chrono::steady_clock;

  explicit mclRepaintPacing(Clock::duration base = std::chrono::milliseconds(200))
      : base_(base) {}

  void setBase(Clock::duration base) { base_ = base; }
  // The action starts now: the first repaint is one base interval away.
  void restart(Clock::time_point now) { next_ = now + base_; }
  bool due(Clock::time_point now) const { return now >= next_; }
  // A repaint ran from `start` to `end`.
  void painted(Clock::time_point start, Clock::time_point end) {
    next_ = end + std::max(base_, kWaitPerRepaintTime * (end - start));
  }

 private:
  static constexpr int kWaitPerRepaintTime = 9;
  Clock::duration base_;
  Clock::time_point next_{};
};

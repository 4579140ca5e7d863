// What the two walk generators share: their start, their branch-free step, and their
// comparisons, reduced to one number each so that the loops test a plain
// double per step while giving the same answer as the platform's one-truth-value comparisons
// (true only when non-empty and true for every element; false against NaN or empty).
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

#include "platform/graphics/whole_numbers.h"
#include "platform/runtime/runtime.h"

// r < p for a draw r in (0, 1) holds exactly when r < upThreshold(p).
double upThreshold(const mxArray& p);
// y > bound holds exactly when y > aboveThreshold(bound).
double aboveThreshold(const mxArray& bound);
// y < bound holds exactly when y < belowThreshold(bound).
double belowThreshold(const mxArray& bound);

// The start every walk shares: y(n) = 0 sizes the whole walk at once (a bad n fails here),
// y(1) = 0 is its first position. Returns how many positions the loop fills, as `for k = 2:n`
// runs them (none for an empty n).
std::size_t startWalk(mxArray* y, const mclInput& n, const mxArray& zero);
// Notes on a finished walk the smallest and largest of its positions (the start, 0, among
// them), so that its maximum and its plot need no pass over it.
void noteWalkRange(mxArray& y, std::int64_t lowest, std::int64_t highest);

// +1 for a step up, -1 for a step down, without a branch: the draws are random, so a branch
// would be mispredicted half the time.
// The hint tells the compiler the outcome is a coin toss, so it keeps the step branch-free.
inline std::int64_t stepFor(bool up) {
  return 2 * static_cast<std::int64_t>(__builtin_expect_with_probability(up, true, 0.5)) - 1;
}

// Positions of a walk handed to its line's numbers a batch at a time: the step loop writes
// plain 32-bit integers into a small local batch, which keeps its state in registers.
class WholeWalkWriter {
 public:
  explicit WholeWalkWriter(graphics::WholeNumbers& out) : out_(out) {}
  void push(std::int64_t position) {
    batch_[used_++] = static_cast<std::int32_t>(position);
    if (used_ == kBatch) flush();
  }
  void flush() {
    out_.append({batch_, used_});
    used_ = 0;
  }

 private:
  static constexpr std::size_t kBatch = 1024;
  graphics::WholeNumbers& out_;
  std::int32_t batch_[kBatch];
  std::size_t used_ = 0;
};

// A threshold computed on the first read of an input, so that a missing input is reported at
// the step that first needs it and not before.
class LazyThreshold {
 public:
  using Reduce = double (*)(const mxArray&);
  LazyThreshold(const mclInput& input, const char* name, Reduce reduce)
      : input_(input), name_(name), reduce_(reduce) {}
  double get() {
    if (!ready_) {
      value_ = reduce_(mclReadInput(input_, name_));
      ready_ = true;
    }
    return value_;
  }

 private:
  const mclInput& input_;
  const char* name_;
  Reduce reduce_;
  bool ready_ = false;
  double value_ = 0;
};

// The comparisons of the walk loops, reduced to one number each so that the loops test a plain
// double per step while giving the same answer as the platform's one-truth-value comparisons
// (true only when non-empty and true for every element; false against NaN or empty).
#pragma once

#include <limits>

#include "platform/runtime/runtime.h"

// r < p for a draw r in (0, 1) holds exactly when r < upThreshold(p).
double upThreshold(const mxArray& p);
// y > bound holds exactly when y > aboveThreshold(bound).
double aboveThreshold(const mxArray& bound);
// y < bound holds exactly when y < belowThreshold(bound).
double belowThreshold(const mxArray& bound);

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

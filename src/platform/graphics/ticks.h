// Tick choice, automatic axis limits and the data-to-pixel map: plain functions of numbers.
//
// Tick steps are 1, 2 or 5 times a power of ten, the smallest such step that splits the range
// into at most kMaxTickIntervals intervals once its ends are rounded outward to whole steps
// (so an axis shows about 5 to 9 ticks).
#pragma once

#include <limits>
#include <vector>

namespace graphics {

inline constexpr int kMaxTickIntervals = 8;

// The smallest and largest finite values seen; NaN and infinities are ignored.
struct Extent {
  double lo = std::numeric_limits<double>::infinity();
  double hi = -std::numeric_limits<double>::infinity();

  bool empty() const { return lo > hi; }
  void include(double value);
  void include(const Extent& other);
};

struct Limits {
  double lo = 0, hi = 1;
  friend bool operator==(const Limits&, const Limits&) = default;
};

// The tick step for [lo, hi] (lo < hi, both finite); 0 when no sensible step exists.
double tickStep(double lo, double hi);

// Limits that fit the data with ends rounded outward to whole tick steps. No data gives [0 1];
// a single value v gives [v-1 v+1] (or +-0.1% of v when 1 is lost in its precision).
Limits autoLimits(const Extent& data);

// The ticks inside [lo, hi]: the multiples of tickStep(lo, hi). Empty for lo >= hi.
std::vector<double> ticksWithin(const Limits& limits);

// Maps data values linearly so that lo lands on pixelLo and hi on pixelHi (pixelHi may be
// smaller than pixelLo, for a y axis drawn downwards).
struct LinearMap {
  double scale = 1, offset = 0;
  double operator()(double value) const { return offset + scale * value; }
};
LinearMap dataToPixel(const Limits& limits, double pixelLo, double pixelHi);

}  // namespace graphics

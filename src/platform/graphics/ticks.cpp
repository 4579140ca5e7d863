#include "platform/graphics/ticks.h"

#include <cmath>

namespace graphics {
namespace {

// Slack for quotients such as 0.3 / 0.1 that land a hair off a whole number.
constexpr double kWholeSlack = 1e-9;
// More ticks than this means the limits are beyond what a step can describe.
constexpr double kMaxTicks = 1000;

// A step of mantissa x 10^exponent. Values are computed as whole multiples of the mantissa
// scaled by an exact power of ten, so 3 x 0.1 gives 0.3 and not 0.30000000000000004.
struct Step {
  double mantissa = 1;
  int exponent = 0;

  double at(double k) const {
    const double whole = k * mantissa + 0.0;  // + 0.0 turns -0 into 0
    return exponent >= 0 ? whole * std::pow(10.0, exponent) : whole / std::pow(10.0, -exponent);
  }
  double value() const { return at(1); }
};

double outwardIntervals(double lo, double hi, const Step& step) {
  const double s = step.value();
  return std::ceil(hi / s - kWholeSlack) - std::floor(lo / s + kWholeSlack);
}

// The smallest 1-2-5 step giving at most kMaxTickIntervals outward-rounded intervals.
bool chooseStep(double lo, double hi, Step& chosen) {
  const double range = hi - lo;
  if (!(range > 0) || !std::isfinite(range)) return false;
  // log10 of the range itself stays finite even for the smallest subnormal range, where the
  // quotient range / kMaxTickIntervals would round to 0 and its logarithm to -inf.
  int exponent =
      static_cast<int>(std::floor(std::log10(range) - std::log10(double(kMaxTickIntervals))));
  for (int tries = 0; tries < 12; ++tries, ++exponent) {
    for (double mantissa : {1.0, 2.0, 5.0}) {
      const Step step{mantissa, exponent};
      if (!(step.value() > 0) || !std::isfinite(step.value())) continue;
      if (outwardIntervals(lo, hi, step) <= kMaxTickIntervals) {
        chosen = step;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

void Extent::include(double value) {
  if (!std::isfinite(value)) return;
  if (value < lo) lo = value;
  if (value > hi) hi = value;
}

void Extent::include(const Extent& other) {
  if (other.empty()) return;
  include(other.lo);
  include(other.hi);
}

double tickStep(double lo, double hi) {
  Step step;
  return chooseStep(lo, hi, step) ? step.value() : 0.0;
}

Limits autoLimits(const Extent& data) {
  if (data.empty()) return {0, 1};
  if (data.lo == data.hi) {
    const double v = data.lo;
    const double margin = (v - 1 == v || v + 1 == v) ? std::abs(v) * 1e-3 : 1.0;
    return {v - margin, v + margin};
  }
  Step step;
  if (!chooseStep(data.lo, data.hi, step)) return {data.lo, data.hi};
  const double s = step.value();
  Limits limits{step.at(std::floor(data.lo / s + kWholeSlack)),
                step.at(std::ceil(data.hi / s - kWholeSlack))};
  // Rounding outward next to the largest double can overflow; keep the data end then.
  if (!std::isfinite(limits.lo)) limits.lo = data.lo;
  if (!std::isfinite(limits.hi)) limits.hi = data.hi;
  return limits;
}

std::vector<double> ticksWithin(const Limits& limits) {
  Step step;
  if (!chooseStep(limits.lo, limits.hi, step)) return {};
  const double s = step.value();
  const double first = std::ceil(limits.lo / s - kWholeSlack);
  const double last = std::floor(limits.hi / s + kWholeSlack);
  if (!(last - first < kMaxTicks)) return {};
  std::vector<double> ticks;
  for (double k = first; k <= last; ++k) ticks.push_back(step.at(k));
  return ticks;
}

LinearMap dataToPixel(const Limits& limits, double pixelLo, double pixelHi) {
  const double span = limits.hi - limits.lo;
  if (!(span != 0) || !std::isfinite(span)) return {0, (pixelLo + pixelHi) / 2};
  const double scale = (pixelHi - pixelLo) / span;
  return {scale, pixelLo - scale * limits.lo};
}

}  // namespace graphics

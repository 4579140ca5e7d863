#include "theory/binomial.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace theory {
namespace {

constexpr long double kMinusInfinity = -std::numeric_limits<long double>::infinity();
// A term this far below the running sum changes no digit of a double.
constexpr long double kNegligible = 1e-24L;

long double logChoose(std::int64_t n, std::int64_t k) {
  return std::lgammal(static_cast<long double>(n) + 1) -
         std::lgammal(static_cast<long double>(k) + 1) -
         std::lgammal(static_cast<long double>(n - k) + 1);
}

// The most likely value of Binomial(n, p).
std::int64_t modeOf(std::int64_t n, double p) {
  const double mode = std::floor((static_cast<double>(n) + 1) * p);
  return std::clamp(static_cast<std::int64_t>(mode), std::int64_t{0}, n);
}

}  // namespace

long double logBinomialPmf(std::int64_t n, std::int64_t u, long double logp, long double logq) {
  if (u < 0 || u > n) return kMinusInfinity;
  return logChoose(n, u) + static_cast<long double>(u) * logp +
         static_cast<long double>(n - u) * logq;
}

double upperTailTerms(std::int64_t n, double p) {
  return 10 * std::sqrt(static_cast<double>(n) * p * (1 - p)) + 20;
}

long double logUpperTail(std::int64_t n, double p, std::int64_t u0) {
  if (u0 <= 0) return 0;
  if (u0 > n) return kMinusInfinity;
  const long double lp = std::log(static_cast<long double>(p));
  const long double lq = std::log1p(-static_cast<long double>(p));
  const long double odds = static_cast<long double>(p) / (1 - static_cast<long double>(p));
  if (u0 > modeOf(n, p)) {
    // Past the mode every term is smaller than the one before: sum upward from u0.
    long double term = 1, sum = 0;
    for (std::int64_t u = u0; u <= n; ++u) {
      sum += term;
      term *= static_cast<long double>(n - u) / static_cast<long double>(u + 1) * odds;
      if (term < kNegligible * sum) break;
    }
    return logBinomialPmf(n, u0, lp, lq) + std::log(sum);
  }
  // At or before the mode the tail holds about half the mass or more: one minus the lower
  // tail, which is summed downward from u0 - 1 where its terms shrink.
  long double term = 1, sum = 0;
  for (std::int64_t u = u0 - 1; u >= 0; --u) {
    sum += term;
    term *= static_cast<long double>(u) / static_cast<long double>(n - u + 1) / odds;
    if (term < kNegligible * sum) break;
  }
  const long double lower = std::exp(logBinomialPmf(n, u0 - 1, lp, lq) + std::log(sum));
  return std::log1p(-std::min(lower, 1.0L));
}

CountRange countRange(std::int64_t walks, double chance) {
  CountRange range;
  if (walks <= 0) return range;
  const double n = static_cast<double>(walks);
  range.expected = n * chance;
  if (!(chance > 0)) return range;
  if (chance >= 1) {
    range.low = range.high = walks;
    return range;
  }
  // Relative probabilities from the mode outward; beyond twelve standard deviations a count's
  // chance is below 1e-30 and cannot move a 2.5 % quantile.
  const long double odds = static_cast<long double>(chance) / (1 - static_cast<long double>(chance));
  const std::int64_t mode = modeOf(walks, chance);
  constexpr long double kFar = 1e-35L;
  long double total = 1, term = 1;
  std::int64_t first = mode;
  long double firstTerm = 1;
  for (std::int64_t k = mode; k > 0;) {
    term *= static_cast<long double>(k) / static_cast<long double>(walks - k + 1) / odds;
    --k;
    if (term < kFar) break;
    total += term;
    first = k;
    firstTerm = term;
  }
  term = 1;
  for (std::int64_t k = mode; k < walks; ++k) {
    term *= static_cast<long double>(walks - k) / static_cast<long double>(k + 1) * odds;
    if (term < kFar) break;
    total += term;
  }
  // The cumulative chance from the first count that matters, upward.
  bool lowFound = false;
  long double cumulative = 0;
  term = firstTerm;
  for (std::int64_t k = first; k <= walks; ++k) {
    cumulative += term / total;
    if (!lowFound && cumulative >= 0.025L) {
      range.low = k;
      lowFound = true;
    }
    if (cumulative >= 0.975L || k == walks) {
      range.high = k;
      break;
    }
    term *= static_cast<long double>(walks - k) / static_cast<long double>(k + 1) * odds;
  }
  if (!lowFound) range.low = range.high;
  return range;
}

}  // namespace theory

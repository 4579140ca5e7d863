// Binomial tails and count ranges against the law summed term by term.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "theory/binomial.h"

namespace theory {
namespace {

// P(U = u) for every u, each from its own binomial coefficient.
std::vector<long double> lawOf(std::int64_t n, double p) {
  std::vector<long double> pmf(static_cast<std::size_t>(n + 1));
  for (std::int64_t u = 0; u <= n; ++u)
    pmf[static_cast<std::size_t>(u)] =
        std::exp(std::lgammal(n + 1.0L) - std::lgammal(u + 1.0L) - std::lgammal(n - u + 1.0L) +
                 u * std::log(static_cast<long double>(p)) +
                 (n - u) * std::log1p(-static_cast<long double>(p)));
  return pmf;
}

// Each case sums the law from u0 up to n and compares it with exp(logUpperTail), so
// logUpperTail(n, p, u0) must be the log of P(U ≥ u0); u0 runs from −1 to n + 1 to cover both
// empty and whole tails.
TEST(BinomialTail, MatchesTheLawSummedTermByTerm) {
  for (std::int64_t n : {1, 2, 7, 30, 61, 200})
    for (double p : {0.5, 0.1, 0.9, 26.0 / 42, 1e-3, 0.999})
      for (std::int64_t u0 = -1; u0 <= n + 1; ++u0) {
        const auto pmf = lawOf(n, p);
        long double tail = 0;
        // A u0 of −1 starts the sum at 0 and gives the whole law, while u0 = n + 1 adds nothing
        // and leaves the tail at 0.
        for (std::int64_t u = std::max<std::int64_t>(u0, 0); u <= n; ++u) tail += pmf[u];
        const double got = static_cast<double>(std::exp(logUpperTail(n, p, u0)));
        EXPECT_NEAR(got, static_cast<double>(tail), 1e-13) << n << " " << p << " " << u0;
        // Below about 1e-300 the absolute check at 1e-13 already passes for any tiny value, so the
        // log is compared only where the tail can still be formed.
        if (tail > 1e-300L) {  // far tails keep their relative accuracy
          EXPECT_NEAR(static_cast<double>(logUpperTail(n, p, u0)),
                      static_cast<double>(std::log(tail)), 1e-9);
        }
      }
}

TEST(BinomialTail, TailsBelowTheSmallestDoubleKeepTheirExponent) {
  // The upper tail at u0 = n is the single term p^n, whose log is n·log p; 0.3^100000 lies far
  // below any double, so only a result kept in log space can match.
  EXPECT_NEAR(static_cast<double>(logUpperTail(1000, 0.5, 1000)), 1000 * std::log(0.5), 1e-9);
  EXPECT_NEAR(static_cast<double>(logUpperTail(100000, 0.3, 100000)), 100000 * std::log(0.3), 1e-6);
  // Past n the tail is empty and its log is −infinity, and from 0 it is the whole law with log 0.
  EXPECT_EQ(logUpperTail(10, 0.5, 11), -std::numeric_limits<long double>::infinity());
  EXPECT_EQ(logUpperTail(10, 0.5, 0), 0);
}

TEST(CountRange, QuantilesOfTheLaw) {
  for (std::int64_t n : {1, 2, 3, 5, 25, 100, 1000, 5000})
    for (double p : {0.5, 0.11892, 0.01, 0.99, 1e-5, 0.666, 0.025, 0.975}) {
      const auto pmf = lawOf(n, p);
      long double cumulative = 0;
      std::int64_t low = -1, high = -1;
      // low is the first count where the running sum reaches 2.5 %, and high is the first where it
      // reaches 97.5 %.
      for (std::int64_t k = 0; k <= n; ++k) {
        cumulative += pmf[k];
        if (low < 0 && cumulative >= 0.025L) low = k;
        if (high < 0 && cumulative >= 0.975L) high = k;
      }
      // Rounding can leave the running sum just under 0.975 even at k = n, so high then falls back
      // to n.
      if (high < 0) high = n;
      const CountRange range = countRange(n, p);
      EXPECT_EQ(range.low, low) << n << " " << p;
      EXPECT_EQ(range.high, high) << n << " " << p;
      EXPECT_DOUBLE_EQ(range.expected, n * p);
      // The range holds at least 95 % of runs.
      long double inside = 0;
      for (std::int64_t k = range.low; k <= range.high; ++k) inside += pmf[k];
      EXPECT_GE(inside, 0.95L - 1e-12L);
    }
}

TEST(CountRange, EdgeCases) {
  // With no walks the only count is 0; with p = 0 no walk succeeds and the range is 0 to 0, and
  // with p = 1 every walk succeeds and it is 25 to 25.
  EXPECT_EQ(countRange(0, 0.5).high, 0);
  EXPECT_EQ(countRange(0, 0.5).expected, 0);
  const CountRange never = countRange(25, 0);
  EXPECT_EQ(never.low, 0);
  EXPECT_EQ(never.high, 0);
  const CountRange always = countRange(25, 1);
  EXPECT_EQ(always.low, 25);
  EXPECT_EQ(always.high, 25);
  EXPECT_EQ(always.expected, 25);
  // 25 walks at 11.89 % each: 0 to 6 holds 97.7 % of runs.
  const CountRange example = countRange(25, 0.1189);
  EXPECT_EQ(example.low, 0);
  EXPECT_EQ(example.high, 6);
}

}  // namespace
}  // namespace theory

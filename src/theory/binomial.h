// Binomial laws, computed so that tiny tails keep their exponent: the tails that the walks'
// closed forms need, and the range of counts that a run of many walks shows.
//
// Plain C++ on numbers: no platform type appears here.
#pragma once

#include <cstdint>

namespace theory {

// log P(U = u) for U ~ Binomial(n, p), from the logarithms of p and of q = 1 - p.
long double logBinomialPmf(std::int64_t n, std::int64_t u, long double logp, long double logq);

// log P(U >= u0) for U ~ Binomial(n, p), 0 < p < 1: 0 for u0 <= 0, -infinity for u0 > n.
// Accurate to a few units in the last place of a double even where the tail is far below
// the smallest double (its logarithm is still finite).
long double logUpperTail(std::int64_t n, double p, std::int64_t u0);

// How many terms logUpperTail sums at most for Binomial(n, p): about ten standard deviations.
double upperTailTerms(std::int64_t n, double p);

// The count of walks that exceed, out of `walks`, each exceeding with chance `chance`: its
// expected value and the central range that holds at least 95 % of runs, from the 2.5 % and
// 97.5 % quantiles (the smallest counts whose cumulative chance reaches them), computed from
// the binomial law itself, not an approximation.
struct CountRange {
  double expected = 0;
  std::int64_t low = 0, high = 0;
};
CountRange countRange(std::int64_t walks, double chance);

}  // namespace theory

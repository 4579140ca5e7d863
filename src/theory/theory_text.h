// The theory line's words: the exact chance and the range of counts in one plain sentence.
// Plain C++ on numbers and text.
#pragma once

#include <cstdint>
#include <string>

#include "theory/binomial.h"

namespace theory {

// A number as a learner would write it: "10", "2.5", "-0.25", "1e+20".
std::string numberText(double value);

// A chance as a percentage with two decimals ("11.89%"); one that is not 0 or 1 never shows
// as "0.00%" or "100.00%": two significant digits below 0.01 % ("0.0012%"), and
// "more than 99.99%" near the top. Exactly 0 and 1 are "0%" and "100%".
std::string percentText(double chance);

// "Exact chance that one walk goes above 10 steps: 11.89%." (the largest distance from zero
// for the absolute forms: "goes more than 10 steps from zero").
std::string chanceSentence(bool absolute, double target, double chance);

// "With 25 walks expect about 3 (95% of runs: 0 to 6)." or, without walks, that there is
// nothing to count.
std::string rangeSentence(std::int64_t walks, const CountRange& range);

}  // namespace theory

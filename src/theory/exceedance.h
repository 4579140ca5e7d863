// The exact chance that one walk exceeds the target, for the walks the program draws.
//
// A walk starts at 0 and takes `steps` steps of +1 or -1. Before each step a draw r, uniform
// on (0, 1), is compared with the threshold that the walk's current position selects:
//   position > above  -> upAbove,   otherwise
//   position < below  -> upBelow,   otherwise
//                        upInside,
// and the step goes up when r < threshold. So a threshold at or below 0 (or NaN) never steps
// up and one at or above 1 always does. The plain walk is the rule with `above` = +infinity
// and `below` = -infinity. The walk exceeds when its largest position (its largest distance
// from 0 when `absolute`) is strictly above `target`; a NaN target is never exceeded.
//
// How it is computed:
//   - a rule that gives one chance over every position the walk can use before it exceeds is
//     the plain walk, which has closed forms: the reflection principle (a sum of two binomial
//     tails) for the largest position, the method of images (one pass over the binomial law)
//     for the largest distance;
//   - any other rule goes through a dynamic program over positions, with the target as an
//     absorbing state. It keeps only the positions that still matter: those that can still
//     reach the target in the steps left, and not the far edges whose share of the answer,
//     counted as it is dropped, stays below 1e-12 in all.
// Plain C++ on numbers: no platform type appears here.
#pragma once

#include <cstdint>
#include <limits>

namespace theory {

struct WalkRule {
  std::int64_t steps = 0;  // positions per walk minus one
  double upInside = 0.5;
  double upAbove = 0.5;
  double upBelow = 0.5;
  double above = std::numeric_limits<double>::infinity();
  double below = -std::numeric_limits<double>::infinity();
  bool absolute = false;
  double target = 10;
};

// The rule of the plain walk: one threshold at every position.
WalkRule plainWalk(std::int64_t steps, double up, bool absolute, double target);

enum class Method { Certain, Reflection, Images, DynamicProgram };

struct Chance {
  bool computed = false;  // false: the estimated work was beyond the budget; nothing was done
  double probability = 0;
  Method method = Method::Certain;
  double estimatedNanoseconds = 0;
};

// About a second of work on a current desktop computer.
constexpr double kDefaultBudgetNanoseconds = 1e9;

// What exceedChance would cost, in estimated nanoseconds (an upper bound up to a constant).
double estimatedNanoseconds(const WalkRule& rule);

// The chance, within 1e-11 of the exact value, or computed = false when the estimated work is
// beyond `budgetNanoseconds` (then nothing is attempted). A program that turns out to need
// several times its estimate stops there and also answers computed = false.
Chance exceedChance(const WalkRule& rule, double budgetNanoseconds = kDefaultBudgetNanoseconds);

}  // namespace theory

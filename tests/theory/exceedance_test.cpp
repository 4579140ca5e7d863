// The exact chance against two independent computations that share nothing with it but the
// walk's own definition: every path enumerated (short walks), and a plain forward pass over
// every position without closed forms, narrowing or early stops (longer walks). Odd inputs
// (targets negative, fractional or NaN; bands uneven, crossed, fractional or missing;
// thresholds outside [0, 1] or NaN; one or two positions) are in the tables.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "theory/exceedance.h"

namespace theory {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kTolerance = 1e-9;

// The generator's rule, written again from its description: the position before the step
// picks the threshold ("above" first), and a draw on (0, 1) below it steps up.
double upChance(const WalkRule& r, double x) {
  const double t = x > r.above ? r.upAbove : x < r.below ? r.upBelow : r.upInside;
  if (!(t > 0)) return 0;
  return t < 1 ? t : 1;
}

bool exceeds(const WalkRule& r, double x) { return (r.absolute ? std::abs(x) : x) > r.target; }

// Every path of the walk, each with its chance.
double enumeratePaths(const WalkRule& r) {
  std::function<double(double, std::int64_t)> from = [&](double x, std::int64_t left) -> double {
    if (exceeds(r, x)) return 1;
    if (left == 0) return 0;
    const double up = upChance(r, x);
    double total = 0;
    if (up > 0) total += up * from(x + 1, left - 1);
    if (up < 1) total += (1 - up) * from(x - 1, left - 1);
    return total;
  };
  return from(0, r.steps);
}

// Every position, every step, the chances carried forward; what exceeds is set aside.
double forwardPass(const WalkRule& r) {
  const std::int64_t s = r.steps;
  std::vector<double> mass(2 * s + 3, 0.0), next(2 * s + 3, 0.0);
  const auto at = [s](std::int64_t x) { return static_cast<std::size_t>(x + s + 1); };
  if (exceeds(r, 0)) return 1;
  mass[at(0)] = 1;
  double exceeded = 0;
  for (std::int64_t k = 0; k < s; ++k) {
    std::fill(next.begin(), next.end(), 0.0);
    for (std::int64_t x = -k; x <= k; ++x) {
      const double m = mass[at(x)];
      if (m == 0) continue;
      const double up = upChance(r, static_cast<double>(x));
      next[at(x + 1)] += m * up;
      next[at(x - 1)] += m * (1 - up);
    }
    for (std::int64_t x = -k - 1; x <= k + 1; ++x)
      if (next[at(x)] != 0 && exceeds(r, static_cast<double>(x))) {
        exceeded += next[at(x)];
        next[at(x)] = 0;
      }
    mass.swap(next);
  }
  return exceeded;
}

WalkRule gaia(std::int64_t steps, double inside, double aboveUp, double belowUp, double upper,
              double lower, bool absolute, double target) {
  WalkRule r;
  r.steps = steps;
  r.upInside = inside;
  r.upAbove = aboveUp;
  r.upBelow = belowUp;
  r.above = upper;
  r.below = lower;
  r.absolute = absolute;
  r.target = target;
  return r;
}

std::string describe(const WalkRule& r) {
  return "steps " + std::to_string(r.steps) + ", up " + std::to_string(r.upInside) + "/" +
         std::to_string(r.upAbove) + "/" + std::to_string(r.upBelow) + ", band " +
         std::to_string(r.below) + ".." + std::to_string(r.above) +
         (r.absolute ? ", absolute" : ", signed") + ", target " + std::to_string(r.target);
}

void expectChance(const WalkRule& r, double expected) {
  const Chance c = exceedChance(r);
  ASSERT_TRUE(c.computed) << describe(r);
  EXPECT_NEAR(c.probability, expected, kTolerance) << describe(r);
}

const double kTargets[] = {-3, -0.5, 0, 0.5, 1, 2, 2.5, 3, 4.99, 7, 11, kNaN, kInf, -kInf, 1e300};
const double kThresholds[] = {0.5, 0.3, 0.8, 0, 1, -0.5, 1.5, kNaN, 26.0 / 42, 16.0 / 42};

TEST(ExceedChance, PlainWalksMatchEveryPath) {
  for (std::int64_t steps : {0, 1, 2, 3, 6, 11, 14})
    for (double up : kThresholds)
      for (bool absolute : {false, true})
        for (double target : kTargets) {
          const WalkRule r = plainWalk(steps, up, absolute, target);
          expectChance(r, enumeratePaths(r));
        }
}

TEST(ExceedChance, SelfCorrectingWalksMatchEveryPath) {
  struct Band {
    double upper, lower;
  };
  const Band bands[] = {
      {2, -2},   {3, -1},   {0, 0},       {2.5, -1.5}, {-2, 3} /* crossed */,
      {1, 1},    {kNaN, -1}, {1, kNaN},   {kInf, -kInf}, {-kInf, kInf}, {0.5, 0.25},
  };
  const double chances[][3] = {
      {0.5, 0.2, 0.9}, {26.0 / 42, 16.0 / 42, 26.0 / 42}, {0.3, 1, 0}, {0.7, -1, 2}, {kNaN, 0.5, 0.6},
  };
  for (std::int64_t steps : {0, 1, 2, 5, 9, 13})
    for (const Band& band : bands)
      for (const auto& c : chances)
        for (bool absolute : {false, true})
          for (double target : {-1.0, 0.0, 1.0, 1.5, 2.0, 3.0, 4.0, kNaN}) {
            const WalkRule r = gaia(steps, c[0], c[1], c[2], band.upper, band.lower, absolute, target);
            expectChance(r, enumeratePaths(r));
          }
}

TEST(ExceedChance, LongerWalksMatchAForwardPassOverEveryPosition) {
  const WalkRule rules[] = {
      plainWalk(49, 0.5, false, 10),
      plainWalk(49, 0.5, true, 10),
      plainWalk(49, 27.0 / 52, false, 10),
      plainWalk(49, 27.0 / 52, true, 10),
      plainWalk(400, 0.45, false, 3),
      plainWalk(400, 0.55, true, 30),
      plainWalk(999, 0.5, true, 1),
      plainWalk(999, 0.5, true, 60.5),
      plainWalk(999, 0.9, true, 10),
      plainWalk(999, 0.1, false, 0),
      plainWalk(2000, 0.5, false, 100),
      plainWalk(5000, 0.5, true, 40),
      plainWalk(5000, 0.52, true, 200),
      plainWalk(5000, 0.5, false, 150),
      gaia(49, 26.0 / 42, 16.0 / 42, 26.0 / 42, 10, -10, false, 10),
      gaia(49, 26.0 / 42, 16.0 / 42, 26.0 / 42, 10, -10, true, 10),
      gaia(1000, 0.5, 0.3, 0.7, 5, -5, false, 8),
      gaia(1000, 0.5, 0.3, 0.7, 5, -5, true, 8),
      gaia(1000, 0.5, 0.3, 0.49, 5, -5, false, 20),
      gaia(1000, 0.5, 0.5, 0.45, 3, -3, false, 40),
      gaia(1000, 0.3, 0.5, 0.5, 30, -30, false, 12),
      gaia(1000, 0.55, 0.2, 0.9, -4, 6, false, 15),  // crossed band
      gaia(1000, 0.5, 0.1, 0.1, 2.5, -2.5, true, 2),
      gaia(1500, 0.5, 0.5, 0.4999, 0, 0, false, 70),
      gaia(1500, 0.51, 0.6, 0.2, 40, -40, true, 45),
  };
  for (const WalkRule& r : rules) expectChance(r, forwardPass(r));
}

TEST(ExceedChance, ManyDrawnSettingsMatchAForwardPass) {
  // Settings drawn from a fixed stream: chances near and far from one half, bands near and
  // far from the start, crossed or not, targets small and large.
  std::uint64_t state = 12345;
  const auto next = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state >> 11) / 9007199254740992.0;
  };
  const double chances[] = {0.5, 0.49, 0.51, 0.3, 0.7, 0.05, 0.95, 0, 1, 26.0 / 42, 16.0 / 42};
  const auto chance = [&] { return chances[static_cast<int>(next() * std::size(chances))]; };
  for (int i = 0; i < 300; ++i) {
    const auto steps = static_cast<std::int64_t>(1 + next() * 600);
    const double upper = std::round((next() - 0.3) * 60) / 2, lower = std::round((next() - 0.7) * 60) / 2;
    const double target = next() < 0.1 ? -1 : std::floor(next() * 80) / (next() < 0.2 ? 2 : 1);
    const WalkRule r = gaia(steps, chance(), chance(), chance(), upper, lower, next() < 0.5, target);
    expectChance(r, forwardPass(r));
  }
}

TEST(ExceedChance, CertainCases) {
  // No steps: the walk is the start alone.
  expectChance(plainWalk(0, 0.5, false, -0.1), 1);
  expectChance(plainWalk(0, 0.5, false, 0), 0);
  // A target that cannot be reached in the steps there are.
  expectChance(plainWalk(10, 0.9, false, 10), 0);
  expectChance(plainWalk(10, 0.9, false, 9.5), std::pow(0.9, 10));
  // Thresholds at or beyond the ends: every step one way.
  expectChance(plainWalk(10, 1.5, false, 9), 1);
  expectChance(plainWalk(10, -2, false, 0), 0);
  expectChance(plainWalk(10, -2, true, 9), 1);
  expectChance(plainWalk(10, kNaN, false, -kInf), 1);
  expectChance(plainWalk(10, 0.5, false, kNaN), 0);
}

TEST(ExceedChance, TheTargetIsAWholeStepAboveItsFloor) {
  // Exceeding 2.5 is reaching 3, exceeding 3 is reaching 4.
  for (bool absolute : {false, true}) {
    EXPECT_EQ(exceedChance(plainWalk(40, 0.5, absolute, 2.5)).probability,
              exceedChance(plainWalk(40, 0.5, absolute, 2)).probability);
    EXPECT_GT(exceedChance(plainWalk(40, 0.5, absolute, 2.5)).probability,
              exceedChance(plainWalk(40, 0.5, absolute, 3)).probability);
  }
}

TEST(ExceedChance, WorkBeyondTheBudgetIsNotAttempted) {
  const WalkRule big = gaia(100'000'000, 0.5, 0.49, 0.5, 10, -10, false, 1000);
  EXPECT_GT(estimatedNanoseconds(big), kDefaultBudgetNanoseconds);
  const Chance c = exceedChance(big);
  EXPECT_FALSE(c.computed);
  // The same walk with a smaller budget, and a small walk with none to spare.
  EXPECT_FALSE(exceedChance(gaia(1000, 0.5, 0.3, 0.7, 5, -5, false, 8), 1).computed);
}

TEST(ExceedChance, PlainWalksUseTheirClosedForms) {
  EXPECT_EQ(exceedChance(plainWalk(49, 0.5, false, 10)).method, Method::Reflection);
  EXPECT_EQ(exceedChance(plainWalk(49, 0.5, true, 10)).method, Method::Images);
  // A band the walk cannot leave before it exceeds is a plain walk too.
  EXPECT_EQ(exceedChance(gaia(49, 0.5, 0.1, 0.9, 100, -100, false, 10)).method, Method::Reflection);
  EXPECT_EQ(exceedChance(gaia(49, 0.5, 0.1, 0.9, 10, -10, false, 10)).method, Method::DynamicProgram);
}

}  // namespace
}  // namespace theory

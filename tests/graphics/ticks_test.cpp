#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/graphics/ticks.h"

using namespace graphics;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

Extent extentOf(std::initializer_list<double> values) {
  Extent e;
  for (double v : values) e.include(v);
  return e;
}

struct LimitCase {
  const char* name;
  Extent data;
  Limits limits;
  std::vector<double> ticks;
};

TEST(Ticks, AutoLimitsRoundOutwardToNiceSteps) {
  const std::vector<LimitCase> cases = {
      {"walk positions", extentOf({1, 50}), {0, 50}, {0, 10, 20, 30, 40, 50}},
      {"walk values", extentOf({-12, 14}), {-15, 15}, {-15, -10, -5, 0, 5, 10, 15}},
      {"exact range", extentOf({0, 10}), {0, 10}, {0, 2, 4, 6, 8, 10}},
      {"unit interval", extentOf({0, 1}), {0, 1}, {0, 0.2, 0.4, 0.6, 0.8, 1}},
      {"decimals", extentOf({0.12, 0.47}), {0.1, 0.5}, {0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5}},
      {"negative", extentOf({-730, -20}), {-800, 0}, {-800, -700, -600, -500, -400, -300, -200, -100, 0}},
      {"large", extentOf({0, 9.1e6}), {0, 1e7}, {0, 2e6, 4e6, 6e6, 8e6, 1e7}},
      {"no data", Extent{}, {0, 1}, {0, 0.2, 0.4, 0.6, 0.8, 1}},
      {"only NaN and Inf", extentOf({kNaN, kInf, -kInf}), {0, 1}, {0, 0.2, 0.4, 0.6, 0.8, 1}},
      {"single value", extentOf({5, kNaN}), {4, 6}, {4, 4.5, 5, 5.5, 6}},
      {"single zero", extentOf({0}), {-1, 1}, {-1, -0.5, 0, 0.5, 1}},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Limits limits = autoLimits(c.data);
    EXPECT_EQ(limits, c.limits);
    EXPECT_EQ(ticksWithin(limits), c.ticks);  // exact: ticks are whole multiples of the step
  }
}

TEST(Ticks, AimForFiveToNineTicks) {
  for (double hi : {1.0, 3.0, 7.3, 13.0, 26.0, 49.0, 99.0, 123.0, 1000.0, 4567.0}) {
    SCOPED_TRACE(hi);
    const std::size_t count = ticksWithin(autoLimits(extentOf({0, hi}))).size();
    EXPECT_GE(count, 4u);
    EXPECT_LE(count, 9u);
  }
}

TEST(Ticks, ExtremeRangesStayFinite) {
  const double big = std::numeric_limits<double>::max();
  const Limits whole = autoLimits(extentOf({-big, big}));
  EXPECT_TRUE(std::isfinite(whole.lo) && std::isfinite(whole.hi));
  EXPECT_LT(whole.lo, whole.hi);
  const Limits huge = autoLimits(extentOf({1e20}));  // 1e20 + 1 == 1e20
  EXPECT_LT(huge.lo, 1e20);
  EXPECT_GT(huge.hi, 1e20);
  EXPECT_TRUE(ticksWithin({1, 1}).empty());
  EXPECT_TRUE(ticksWithin({2, 1}).empty());
  // Ranges down to the smallest subnormal double, as manual limits can give.
  const double tiny = std::numeric_limits<double>::denorm_min();
  for (const Limits& limits : {Limits{0, tiny}, Limits{-tiny, tiny}, Limits{0, 1e-320}}) {
    for (double tick : ticksWithin(limits)) EXPECT_TRUE(std::isfinite(tick));
    const Limits fitted = autoLimits(extentOf({limits.lo, limits.hi}));
    EXPECT_LE(fitted.lo, limits.lo);
    EXPECT_GE(fitted.hi, limits.hi);
  }
}

TEST(Ticks, ManualLimitsGetTicksInside) {
  EXPECT_EQ(ticksWithin({0.5, 3.7}), (std::vector<double>{0.5, 1, 1.5, 2, 2.5, 3, 3.5}));
  EXPECT_EQ(ticksWithin({-3, 3}), (std::vector<double>{-3, -2, -1, 0, 1, 2, 3}));
}

TEST(Ticks, DataToPixelMapsEndsAndFlips) {
  const LinearMap up = dataToPixel({-10, 10}, 0, 400);
  EXPECT_DOUBLE_EQ(up(-10), 0);
  EXPECT_DOUBLE_EQ(up(0), 200);
  EXPECT_DOUBLE_EQ(up(10), 400);
  const LinearMap down = dataToPixel({0, 50}, 300, 100);  // screen y grows downwards
  EXPECT_DOUBLE_EQ(down(0), 300);
  EXPECT_DOUBLE_EQ(down(50), 100);
  const LinearMap flat = dataToPixel({1, 1}, 0, 100);  // no span: everything in the middle
  EXPECT_DOUBLE_EQ(flat(123), 50);
}

}  // namespace

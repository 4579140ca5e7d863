// Model rectangles (y up, from the parent's bottom left) to Qt's (y down, from the top left):
// edges are rounded, and rectangles reaching far beyond any screen still give valid QRects.
#include <gtest/gtest.h>

#include <limits>

#include "platform/qt/geometry.h"

namespace {

TEST(Geometry, ModelRectanglesBecomeValidQtRectangles) {
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr int kFar = 1 << 24;  // the farthest edge Qt is given
  const struct {
    const char* name;
    graphics::PixelRect model;
    int parentHeight;
    QRect qt;
  } cases[] = {
      {"ordinary", {10, 20, 300, 200}, 600, QRect(10, 380, 300, 200)},
      {"edges rounded", {10.4, 20.6, 99.8, 50}, 100, QRect(10, 29, 100, 50)},
      {"empty", {5, 5, 0, 0}, 100, QRect(5, 95, 0, 0)},
      {"wider than an int", {-3e9, -3e9, 1e10, 1e10}, 600, QRect(-kFar, -kFar, 2 * kFar, 2 * kFar)},
      {"far right", {1e300, 0, 1e300, 10}, 100, QRect(kFar, 90, 0, 10)},
      {"the whole range", {-kMax, -kMax, kMax, kMax}, 100, QRect(-kFar, 100, kFar, kFar - 100)},
  };
  for (const auto& c : cases) {
    const QRect got = qtui::toQtRect(c.model, c.parentHeight);
    EXPECT_EQ(got, c.qt) << c.name;
  }
}

}  // namespace

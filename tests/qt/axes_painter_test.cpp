// Tick labels: the shortest text that tells the value, without the rounding noise that tick
// arithmetic leaves behind.
#include <gtest/gtest.h>

#include "platform/qt/axes_painter.h"

namespace {

TEST(TickLabel, ShortestTextWithoutRoundingNoise) {
  const struct {
    double value, step;
    const char* text;
  } cases[] = {
      {0.1 + 0.2, 0.1, "0.3"},
      {5.551115123125783e-17, 0.1, "0"},  // -0.1 + 0.1 after repeated additions
      {-5.551115123125783e-17, 0.1, "0"},
      {-20, 5, "-20"},
      {0.25, 0.05, "0.25"},
      {1234.5, 0.5, "1234.5"},
      {1e6, 2e5, "1e+06"},
      {3e-7, 1e-7, "3e-07"},  // small steps keep small values
  };
  for (const auto& c : cases)
    EXPECT_EQ(qtui::tickLabel(c.value, c.step).toStdString(), c.text) << c.value;
}

}  // namespace

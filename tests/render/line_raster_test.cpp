// The line rasteriser: reducing dense lines per pixel column changes no pixel, two threads
// draw exactly what one draws, nothing lands outside the box, and the styles' patterns.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "platform/render/line_raster.h"
#include "platform/render/segment_clip.h"

namespace {

using namespace render;

// The box sits inside a larger picture, so that a pixel spilt outside it would show.
constexpr int kWidth = 160, kHeight = 120;
constexpr PixelBox kBox{20, 10, 139, 99};

struct Picture {
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kWidth * kHeight, 0u);

  PixelBuffer buffer() { return {pixels.data(), kWidth, 0, 0}; }
  bool inBox(int x, int y) const {
    return x >= kBox.left && x <= kBox.right && y >= kBox.top && y <= kBox.bottom;
  }
  int drawn(bool insideBox) const {
    int count = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (pixels[y * kWidth + x] && inBox(x, y) == insideBox) ++count;
    return count;
  }
};

// A line's data kept alive for the LineData that borrows it. Empty x means 1..n.
struct Series {
  std::vector<double> x;
  std::vector<float> yFloats;
  std::vector<double> yDoubles;

  LineData data(std::uint32_t color = 0xff0000ff, DashStyle dash = DashStyle::Solid) const {
    LineData d;
    d.x = x.empty() ? nullptr : x.data();
    if (yFloats.empty()) {
      d.y = yDoubles.data();
      d.yType = ValueType::Double;
    } else {
      d.y = yFloats.data();
      d.yType = ValueType::Float;
    }
    d.count = yFloats.empty() ? yDoubles.size() : yFloats.size();
    d.color = color;
    d.dash = dash;
    return d;
  }
};

Series walk(std::size_t n, unsigned seed) {
  std::mt19937 random(seed);
  Series s;
  float y = 0;
  for (std::size_t i = 0; i < n; ++i) {
    s.yFloats.push_back(y);
    y += (random() & 1) ? 1.0f : -1.0f;
  }
  return s;
}

Series sineWithGaps(std::size_t n) {
  Series s;
  for (std::size_t i = 0; i < n; ++i)
    s.yDoubles.push_back(i % 997 == 0 ? std::numeric_limits<double>::quiet_NaN()
                                      : std::sin(i * 0.01) + 1e-9);
  return s;
}

// Points anywhere in [-2, 3] x [-2, 3] in random order: most segments cross the box edges.
Series scatteredAcrossTheBox(std::size_t n) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(-2.0, 3.0);
  Series s;
  for (std::size_t i = 0; i < n; ++i) {
    s.x.push_back(coordinate(random));
    s.yDoubles.push_back(coordinate(random));
  }
  return s;
}

// Maps [x0, x1] x [y0, y1] onto the box, y up.
PixelMap mapOnto(double x0, double x1, double y0, double y1) {
  const double xs = (kBox.right - kBox.left) / (x1 - x0);
  const double ys = (kBox.top - kBox.bottom) / (y1 - y0);
  return {xs, kBox.left - xs * x0, ys, kBox.bottom - ys * y0};
}

struct DenseCase {
  const char* name;
  Series series;
  PixelMap map;
};

TEST(LineRaster, ColumnReductionDrawsTheSamePixelsAndNothingOutsideTheBox) {
  const DenseCase cases[] = {
      // 50,000 steps on 120 columns; the walk leaves the box above and below.
      {"dense walk", walk(50'000, 1), mapOnto(1, 50'000, -150, 150)},
      {"sine with NaN gaps", sineWithGaps(20'000), mapOnto(1, 20'000, -1.2, 1.2)},
      {"scattered, clipped", scatteredAcrossTheBox(3'000), mapOnto(0, 1, 0, 1)},
  };
  for (const DenseCase& c : cases) {
    SCOPED_TRACE(c.name);
    Picture reduced, full;
    drawPolyline(reduced.buffer(), kBox, c.map, c.series.data(), true);
    drawPolyline(full.buffer(), kBox, c.map, c.series.data(), false);
    EXPECT_EQ(reduced.pixels, full.pixels);
    EXPECT_GT(reduced.drawn(true), kBox.width());
    EXPECT_EQ(reduced.drawn(false), 0);
  }
}

TEST(LineRaster, TwoThreadsDrawWhatOneDrawsInOrder) {
  // Enough points for the second thread; four colours, so that the stacking order shows.
  std::vector<Series> series;
  for (unsigned i = 0; i < 200; ++i) series.push_back(walk(2'000, i));
  std::vector<LineData> lines;
  const std::uint32_t colors[] = {0xff0000ff, 0xffff0000, 0xff008000, 0xff00bfbf};
  for (std::size_t i = 0; i < series.size(); ++i) lines.push_back(series[i].data(colors[i % 4]));

  Picture one, two;
  const PixelMap map = mapOnto(1, 2'000, -100, 100);
  drawLines(one.buffer(), kBox, map, lines, 1);
  drawLines(two.buffer(), kBox, map, lines, 2);
  EXPECT_EQ(one.pixels, two.pixels);
  EXPECT_EQ(two.drawn(false), 0);
}

TEST(LineRaster, StylesDrawTheirPatternAlongALine) {
  // A horizontal line across the whole box: 120 pixels.
  Series flat;
  flat.x = {0, 1};
  flat.yDoubles = {0.5, 0.5};
  const struct {
    DashStyle dash;
    int pixels;
  } cases[] = {
      {DashStyle::Solid, 120},
      {DashStyle::Dashed, 72},   // 12 periods of 6 on, 4 off
      {DashStyle::Dotted, 40},   // 1 on, 2 off
      {DashStyle::DashDot, 66},  // 9 periods of 7 on out of 13, then 3 more
  };
  for (const auto& c : cases) {
    Picture picture;
    drawPolyline(picture.buffer(), kBox, mapOnto(0, 1, 0, 1), flat.data(0xff00ff00, c.dash));
    EXPECT_EQ(picture.drawn(true), c.pixels) << static_cast<int>(c.dash);
  }
}

TEST(LineRaster, ClippingKeepsFarEndsFiniteAndCutsAtTheEdges) {
  constexpr double kMax = std::numeric_limits<double>::max();
  const ClipRect box{0, 0, 100, 50};
  const struct {
    const char* name;
    double in[4];
    bool visible;
    double out[4];  // NaN: anywhere inside the box
  } cases[] = {
      {"inside", {10, 10, 20, 30}, true, {10, 10, 20, 30}},
      {"across", {-10, 25, 110, 25}, true, {0, 25, 100, 25}},
      {"outside", {-10, -10, -5, 60}, false, {-10, -10, -5, 60}},
      // The differences of these ends are beyond the largest double.
      {"far across", {-1e308, 5, 1e308, 5}, true, {0, 5, 100, 5}},
      {"far down", {5, kMax, 5, -kMax}, true, {5, 50, 5, 0}},
      {"far diagonal", {-kMax, -kMax, kMax, kMax}, true, {NAN, NAN, NAN, NAN}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    double x0 = c.in[0], y0 = c.in[1], x1 = c.in[2], y1 = c.in[3];
    ASSERT_EQ(clipSegment(box, x0, y0, x1, y1), c.visible);
    const double got[] = {x0, y0, x1, y1};
    for (int i = 0; i < 4; ++i) {
      if (!std::isnan(c.out[i])) {
        EXPECT_EQ(got[i], c.out[i]) << i;
        continue;
      }
      const bool isX = i % 2 == 0;
      EXPECT_GE(got[i], isX ? box.left : box.top) << i;
      EXPECT_LE(got[i], isX ? box.right : box.bottom) << i;
    }
  }
}

TEST(LineRaster, SegmentsFromFarOutsideAreDrawnInsideTheBoxOnly) {
  // Ends whose pixel coordinates are finite but whose distance is not.
  const double far = 1e306;  // about 1.2e308 pixels from the box on mapOnto(0, 1, 0, 1)
  const struct {
    const char* name;
    Series series;
    int inside;  // pixels drawn in the box; -1: some
  } cases[] = {
      {"row", Series{{-far, far}, {}, {0.5, 0.5}}, kBox.width()},
      {"column", Series{{0.5, 0.5}, {}, {far, -far}}, kBox.height()},
      {"diagonal", Series{{-far, far}, {}, {-far, far}}, -1},
      {"from inside", Series{{0.5, far, 0.5}, {}, {0.5, 0.5, -far}}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Picture picture;
    drawPolyline(picture.buffer(), kBox, mapOnto(0, 1, 0, 1), c.series.data());
    EXPECT_EQ(picture.drawn(false), 0);
    if (c.inside >= 0)
      EXPECT_EQ(picture.drawn(true), c.inside);
    else
      EXPECT_GT(picture.drawn(true), 0);
  }
}

}  // namespace

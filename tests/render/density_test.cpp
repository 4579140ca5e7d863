// Density counting: each line counts once in every pixel it passes through, however often it
// turns back through it; two threads count what one counts; and shading grows with the count.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/render/density.h"

namespace {

using namespace render;

constexpr PixelBox kBox{0, 0, 99, 59};
// Data 0..99 x 0..59 onto the pixels, y down as data goes up.
constexpr PixelMap kMap{1, 0, -1, 59};

struct Series {
  std::vector<double> x, y;
  LineData data() const {
    LineData d;
    d.x = x.data();
    d.y = y.data();
    d.yType = ValueType::Double;
    d.count = y.size();
    return d;
  }
};

Series zigzag(double x0, double x1, double y0, double y1, int turns) {
  Series s;
  for (int i = 0; i <= turns; ++i) {
    s.x.push_back(x0 + (x1 - x0) * (i % 2));
    s.y.push_back(y0 + (y1 - y0) * (i % 2));
  }
  return s;
}

Series walk(unsigned seed, std::size_t n) {
  std::mt19937 random(seed);
  Series s;
  double y = 30;
  for (std::size_t i = 0; i < n; ++i) {
    s.x.push_back(static_cast<double>(i) * 99.0 / static_cast<double>(n - 1));
    s.y.push_back(y);
    y += (random() & 1) ? 1 : -1;
  }
  return s;
}

TEST(Density, ALineCountsOnceInEveryPixelItPassesThrough) {
  const Series back = zigzag(10, 50, 20, 20, 9);       // along the same row nine times
  const Series across = zigzag(30, 30, 0, 59, 1);      // crosses it once
  DensityLayer layer(kBox, 0xff0000ff);
  const LineData lines[] = {back.data(), across.data()};
  layer.add(kMap, lines, 1);
  EXPECT_EQ(layer.countAt(20, 39), 1u);
  EXPECT_EQ(layer.countAt(30, 39), 2u);  // where the two lines cross
  EXPECT_EQ(layer.countAt(30, 10), 1u);
  EXPECT_EQ(layer.countAt(60, 39), 0u);
}

TEST(Density, TwoThreadsCountWhatOneCounts) {
  std::vector<Series> walks;
  for (unsigned i = 0; i < 400; ++i) walks.push_back(walk(i, 1000));
  std::vector<LineData> lines;
  for (const Series& s : walks) lines.push_back(s.data());
  DensityLayer one(kBox, 0xff0000ff), two(kBox, 0xff0000ff);
  one.add(kMap, lines, 1);
  two.add(kMap, lines, 2);
  for (int y = kBox.top; y <= kBox.bottom; ++y)
    for (int x = kBox.left; x <= kBox.right; ++x) ASSERT_EQ(one.countAt(x, y), two.countAt(x, y));
}

TEST(Density, ShadingGrowsWithTheNumberOfLinesAndStaysInsideTheBox) {
  // Ten lines along row 10, one along row 40, on a white picture larger than the box.
  std::vector<Series> series(10, zigzag(0, 99, 49, 49, 1));
  series.push_back(zigzag(0, 99, 19, 19, 1));
  std::vector<LineData> lines;
  for (const Series& s : series) lines.push_back(s.data());
  DensityLayer layer(kBox, 0xff0000ff);
  layer.add(kMap, lines, 1);

  constexpr int kWidth = 120, kHeight = 80;
  std::vector<std::uint32_t> pixels(kWidth * kHeight, 0xffffffffu);
  const PixelBuffer target{pixels.data(), kWidth, 0, 0};
  layer.shadeOnto(target, layer.busiest());
  const auto redOf = [&](int x, int y) { return (pixels[y * kWidth + x] >> 16) & 0xff; };
  EXPECT_EQ(redOf(50, 10), 0u) << "the busiest pixels take the full colour";
  EXPECT_LT(redOf(50, 40), 255u) << "one line is visible";
  EXPECT_GT(redOf(50, 40), 150u) << "one line is faint";
  EXPECT_EQ(redOf(50, 30), 255u) << "nothing passes here";
  for (int y = 0; y < kHeight; ++y)
    for (int x = 100; x < kWidth; ++x) ASSERT_EQ(pixels[y * kWidth + x], 0xffffffffu);
}

}  // namespace

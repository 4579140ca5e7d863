// Density counting: each line counts once in every pixel it passes through, however often it
// turns back through it; counting by column spans agrees with counting pixel by pixel; two
// threads count what one counts; and shading grows with the count.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "platform/render/column_spans.h"
#include "platform/render/density.h"
#include "platform/render/shared_range_counts.h"

namespace {

using namespace render;

constexpr PixelBox kBox{0, 0, 99, 59};
// Data 0..99 x 0..59 onto the pixels, y down as data goes up.
constexpr PixelMap kMap{1, 0, -1, 59};

struct Series {
  std::vector<double> x, y;
  // Builds the view the counters read; it points into this Series, so the Series must outlive
  // every LineData made from it.
  LineData data() const {
    LineData d;
    // An empty x is handed on as a null pointer, which is how a line asks for x to run over 1..n.
    d.x = x.empty() ? nullptr : x.data();
    d.y = y.data();
    d.yType = ValueType::Double;
    d.count = y.size();
    return d;
  }
};

// Alternates between (x0, y0) at even points and (x1, y1) at odd ones, giving turns + 1 points and
// `turns` segments; zigzag(10, 50, 20, 20, 9) runs nine times along row 39 from column 10 to 50.
Series zigzag(double x0, double x1, double y0, double y1, int turns) {
  Series s;
  for (int i = 0; i <= turns; ++i) {
    s.x.push_back(x0 + (x1 - x0) * (i % 2));
    s.y.push_back(y0 + (y1 - y0) * (i % 2));
  }
  return s;
}

// Spreads n points evenly over x 0..99 from y 30, stepping up or down by one on the low bit of
// each draw; n must be at least 2, because x divides by n - 1.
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

// The count in each pixel is the number of distinct lines through it, so nine passes of `back`
// still give 1; the last argument of add is the number of threads.
TEST(Density, ALineCountsOnceInEveryPixelItPassesThrough) {
  const Series back = zigzag(10, 50, 20, 20, 9);       // along the same row nine times
  const Series across = zigzag(30, 30, 0, 59, 1);      // crosses it once
  DensityLayer layer(kBox, 0xff0000ff);
  const LineData lines[] = {back.data(), across.data()};
  layer.add(kMap, lines, 1);
  EXPECT_EQ(layer.countAt(20, 39), 1u);
  EXPECT_EQ(layer.countAt(30, 39), 2u);  // where the two lines cross
  EXPECT_EQ(layer.countAt(30, 10), 1u);
  // Column 60 lies right of where `back` ends at 50, and `across` keeps to column 30.
  EXPECT_EQ(layer.countAt(60, 39), 0u);
}

// Lines of one kind, made from a seed: x empty means the range 1..n.
struct Family {
  // Shown in failure traces to tell the families apart.
  const char* name;
  std::function<Series(unsigned seed)> make;
  // Families that give their own x use kMap, on which data and pixels match one to one.
  PixelMap map = kMap;
  DashStyle dash = DashStyle::Solid;
};

// A walk of n positions over x 1..n, starting at y0 with steps of `step`.
Series rangeWalk(unsigned seed, std::size_t n, double y0, double step) {
  // x is left empty, so the line runs over 1..n, which rangeMap spreads over the box.
  std::mt19937 random(seed);
  Series s;
  double y = y0;
  for (std::size_t i = 0; i < n; ++i) {
    s.y.push_back(y);
    y += (random() & 1) ? step : -step;
  }
  return s;
}

// A walk of n positions over x 1..n with whole steps of up to `most` either way.
Series unevenWalk(unsigned seed, std::size_t n, int most) {
  std::mt19937 random(seed);
  // Steps are drawn evenly from -most..most, both included, so a step may also be zero.
  std::uniform_int_distribution<int> step(-most, most);
  Series s;
  double y = 0;
  for (std::size_t i = 0; i < n; ++i) {
    s.y.push_back(y);
    y += step(random);
  }
  return s;
}

// Maps x 1..n onto the box's columns and y0..y1 onto its rows, y up.
PixelMap rangeMap(double n, double y0, double y1) {
  // xs and ys are the pixels per unit; ys is negative because rows grow downwards. The offsets put
  // x = 1 on the left column and y0 on the bottom row: rangeMap(45, -20, 20) gives xs = 2.25,
  // xOffset = -2.25, ys = -1.475 and yOffset = 29.5, so y = 0 falls on row 29.5.
  const double xs = (kBox.right - kBox.left) / (n - 1), ys = (kBox.top - kBox.bottom) / (y1 - y0);
  return {xs, kBox.left - xs, ys, kBox.bottom - ys * y0};
}

// The counts in `box` as the pixel-by-pixel counter finds them, row by row.
std::vector<std::uint32_t> countedPixelByPixel(const PixelBox& box, const PixelMap& map,
                                               std::span<const LineData> lines) {
  // `stamps` marks which line last touched a pixel and `counts` holds the result, both one entry
  // per box pixel, row by row.
  std::vector<std::uint32_t> stamps(box.width() * box.height(), 0u), counts(stamps.size(), 0u);
  // The buffer's origin is the box's corner, so a pixel (x, y) is found at (y - top) * width + (x
  // - left).
  const PixelBuffer buffer{stamps.data(), box.width(), box.left, box.top};
  std::uint32_t stamp = 0;
  // Pre-incrementing gives the first line stamp 1, unlike the zeroed buffer, and gives each line a
  // stamp of its own, so no line is counted twice in one pixel.
  for (const LineData& line : lines) countPolyline(buffer, counts.data(), box, map, line, ++stamp);
  return counts;
}

TEST(Density, CountingBySpansAgreesWithCountingPixelByPixel) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const Family families[] = {
      // Walks over x 1..n at a few densities, from two columns per point to 30 points per column
      // (reduced per column before tracing), and steep ones of several rows a step.
      {"sparse walk", [](unsigned seed) { return rangeWalk(seed, 45, 0, 1); }, rangeMap(45, -20, 20)},
      {"walk", [](unsigned seed) { return rangeWalk(seed, 170, 0, 1); }, rangeMap(170, -30, 30)},
      {"dense walk", [](unsigned seed) { return rangeWalk(seed, 3'000, 0, 1); }, rangeMap(3'000, -80, 80)},
      {"sparse walk of uneven steps, some steep",
       [](unsigned seed) { return unevenWalk(seed, 12 + seed, 6); }, rangeMap(12 + 24, -40, 40)},
      {"walk of a point every one or two columns",
       [](unsigned seed) { return rangeWalk(seed, 60, 0, 1); }, rangeMap(60, -20, 20)},
      {"walk of about a point per column",
       [](unsigned seed) { return rangeWalk(seed, 101, 0, 1); }, rangeMap(101, -30, 30)},
      {"steep walk", [](unsigned seed) { return rangeWalk(seed, 300, 0, 1); }, rangeMap(300, -8, 8)},
      {"walk leaving the box above and below",
       [](unsigned seed) { return rangeWalk(seed, 400, 0, 1); }, rangeMap(400, -6, 6)},
      {"walk beginning and ending outside the sides",
       [](unsigned seed) { return rangeWalk(seed, 300, 0, 1); },
       [] { PixelMap m = rangeMap(200, -25, 25); m.xOffset -= 40; return m; }()},
      {"walk drawn right to left",
       [](unsigned seed) { return rangeWalk(seed, 170, 0, 1); },
       [] { PixelMap m = rangeMap(170, -30, 30); m.xScale = -m.xScale; m.xOffset = kBox.right - m.xScale; return m; }()},
      {"dashed walk", [](unsigned seed) { return rangeWalk(seed, 170, 0, 1); }, rangeMap(170, -30, 30),
       DashStyle::DashDot},
      {"walk with breaks",
       [](unsigned seed) {
         Series s = rangeWalk(seed, 600, 0, 1);
         // Every 7th to 9th point from the 3rd to 7th is NaN, breaking the line there; NaN also
         // fails `whole`, so this family is checked as doubles only.
         for (std::size_t i = 3 + seed % 5; i < s.y.size(); i += 7 + seed % 3) s.y[i] = kNaN;
         return s;
       },
       rangeMap(600, -25, 25)},
      {"walk through infinities",
       [](unsigned seed) {
         Series s = rangeWalk(seed, 200, 0, 1);
         // Every 23rd point is infinite, plus or minus by the parity of its index, which also
         // keeps this family out of the whole-number types.
         for (std::size_t i = 5 + seed % 4; i < s.y.size(); i += 23) s.y[i] = (i % 2 ? kInf : -kInf);
         return s;
       },
       rangeMap(200, -25, 25)},
      // x given as numbers: growing unevenly, turning back and forth, scattered in and out.
      {"uneven x",
       [](unsigned seed) {
         Series s = walk(seed, 300);
         // x = 99 * (i / 299)^p with p of 1.5, 2.5 or 3.5 still runs from 0 to 99 but crowds the
         // points towards the left.
         for (std::size_t i = 0; i < s.x.size(); ++i) s.x[i] = 99 * std::pow(i / 299.0, 1.5 + seed % 3);
         return s;
       }},
      {"x growing in uneven jumps, on past the right edge",
       [](unsigned seed) {
         std::mt19937 random(seed);
         std::uniform_real_distribution<double> jump(0, 2.5);
         Series s = walk(seed, 120);
         double x = 0;
         // Each x adds a jump of 0 to 2.5, about 1.25 on average, so 120 points usually run well
         // past column 99.
         for (double& at : s.x) at = x += jump(random);
         return s;
       }},
      {"segments of every short shape, whole pixels apart",
       [](unsigned seed) {
         Series s;
         for (int i = 0; i < 120; ++i) {
           // The rise cycles through -6..6 and flips sign on odd points, with x 1 to 5 whole
           // pixels apart on kMap, so every short slope appears.
           const int rise = i % 13 - 6;
           s.x.push_back(i * (1 + seed % 5));
           s.y.push_back(30 + (i % 2 ? rise : -rise));
         }
         return s;
       }},
      {"zigzags", [](unsigned seed) { return zigzag(5 + seed % 7, 90 - seed % 11, 10 + seed, 50 - seed, 9); }},
      {"scattered in and out",
       [](unsigned seed) {
         std::mt19937 random(seed);
         // Both ranges reach beyond the box's 0..99 by 0..59, so segments enter, leave and cross
         // it.
         std::uniform_real_distribution<double> x(-30, 130), y(-20, 80);
         Series s;
         for (int i = 0; i < 60; ++i) {
           s.x.push_back(x(random));
           s.y.push_back(y(random));
         }
         return s;
       }},
      {"single points and dots",
       [](unsigned seed) {
         Series s;
         // Two points 0.3 apart in one column, a NaN x that breaks the line, then a segment
         // shorter than a pixel.
         s.x = {double(seed), double(seed), kNaN, 50, 50.2};
         s.y = {double(seed), double(seed) + 0.3, 1, 30, 30.1};
         return s;
       }},
  };
  for (const Family& family : families) {
    std::vector<Series> series;
    // 25 seeds per family; some families use the seed for their length or shape.
    for (unsigned seed = 0; seed < 25; ++seed) series.push_back(family.make(seed));
    // As doubles, and as whole numbers of 16 and 8 bits where the values are whole and fit.
    std::vector<std::vector<std::int16_t>> as16;
    std::vector<std::vector<std::int8_t>> as8;
    for (const Series& s : series) {
      // Converting copies; they are only used when `whole` shows every value is whole and within
      // the type's range, so nothing is cut off.
      as16.emplace_back(s.y.begin(), s.y.end());
      as8.emplace_back(s.y.begin(), s.y.end());
    }
    const auto whole = [&](double lo, double hi) {
      for (const Series& s : series)
        for (double v : s.y)
          if (!(v >= lo && v <= hi && v == std::floor(v))) return false;
      return true;
    };
    const struct {
      ValueType type;
      bool fits;
    } types[] = {{ValueType::Double, true},
                 {ValueType::Int16, whole(-32768, 32767)},
                 {ValueType::Int8, whole(-128, 127)}};
    for (const auto& t : types) {
      if (!t.fits) continue;
      SCOPED_TRACE(testing::Message() << family.name << ", y type " << static_cast<int>(t.type));
      std::vector<LineData> lines;
      for (std::size_t i = 0; i < series.size(); ++i) {
        LineData line = series[i].data();
        line.dash = family.dash;
        line.yType = t.type;
        // Only the y pointer changes; count still comes from the doubles, whose length is the
        // same.
        if (t.type == ValueType::Int16) line.y = as16[i].data();
        if (t.type == ValueType::Int8) line.y = as8[i].data();
        lines.push_back(line);
      }
      // The box moved off the picture's corner, so that a mix-up of picture and box shows.
      const PixelBox box{kBox.left + 7, kBox.top + 4, kBox.right + 7, kBox.bottom + 4};
      const PixelMap map{family.map.xScale, family.map.xOffset + 7, family.map.yScale,
                         family.map.yOffset + 4};
      DensityLayer layer(box, 0xff0000ff);
      layer.add(map, lines, 1);
      const std::vector<std::uint32_t> expected = countedPixelByPixel(box, map, lines);
      std::uint32_t total = 0;
      for (int y = box.top; y <= box.bottom; ++y)
        for (int x = box.left; x <= box.right; ++x) {
          const std::uint32_t count = expected[(y - box.top) * box.width() + (x - box.left)];
          ASSERT_EQ(layer.countAt(x, y), count) << x << ", " << y;
          total += count;
        }
      // Guards against a family that passes when every count is zero.
      EXPECT_GT(total, 25u) << "the lines pass through the box";
    }
  }
}

// Whole-number walks over a range as a run keeps them: y as 16-bit integers, x as 1..n.
struct WholeWalks {
  // `lines` point into `values`, so a WholeWalks must stay alive while its lines are counted.
  std::vector<std::vector<std::int16_t>> values;
  std::vector<LineData> lines;
};

WholeWalks wholeWalks(std::size_t walks, const std::function<Series(unsigned seed)>& make) {
  WholeWalks w;
  for (unsigned seed = 0; seed < walks; ++seed) {
    const Series s = make(seed);
    w.values.emplace_back(s.y.begin(), s.y.end());
  }
  // Built in a second pass, after every walk has been converted, and with x left null so each line
  // runs over 1..n.
  for (const auto& v : w.values) {
    LineData line;
    line.y = v.data();
    line.yType = ValueType::Int16;
    line.count = v.size();
    w.lines.push_back(line);
  }
  return w;
}

TEST(Density, ShortWalksOnOneRangeCountedTogetherAsOneByOne) {
  // How many walks the shared-range counter is expected to take: all, some, or none.
  enum Takes { All, Some, None };
  const struct Case {
    const char* name;
    std::function<Series(unsigned seed)> make;
    PixelMap map;
    Takes takes;
    std::function<void(std::vector<LineData>&)> change = nullptr;
  } cases[] = {
      {"walks of 45 points", [](unsigned seed) { return rangeWalk(seed, 45, 0, 1); },
       rangeMap(45, -45, 45), All},
      {"walks of 10 to 45 points", [](unsigned seed) { return rangeWalk(seed, 10 + seed % 36, 0, 1); },
       rangeMap(45, -45, 45), All},
      {"a point a column", [](unsigned seed) { return rangeWalk(seed, 100, 0, 1); },
       rangeMap(100, -99, 99), All},
      {"steps of more rows than columns, some leaving the box",
       [](unsigned seed) { return unevenWalk(seed, 20, 6); }, rangeMap(20, -30, 30), Some},
      {"several values a row", [](unsigned seed) { return unevenWalk(seed, 40, 3); },
       rangeMap(40, -150, 150), All},
      {"drawn right to left", [](unsigned seed) { return rangeWalk(seed, 45, 0, 1); },
       [] { PixelMap m = rangeMap(45, -45, 45); m.xScale = -m.xScale; m.xOffset = kBox.right - m.xScale; return m; }(),
       All},
      {"two points a column", [](unsigned seed) { return rangeWalk(seed, 150, 0, 1); },
       rangeMap(150, -30, 30), None},
      {"some leaving the box above and below", [](unsigned seed) { return rangeWalk(seed, 45, 0, 1); },
       rangeMap(45, -5, 5), Some},
      {"running on past the right edge", [](unsigned seed) { return rangeWalk(seed, 30 + seed % 30, 0, 1); },
       rangeMap(45, -20, 20), Some},
      {"some on another range", [](unsigned seed) { return rangeWalk(seed, 40, 0, 1); },
       rangeMap(45, -20, 20), Some,
       [](std::vector<LineData>& lines) {
         // Every third walk gets a different x offset, so it no longer shares the range and should
         // be left in the rest.
         for (std::size_t i = 0; i < lines.size(); i += 3) lines[i].xOffset = 4;
       }},
      {"some given x values", [](unsigned seed) { return rangeWalk(seed, 45, 0, 1); },
       rangeMap(45, -20, 20), Some,
       [](std::vector<LineData>& lines) {
         // Static so the pointer stays valid after the lambda returns; it holds 1..45, the same as
         // the range, but given as numbers.
         static std::vector<double> xs = [] {
           std::vector<double> x;
           for (int i = 1; i <= 45; ++i) x.push_back(i);
           return x;
         }();
         for (std::size_t i = 0; i < lines.size(); i += 5) lines[i].x = xs.data();
       }},
  };
  // Enough walks that the tables pay, as for the runs they are made for.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 6000 walks; the comment above says the tables pay only for many lines.
    WholeWalks walks = wholeWalks(6000, c.make);
    if (c.change) c.change(walks.lines);
    const PixelBox box{kBox.left + 7, kBox.top + 4, kBox.right + 7, kBox.bottom + 4};
    const PixelMap map{c.map.xScale, c.map.xOffset + 7, c.map.yScale, c.map.yOffset + 4};
    std::vector<std::uint32_t> counts;
    // The walks it takes are counted into `counts`, and those it leaves are returned for counting
    // another way.
    const std::vector<LineData> rest = countLinesOnSharedRange(box, map, walks.lines, counts);
    const std::size_t taken = walks.lines.size() - rest.size();
    EXPECT_EQ(taken == walks.lines.size(), c.takes == All) << taken;
    EXPECT_EQ(taken == 0, c.takes == None) << taken;
    // When no walk is taken `counts` may stay empty, so it is filled with zeros to match the box
    // before adding.
    if (counts.empty()) counts.assign(box.width() * box.height(), 0u);
    const std::vector<std::uint32_t> ofTheRest = countedPixelByPixel(box, map, rest);
    const std::vector<std::uint32_t> expected = countedPixelByPixel(box, map, walks.lines);
    for (std::size_t i = 0; i < expected.size(); ++i)
      ASSERT_EQ(counts[i] + ofTheRest[i], expected[i]) << "pixel " << i % box.width() << ", " << i / box.width();
  }
}

TEST(Density, ColumnSpansJoinWhatTouchesAndNoticeGaps) {
  // Rows 10..12 of column 3, then more rows of the same column.
  const struct {
    int low, high;
    bool joined;
    int joinedLow, joinedHigh;
  } cases[] = {
      {13, 15, true, 10, 15}, {5, 9, true, 5, 12},   {11, 11, true, 10, 12},
      {0, 30, true, 0, 30},   {14, 15, false, 0, 0}, {5, 8, false, 0, 0},
  };
  // startLine begins a new line, so each case starts from empty spans.
  ColumnSpans spans(kBox);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.low << ".." << c.high);
    spans.startLine();
    EXPECT_TRUE(spans.unbroken());
    // A span joins the earlier one in its column when the two overlap or touch: 13..15 meets
    // 10..12 and becomes 10..15, but 14..15 leaves row 13 empty, which is a gap, and unbroken()
    // turns false.
    spans.add(3, 10, 12);
    // Column 7 stays apart, so it must come back unchanged whatever column 3 does.
    spans.add(7, 20, 20);
    spans.add(3, c.low, c.high);
    EXPECT_EQ(spans.unbroken(), c.joined);
    if (!c.joined) continue;
    std::vector<std::array<int, 3>> seen;
    spans.forEachColumn([&](int x, int low, int high) { seen.push_back({x, low, high}); });
    EXPECT_EQ(seen, (std::vector<std::array<int, 3>>{{3, c.joinedLow, c.joinedHigh}, {7, 20, 20}}));
  }
}

TEST(Density, TwoThreadsCountWhatOneCounts) {
  std::vector<Series> walks;
  for (unsigned i = 0; i < 400; ++i) walks.push_back(walk(i, 1000));
  std::vector<LineData> lines;
  for (const Series& s : walks) lines.push_back(s.data());
  DensityLayer one(kBox, 0xff0000ff), two(kBox, 0xff0000ff);
  one.add(kMap, lines, 1);
  // The same 400 walks of 1000 points are counted with one thread and with two, and every pixel
  // must agree.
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
  // The picture is 120 by 80 and starts white, so any pixel shaded outside the 100 by 60 box
  // shows.
  std::vector<std::uint32_t> pixels(kWidth * kHeight, 0xffffffffu);
  const PixelBuffer target{pixels.data(), kWidth, 0, 0};
  // busiest() gives the highest count, the one shaded in the full colour.
  layer.shadeOnto(target, layer.busiest());
  // Reads the byte at bits 16..23; the colour 0xff0000ff has 0 there, so red falls from white's
  // 255 as the count grows.
  const auto redOf = [&](int x, int y) { return (pixels[y * kWidth + x] >> 16) & 0xff; };
  EXPECT_EQ(redOf(50, 10), 0u) << "the busiest pixels take the full colour";
  EXPECT_LT(redOf(50, 40), 255u) << "one line is visible";
  EXPECT_GT(redOf(50, 40), 150u) << "one line is faint";
  EXPECT_EQ(redOf(50, 30), 255u) << "nothing passes here";
  // Columns 100..119 are right of the box, and every one must stay white.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 100; x < kWidth; ++x) ASSERT_EQ(pixels[y * kWidth + x], 0xffffffffu);
}

}  // namespace

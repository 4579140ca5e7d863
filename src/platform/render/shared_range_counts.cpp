#include "platform/render/shared_range_counts.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include "platform/render/bresenham.h"

namespace render {
namespace {

// Beyond this many entries, or a couple per point counted, the tables cost more to fill and
// scan than tracing the lines one by one.
constexpr double kMostEntries = 1 << 22;
constexpr double kEntriesPerPoint = 2;

bool onSameRange(const LineData& a, const LineData& b) {
  return std::bit_cast<std::uint64_t>(a.xFirst) == std::bit_cast<std::uint64_t>(b.xFirst) &&
         std::bit_cast<std::uint64_t>(a.xOffset) == std::bit_cast<std::uint64_t>(b.xOffset);
}

// A line over a range with whole-number y values (which cannot be NaN).
bool hasTheShape(const LineData& line) {
  const bool whole = line.yType == ValueType::Int8 || line.yType == ValueType::Int16 ||
                     line.yType == ValueType::Int32;
  return whole && !line.x && line.y && line.count >= 2;
}

// Calls `use` with the line's y values as a typed pointer.
template <typename Use>
void withValues(const LineData& line, Use use) {
  switch (line.yType) {
    case ValueType::Int8: return use(static_cast<const std::int8_t*>(line.y));
    case ValueType::Int16: return use(static_cast<const std::int16_t*>(line.y));
    case ValueType::Int32: return use(static_cast<const std::int32_t*>(line.y));
    case ValueType::Float:
    case ValueType::Double: break;
  }
}

// Differences of two values of Y, in a type that holds them.
template <typename Y>
using Wide = std::conditional_t<(sizeof(Y) < 4), int, std::int64_t>;

struct Extremes {
  std::int64_t low, high, lowStep, highStep;
};

Extremes extremesOf(const LineData& line) {
  Extremes e{};
  withValues(line, [&](const auto* y) {
    using W = Wide<std::remove_cv_t<std::remove_pointer_t<decltype(y)>>>;
    W low = y[0], high = y[0], lowStep = std::numeric_limits<W>::max(),
      highStep = std::numeric_limits<W>::min();
    for (std::size_t i = 1; i < line.count; ++i) {
      const W value = y[i], step = value - W{y[i - 1]};
      low = std::min(low, value);
      high = std::max(high, value);
      lowStep = std::min(lowStep, step);
      highStep = std::max(highStep, step);
    }
    e = {low, high, lowStep, highStep};
  });
  return e;
}

// The pixels of the segment between two pixels, both ends included, as the rasteriser draws
// them.
template <typename Visit>
void forEachPixelOf(int x0, int y0, int x1, int y1, Visit visit) {
  visit(x0, y0);
  bresenhamSteps(x0, y0, x1, y1, [&](int x, int y, bool, bool) { visit(x, y); });
}

// The rows a segment passes through in one column (a run, since the rows change by at most one
// a pixel); empty (low > high) when it does not reach the column.
struct Run {
  int low = std::numeric_limits<int>::max(), high = std::numeric_limits<int>::min();
};

Run rowsInColumn(int x0, int y0, int x1, int y1, int column) {
  Run run;
  forEachPixelOf(x0, y0, x1, y1, [&](int x, int y) {
    if (x != column) return;
    run.low = std::min(run.low, y);
    run.high = std::max(run.high, y);
  });
  return run;
}

}  // namespace

std::vector<LineData> countLinesOnSharedRange(const PixelBox& box, const PixelMap& map,
                                              std::span<const LineData> lines,
                                              std::vector<std::uint32_t>& counts) {
  const auto all = [&] { return std::vector<LineData>(lines.begin(), lines.end()); };
  const auto first = std::find_if(lines.begin(), lines.end(), hasTheShape);
  if (box.empty() || first == lines.end()) return all();
  const LineData& range = *first;
  std::size_t longest = 0;
  for (const LineData& line : lines)
    if (hasTheShape(line) && onSameRange(line, range)) longest = std::max(longest, line.count);

  // The columns of the range's points, mapped and rounded as the rasteriser does it, as far as
  // they lie inside the box and step on to a new column each point, always the same way.
  std::vector<int> columns;
  const double xLo = box.left - 0.5, xHi = box.right + 0.5;
  for (std::size_t i = 0; i < longest; ++i) {
    const double x = (range.xFirst + static_cast<double>(i)) + range.xOffset;
    const double px = map.xOffset + map.xScale * x;
    if (!(px >= xLo && px < xHi)) break;
    const int column = static_cast<int>(px + 0.5);
    if (!columns.empty()) {
      const int step = column - columns.back();
      const bool sameWay = columns.size() < 2 || (step > 0) == (columns[1] > columns[0]);
      if (step == 0 || !sameWay) break;
    }
    columns.push_back(column);
  }

  // A value is inside when it rounds to a row of the box; the mapping is monotonic, so a line
  // whose lowest and highest values are inside lies inside.
  const double yLo = box.top - 0.5, yHi = box.bottom + 0.5;
  const auto mapped = [&](std::int64_t v) { return map.yOffset + map.yScale * static_cast<double>(v); };
  const auto inside = [&](std::int64_t v) {
    const double py = mapped(v);
    return py >= yLo && py < yHi;
  };

  std::vector<LineData> rest;
  std::vector<const LineData*> taken;
  Extremes spread{std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(),
                std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()};
  double points = 0;
  std::size_t segments = 0;
  for (const LineData& line : lines) {
    if (!hasTheShape(line) || !onSameRange(line, range) || line.count > columns.size()) {
      rest.push_back(line);
      continue;
    }
    const Extremes e = extremesOf(line);
    if (!inside(e.low) || !inside(e.high)) {
      rest.push_back(line);
      continue;
    }
    taken.push_back(&line);
    spread = {std::min(spread.low, e.low), std::max(spread.high, e.high),
            std::min(spread.lowStep, e.lowStep), std::max(spread.highStep, e.highStep)};
    points += static_cast<double>(line.count);
    segments = std::max(segments, line.count - 1);
  }
  if (taken.empty()) return all();

  // The tables: segments by (i, y(i) - low, step), pairs by (i, y(i+1) - low, step, next step).
  const double values = static_cast<double>(spread.high) - static_cast<double>(spread.low) + 1;
  const double steps = static_cast<double>(spread.highStep) - static_cast<double>(spread.lowStep) + 1;
  const double entries = static_cast<double>(segments) * values * steps * (1 + steps);
  if (entries > std::min(kMostEntries, kEntriesPerPoint * points)) return all();
  const auto valueCount = static_cast<std::size_t>(values);
  const auto stepCount = static_cast<std::size_t>(steps);
  std::vector<std::uint32_t> segmentLines(segments * valueCount * stepCount, 0u);
  std::vector<std::uint32_t> pairLines((segments - 1) * valueCount * stepCount * stepCount, 0u);

  for (const LineData* line : taken) {
    withValues(*line, [&](const auto* y) {
      using W = Wide<std::remove_cv_t<std::remove_pointer_t<decltype(y)>>>;
      const W low = static_cast<W>(spread.low), lowStep = static_cast<W>(spread.lowStep);
      const std::size_t n = line->count;
      std::uint32_t* segment = segmentLines.data();
      std::uint32_t* pair = pairLines.data();
      std::size_t step = static_cast<std::size_t>(W{y[1]} - W{y[0]} - lowStep);
      for (std::size_t i = 0; i + 1 < n; ++i) {
        const std::size_t value = static_cast<std::size_t>(W{y[i]} - low);
        ++segment[(i * valueCount + value) * stepCount + step];
        if (i + 2 == n) break;
        const std::size_t next = static_cast<std::size_t>(W{y[i + 2]} - W{y[i + 1]} - lowStep);
        const std::size_t middle = static_cast<std::size_t>(W{y[i + 1]} - low);
        ++pair[((i * valueCount + middle) * stepCount + step) * stepCount + next];
        step = next;
      }
    });
  }

  std::vector<int> rows(valueCount);
  for (std::size_t v = 0; v < valueCount; ++v)
    rows[v] = static_cast<int>(mapped(spread.low + static_cast<std::int64_t>(v)) + 0.5);
  const auto width = static_cast<std::size_t>(box.width());
  if (counts.empty()) counts.assign(width * static_cast<std::size_t>(box.height()), 0u);
  const auto countAt = [&](int x, int y) -> std::uint32_t& {
    return counts[static_cast<std::size_t>(y - box.top) * width + static_cast<std::size_t>(x - box.left)];
  };
  // The row of the value a step away, from their places in the tables.
  const auto rowAfter = [&](std::size_t value, std::size_t step) {
    return rows[static_cast<std::size_t>(static_cast<std::int64_t>(value + step) + spread.lowStep)];
  };
  const auto rowBefore = [&](std::size_t value, std::size_t step) {
    return rows[static_cast<std::size_t>(static_cast<std::int64_t>(value) -
                                         static_cast<std::int64_t>(step) - spread.lowStep)];
  };
  // Counts wrap around below zero while pairs are taken off; the sums come out right.
  std::size_t at = 0;
  for (std::size_t i = 0; i < segments; ++i)
    for (std::size_t value = 0; value < valueCount; ++value)
      for (std::size_t step = 0; step < stepCount; ++step, ++at) {
        const std::uint32_t weight = segmentLines[at];
        if (weight == 0) continue;
        forEachPixelOf(columns[i], rows[value], columns[i + 1], rowAfter(value, step),
                       [&](int x, int y) { countAt(x, y) += weight; });
      }
  at = 0;
  for (std::size_t i = 0; i + 1 < segments; ++i)
    for (std::size_t middle = 0; middle < valueCount; ++middle)
      for (std::size_t step = 0; step < stepCount; ++step)
        for (std::size_t next = 0; next < stepCount; ++next, ++at) {
          const std::uint32_t weight = pairLines[at];
          if (weight == 0) continue;
          const int column = columns[i + 1], row = rows[middle];
          const Run in = rowsInColumn(columns[i], rowBefore(middle, step), column, row, column);
          const Run out = rowsInColumn(column, row, columns[i + 2], rowAfter(middle, next), column);
          for (int y = std::max(in.low, out.low); y <= std::min(in.high, out.high); ++y)
            countAt(column, y) -= weight;
        }
  return rest;
}

}  // namespace render

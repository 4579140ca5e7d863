#include "platform/render/column_spans.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/render/polyline_path.h"

namespace render {
namespace {

// Notes the pixels of connected segments as spans: consecutive pixels of a connected line in
// one column are neighbours, so the run of them is one span, passed on when the line leaves the
// column. The pixels are those PixelPen draws (line_raster.cpp), worked out per column.
class SpanPen {
 public:
  explicit SpanPen(ColumnSpans& spans) : spans_(spans) {}

  // Inlined into the loop over the points, which calls it once a point.
  [[gnu::always_inline]] void segment(int x0, int y0, int x1, int y1) {
    if (x0 != drawnX_ || y0 != drawnY_) finish();  // not joined to the last segment
    drawnX_ = x1;
    drawnY_ = y1;
    int column = column_, low = low_, high = high_;
    const auto plot = [&](int x, int y) {
      if (x != column) {
        if (column != kNone) spans_.add(column, low, high);
        column = x;
        low = high = y;
      } else {
        low = std::min(low, y);
        high = std::max(high, y);
      }
    };
    plot(x0, y0);
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int sy = y0 < y1 ? 1 : -1;
    if (dx == 0) {  // within one column: the ends make the span
      plot(x1, y1);
    } else if (dx == 1) {
      // Bresenham steps across after the first (dy - 1) / 2 steps down (none for a flat or
      // diagonal step), diagonally unless the segment is flat.
      const int across = (dy - 1) / 2;
      plot(x0, y0 + sy * across);
      plot(x1, y0 + sy * std::min(across + 1, dy));
      plot(x1, y1);
    } else {
      const int sx = x0 < x1 ? 1 : -1;
      int err = dx - dy;
      while (x0 != x1 || y0 != y1) {
        const int e2 = 2 * err;
        if (e2 >= -dy) {
          err -= dy;
          x0 += sx;
        }
        if (e2 <= dx) {
          err += dx;
          y0 += sy;
        }
        plot(x0, y0);
      }
    }
    column_ = column;
    low_ = low;
    high_ = high;
  }

  // The line is done, or breaks off: the span being traced is passed on.
  void finish() {
    if (column_ != kNone) spans_.add(column_, low_, high_);
    column_ = kNone;
  }

 private:
  static constexpr int kNone = INT_MIN;
  ColumnSpans& spans_;
  int drawnX_ = kNone, drawnY_ = kNone;
  int column_ = kNone, low_ = 0, high_ = 0;  // the span being traced
};

// The lowest and highest of `count` (at least one) values, in registers (a loop on values the
// lambdas below capture would store them at every step).
template <typename Y>
std::pair<Y, Y> extentOf(const Y* ys, std::size_t count) {
  Y lowest = ys[0], highest = ys[0];
  for (std::size_t i = 1; i < count; ++i) {
    lowest = std::min(lowest, ys[i]);
    highest = std::max(highest, ys[i]);
  }
  return {lowest, highest};
}

}  // namespace

ColumnSpans::ColumnSpans(const PixelBox& box)
    : box_(box),
      line_(box.empty() ? 0 : static_cast<std::size_t>(box.width()), 0u),
      low_(line_.size()),
      high_(line_.size()) {
  startLine();
}

void ColumnSpans::startLine() {
  if (++current_ == 0) {  // after four billion lines the marks start again
    std::fill(line_.begin(), line_.end(), 0u);
    current_ = 1;
  }
  first_ = line_.size();
  last_ = 0;
  broken_ = false;
}

// A walk over x = 1..n (a range) left to right, a point or more per column, whole-number values
// all inside the box: the columns and rows of its points are looked up, and the rows each column
// gets follow from the points on either side (as SpanPen finds them pixel by pixel). False, with
// nothing noted, for any other line.
template <typename Y>
bool ColumnSpans::traceRisingWalk(const PixelMap& map, const LineData& line) {
  // Below one pixel per point, so that two points are never more than a column apart.
  if (line.x || !(map.xScale > 0 && map.xScale < 0.999)) return false;
  const Y* ys = static_cast<const Y*>(line.y);
  const std::size_t count = line.count;
  const auto [lowest, highest] = extentOf(ys, count);
  // As PolylinePath maps and rounds them.
  const auto pixelX = [&](std::size_t i) {
    return map.xOffset + map.xScale * ((line.xFirst + static_cast<double>(i)) + line.xOffset);
  };
  const auto pixelY = [&](Y y) { return map.yOffset + map.yScale * static_cast<double>(y); };
  const auto inside = [](double p, int lo, int hi) { return p >= lo - 0.5 && p < hi + 0.5; };
  if (!inside(pixelX(0), box_.left, box_.right) || !inside(pixelX(count - 1), box_.left, box_.right) ||
      !inside(pixelY(lowest), box_.top, box_.bottom) || !inside(pixelY(highest), box_.top, box_.bottom))
    return false;

  // The column of each point and the row of each value, looked up in the loop below: the
  // columns are the same for every line over the same range, the rows few (a walk of n steps
  // takes at most n + 1 values).
  const std::int64_t values = std::int64_t{highest} - std::int64_t{lowest} + 1;
  if (values > static_cast<std::int64_t>(2 * count + 256)) return false;  // not a walk of small steps
  const XRange range{line.xFirst, line.xOffset, map.xScale, map.xOffset};
  if (!(range == columnsOf_) || columns_.size() < count) {
    columnsOf_ = range;
    columns_.resize(count);
    for (std::size_t i = 0; i < count; ++i) columns_[i] = static_cast<int>(pixelX(i) + 0.5) - box_.left;
  }
  rows_.resize(static_cast<std::size_t>(values));
  for (std::int64_t v = 0; v < values; ++v)
    rows_[static_cast<std::size_t>(v)] = static_cast<int>(pixelY(static_cast<Y>(lowest + v)) + 0.5);
  const int* const columns = columns_.data();
  const int* const rows = rows_.data();
  const auto columnOf = [&](std::size_t i) { return columns[i]; };
  const auto rowOf = [&](std::size_t i) { return rows[ys[i] - lowest]; };

  const auto [firstColumn, lastColumn] = followDenseWalk(count, columnOf, rowOf);
  for (int c = firstColumn; c <= lastColumn; ++c) line_[static_cast<std::size_t>(c)] = current_;
  first_ = static_cast<std::size_t>(firstColumn);
  last_ = static_cast<std::size_t>(lastColumn);
  return true;
}

// From one point to the next the line stays in its column or steps into the next, one point at
// a time without a branch. The span of the current column is kept in low, high.
template <typename ColumnOf, typename RowOf>
std::pair<int, int> ColumnSpans::followDenseWalk(std::size_t count, ColumnOf columnOf, RowOf rowOf) {
  int* const lows = low_.data();
  int* const highs = high_.data();
  int x0 = columnOf(0), y0 = rowOf(0), low = y0, high = y0;
  const int firstColumn = x0;
  for (std::size_t i = 1; i < count; ++i) {
    const int x1 = columnOf(i), y1 = rowOf(i);
    const int dy = std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    const int across = (dy - 1) / 2;
    const bool steps = x1 != x0;
    // The last row of the old column and the first of the new, the same when it stays.
    const int leaving = steps ? y0 + sy * across : y1;
    const int entering = steps ? y0 + sy * std::min(across + 1, dy) : y1;
    low = std::min(low, leaving);
    high = std::max(high, leaving);
    lows[x0] = low;
    highs[x0] = high;
    low = steps ? std::min(entering, y1) : std::min(low, y1);
    high = steps ? std::max(entering, y1) : std::max(high, y1);
    x0 = x1;
    y0 = y1;
  }
  lows[x0] = low;
  highs[x0] = high;
  return {firstColumn, x0};
}

void ColumnSpans::trace(const PixelMap& map, const LineData& line) {
  startLine();
  if (box_.empty() || line.count < 2 || !line.y) return;
  switch (line.yType) {
    case ValueType::Int8:
      if (traceRisingWalk<std::int8_t>(map, line)) return;
      break;
    case ValueType::Int16:
      if (traceRisingWalk<std::int16_t>(map, line)) return;
      break;
    case ValueType::Int32:
      if (traceRisingWalk<std::int32_t>(map, line)) return;
      break;
    case ValueType::Float:
    case ValueType::Double: break;  // a NaN could break them anywhere
  }
  SpanPen pen(*this);
  followLine(pen, box_, map, line);
  pen.finish();
}

}  // namespace render

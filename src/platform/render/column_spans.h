// The rows one line passes through in each pixel column, for counting lines per pixel.
//
// A line whose x only grows (a walk over 1..n) crosses each pixel column once, and since its
// pixels are connected, the rows it passes through there are one unbroken span. Counting such a
// line per pixel then needs only the ends of one span per column instead of a mark in every
// pixel. A line that comes back to a column (x values that turn back, a break in the line) may
// leave a gap there; the spans notice it and say so, and the line must be counted pixel by pixel.
//
// The spans are those of the pixels the rasteriser draws for the line (line_raster.h), found
// without visiting each pixel: a walk over 1..n that stays inside the box, with whole-number
// values and a point or more per column, goes one point at a time without a branch; anything
// else follows the line's segments and notes their pixels column by column.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/render/line_raster.h"

namespace render {

class ColumnSpans {
 public:
  explicit ColumnSpans(const PixelBox& box);

  // Forgets the previous line's spans and notes those of `line`.
  void trace(const PixelMap& map, const LineData& line);

  // Forgets the previous line's spans (a new ColumnSpans starts with no line's).
  void startLine();
  // Rows low..high (low <= high) of column x, both inside the box, are passed through.
  void add(int x, int low, int high) {
    const auto c = static_cast<std::size_t>(x - box_.left);
    if (line_[c] != current_) {
      line_[c] = current_;
      low_[c] = low;
      high_[c] = high;
      first_ = std::min(first_, c);
      last_ = std::max(last_, c);
    } else if (low <= high_[c] + 1 && high >= low_[c] - 1) {  // overlapping or adjacent
      low_[c] = std::min(low_[c], low);
      high_[c] = std::max(high_[c], high);
    } else {
      broken_ = true;
    }
  }
  // False when some column has rows passed through on both sides of a gap.
  bool unbroken() const { return !broken_; }

  // Calls visit(x, low, high) for each column the line passes through, left to right.
  template <typename Visit>
  void forEachColumn(Visit visit) const {
    for (std::size_t c = first_; c <= last_ && c < line_.size(); ++c)
      if (line_[c] == current_) visit(box_.left + static_cast<int>(c), low_[c], high_[c]);
  }

 private:
  template <typename Y>
  bool traceRisingWalk(const PixelMap& map, const LineData& line);
  // The first and last column of the walk, its spans noted.
  template <typename ColumnOf, typename RowOf>
  std::pair<int, int> followDenseWalk(std::size_t count, ColumnOf columnOf, RowOf rowOf);

  // The mapping of a range of x to columns, for which `columns_` holds the column of each point.
  struct XRange {
    double first = 0, offset = 0, scale = 0, mapOffset = 0;
    bool operator==(const XRange&) const = default;
  };

  PixelBox box_;
  XRange columnsOf_;
  std::vector<int> columns_, rows_;
  std::vector<std::uint32_t> line_;  // which line last passed through each column
  std::vector<int> low_, high_;
  std::uint32_t current_ = 0;
  std::size_t first_ = 0, last_ = 0;
  bool broken_ = false;
};

}  // namespace render

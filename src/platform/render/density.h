// Plots with more lines than the eye can tell apart are shaded instead: each pixel by how many
// lines pass through it, in the lines' colour, so that a fan of ten thousand walks shows where
// walks go often and where seldom instead of one solid block.
//
// A DensityLayer counts, for one colour, how many lines pass through each pixel of a box (each
// line once per pixel, however often it turns back through it). Lines can be added at any
// time, so a plot that grows is counted as it grows; shading reads the counts afresh.
//
// A line is counted by the span of rows it passes through in each pixel column (column_spans.h):
// +1 at the span's first row and -1 below its last, in a table that, summed down each column,
// gives the counts. That costs two entries per column a line crosses, however many pixels it
// passes through there. Lines that pass through few pixels a column (fewer points than the box
// has columns) and the few that come back to a column with a gap (x values that turn back,
// breaks) are counted pixel by pixel instead; but short walks over one shared x range, the
// usual many-walks run, are first counted all together by a table of their segments
// (shared_range_counts.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/line_raster.h"

namespace render {

// From this many lines on, a plot is shaded by density rather than drawn line by line.
constexpr std::size_t kLinesForDensity = 300;

class DensityLayer {
 public:
  DensityLayer(const PixelBox& box, std::uint32_t color);

  std::uint32_t color() const { return color_; }
  // Counts the lines; with `threads` >= 2 and enough points, half of them on a second thread.
  void add(const PixelMap& map, std::span<const LineData> lines, int threads);
  std::uint32_t countAt(int x, int y) const;

  // Blends the colour over every pixel of `target` (premultiplied ARGB) that lines pass near,
  // strongest where most pass: the opacity grows with the logarithm of the density (counts
  // averaged over 3 x 3 pixels), from a faint but visible trace for one line to full colour at
  // the busiest pixel of the plot. `busiest` is the largest density of all the plot's layers.
  void shadeOnto(const PixelBuffer& target, float busiest) const;
  float busiest() const;

 private:
  std::size_t indexOf(int x, int y) const {
    return static_cast<std::size_t>(y - box_.top) * static_cast<std::size_t>(box_.width()) +
           static_cast<std::size_t>(x - box_.left);
  }
  void addOnThisThread(const PixelMap& map, std::span<const LineData> lines);
  void countPixelByPixel(const PixelMap& map, const LineData& line);
  void addCountsOf(const DensityLayer& other);
  const std::vector<std::uint32_t>& neighbourhoodSums() const;

  PixelBox box_;
  std::uint32_t color_;
  // Row-major like the box, with one row more for the steps below the bottom row.
  std::vector<std::int32_t> steps_;
  // The counts of the lines counted pixel by pixel, and their stamps (empty until needed).
  std::vector<std::uint32_t> pixelCounts_, stamps_;
  std::uint32_t nextStamp_ = 1;
  // The counts summed over each pixel's 3 x 3 neighbourhood, kept until lines are added.
  mutable std::vector<std::uint32_t> sums_;
};

}  // namespace render

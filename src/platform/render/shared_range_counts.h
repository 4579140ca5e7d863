// Counting many short lines over one x range without tracing each of them.
//
// The walks of a run share their x values (the range 1..n) and have whole-number y values, so
// the pixels of a line's segment i depend only on i and the segment's two end values. When
// consecutive points fall in different pixel columns and the lines stay inside the box, only
// consecutive segments of a line can share pixels, and a line passes through
//   (the pixels of its segments) - (the pixels each consecutive pair of segments shares),
// each pixel once. Summed over the lines, that is a table of how many lines have each segment
// (i, y(i), y(i+1)) and each pair (i, y(i), y(i+1), y(i+2)): cheap to fill, point by point, and
// a walk takes small steps, so it holds few distinct entries, each drawn once with its weight.
// The counts are exactly those of tracing the lines one by one (countPolyline).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/line_raster.h"

namespace render {

// Adds to `counts` (one per pixel of `box`, row by row; made, all zero, if empty and needed)
// the lines it can count this way, and returns the others, in their order, to be counted
// otherwise.
std::vector<LineData> countLinesOnSharedRange(const PixelBox& box, const PixelMap& map,
                                              std::span<const LineData> lines,
                                              std::vector<std::uint32_t>& counts);

}  // namespace render

// Draws the lines of a plot straight into a 32-bit pixel buffer: 1-pixel aliased polylines,
// clipped to the plot box, in the four line styles.
//
// A plot may hold thousands of lines of thousands of points, so this bypasses QPainter's
// general path machinery (measured: about ten times slower for this work). Points are mapped
// to pixels and rounded first; in a line denser than a few points per pixel column,
// consecutive points that land in one column are then reduced to the first, lowest, highest
// and last of them. For a solid line the pixels drawn are exactly those of the full polyline,
// and the drawing work per line is bounded by the box's width instead of the number of points.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace render {

// Pixels in rows from top to bottom, as in a QImage of 32-bit format. `originX/originY` is
// the pixel coordinate of pixels[0], so that a buffer can cover just a part of a picture.
struct PixelBuffer {
  std::uint32_t* pixels = nullptr;
  std::ptrdiff_t stride = 0;  // pixels from one row to the next
  int originX = 0, originY = 0;

  std::uint32_t& at(int x, int y) const {
    return pixels[static_cast<std::ptrdiff_t>(y - originY) * stride + (x - originX)];
  }
};

// Inclusive pixel bounds, y down.
struct PixelBox {
  int left = 0, top = 0, right = -1, bottom = -1;

  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
  bool empty() const { return right < left || bottom < top; }
};

// Data to pixel coordinates: x' = xOffset + xScale * x, y' = yOffset + yScale * y.
struct PixelMap {
  double xScale = 1, xOffset = 0, yScale = 1, yOffset = 0;
};

enum class DashStyle { Solid, Dashed, Dotted, DashDot };

// The element types a line's y values come in.
enum class ValueType { Int8, Int16, Int32, Float, Double };

// One line's data, borrowed from the model: x is either an array or, when `x` is null, the
// range x(i) = (xFirst + i) + xOffset; y is an array of `yType`. A NaN in x or y breaks the
// line.
struct LineData {
  const double* x = nullptr;
  double xFirst = 1, xOffset = 0;
  const void* y = nullptr;
  ValueType yType = ValueType::Double;
  std::size_t count = 0;
  std::uint32_t color = 0xff0000ff;  // opaque ARGB
  DashStyle dash = DashStyle::Solid;
};

// Draws one line into `target`, touching only pixels inside `box`. `decimate` false draws
// every point's segment (the reference the reduction is measured against).
void drawPolyline(const PixelBuffer& target, const PixelBox& box, const PixelMap& map,
                  const LineData& line, bool decimate = true);

// Counts the pixels one line passes through, each once: a pixel whose stamp in `stamps` is not
// `stamp` takes it, and its count in `counts` (laid out as `stamps`) goes up by one. Dash
// styles are ignored: a dashed walk passes through the pixels between its dashes too.
void countPolyline(const PixelBuffer& stamps, std::uint32_t* counts, const PixelBox& box,
                   const PixelMap& map, const LineData& line, std::uint32_t stamp);

// Draws the lines in order, later ones on top. With `threads` >= 2 and enough points, the
// newer half is drawn on a second thread into a layer laid over the older half afterwards:
// the same pixels as drawing them one after another, since every colour is opaque.
void drawLines(const PixelBuffer& target, const PixelBox& box, const PixelMap& map,
               std::span<const LineData> lines, int threads);

// The threads worth giving drawLines: two pay off for large plots, more would fight the
// main loop.
int lineDrawingThreads();

}  // namespace render

// From a line's data to the segments that make up its picture, shared by the rasteriser
// (line_raster.cpp) and the span tracer (column_spans.cpp).
//
// The points are mapped to pixels; a point that rounds to a pixel of the box is that pixel, and
// a segment with an end outside the box is clipped to the box's pixel centres. A NaN or an
// infinite point breaks the line. In a line denser than a few points per pixel column,
// consecutive points in one column are first reduced to the first, lowest, highest and last of
// them (column_reducer.h), which leaves the pixels of the line as they were.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/render/column_reducer.h"
#include "platform/render/line_raster.h"
#include "platform/render/segment_clip.h"

namespace render {

// Follows a line from vertex to vertex and hands each piece of it inside the box to `Marks`, as
// segment(x0, y0, x1, y1) between two pixels of the box in the line's order.
template <typename Marks>
class PolylinePath {
 public:
  PolylinePath(const PixelBox& box, Marks& marks) : box_(box), marks_(marks) {}

  // The next vertex does not connect to the previous one.
  void lift() { down_ = false; }

  // The next vertex, a pixel inside the box.
  void toPixel(int x, int y) {
    if (down_) {
      if (lastInside_)
        marks_.segment(lastPixelX_, lastPixelY_, x, y);
      else
        clippedSegment(lastX_, lastY_, x, y);
    }
    down_ = true;
    lastInside_ = true;
    lastPixelX_ = x;
    lastPixelY_ = y;
    lastX_ = x;
    lastY_ = y;
  }

  // The next vertex, anywhere (finite).
  void toPoint(double x, double y) {
    if (down_) clippedSegment(lastX_, lastY_, x, y);
    down_ = true;
    lastInside_ = false;
    lastX_ = x;
    lastY_ = y;
  }

 private:
  // Clipped against the box's pixel centres, then the visible part as pixels.
  void clippedSegment(double x0, double y0, double x1, double y1) {
    const ClipRect clip{double(box_.left), double(box_.top), double(box_.right),
                        double(box_.bottom)};
    if (!clipSegment(clip, x0, y0, x1, y1)) return;
    marks_.segment(pixelX(x0), pixelY(y0), pixelX(x1), pixelY(y1));
  }

  int pixelX(double x) const { return clampRound(x, box_.left, box_.right); }
  int pixelY(double y) const { return clampRound(y, box_.top, box_.bottom); }
  static int clampRound(double v, int lo, int hi) {
    const double r = std::floor(v + 0.5);
    return !(r >= lo) ? lo : r > hi ? hi : static_cast<int>(r);  // a NaN is never cast
  }

  const PixelBox& box_;
  Marks& marks_;
  bool down_ = false;
  bool lastInside_ = false;
  int lastPixelX_ = 0, lastPixelY_ = 0;
  double lastX_ = 0, lastY_ = 0;
};

template <typename Y, typename Marks>
void followPoints(PolylinePath<Marks>& path, const PixelBox& box, const PixelMap& map,
                  const LineData& line, bool reduce) {
  const double* xs = line.x;
  const Y* ys = static_cast<const Y*>(line.y);
  const std::size_t count = line.count;
  struct Pixel {
    int x, y;
  };
  const auto emit = [&path](const Pixel& p) { path.toPixel(p.x, p.y); };
  ColumnReducer<Pixel, decltype(emit)> reducer(emit);
  // A point is inside when it rounds to a pixel of the box.
  const double xLo = box.left - 0.5, xHi = box.right + 0.5;
  const double yLo = box.top - 0.5, yHi = box.bottom + 0.5;
  for (std::size_t i = 0; i < count; ++i) {
    const double x = xs ? xs[i] : (line.xFirst + static_cast<double>(i)) + line.xOffset;
    const double y = static_cast<double>(ys[i]);
    const double px = map.xOffset + map.xScale * x;
    const double py = map.yOffset + map.yScale * y;
    if (px >= xLo && px < xHi && py >= yLo && py < yHi) {
      // Both are at least -0.5 + 0.5 = 0 here, so truncation rounds.
      const int ix = static_cast<int>(px + 0.5), iy = static_cast<int>(py + 0.5);
      if (reduce)
        reducer.add(Pixel{ix, iy}, ix, iy);
      else
        path.toPixel(ix, iy);
      continue;
    }
    reducer.flush();
    if (std::isfinite(px) && std::isfinite(py))
      path.toPoint(px, py);
    else
      path.lift();  // NaN breaks the line; an infinite point cannot be joined
  }
  reducer.flush();
}

// Hands the segments of `line` to `marks`; `reduce` false keeps every point (the reference the
// reduction is measured against).
template <typename Marks>
void followLine(Marks& marks, const PixelBox& box, const PixelMap& map, const LineData& line,
                bool reduce = true) {
  if (box.empty() || line.count < 2 || !line.y) return;
  PolylinePath<Marks> path(box, marks);
  reduce = reduce && line.count > kPointsPerColumnWorthReducing * static_cast<std::size_t>(box.width());
  switch (line.yType) {
    case ValueType::Int8: return followPoints<std::int8_t>(path, box, map, line, reduce);
    case ValueType::Int16: return followPoints<std::int16_t>(path, box, map, line, reduce);
    case ValueType::Int32: return followPoints<std::int32_t>(path, box, map, line, reduce);
    case ValueType::Float: return followPoints<float>(path, box, map, line, reduce);
    case ValueType::Double: return followPoints<double>(path, box, map, line, reduce);
  }
}

}  // namespace render

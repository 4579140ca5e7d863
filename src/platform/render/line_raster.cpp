#include "platform/render/line_raster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/render/column_reducer.h"
#include "platform/render/column_spans.h"
#include "platform/render/segment_clip.h"

namespace render {
namespace {

// Below this many points one thread is faster than starting a second one and compositing.
constexpr std::size_t kPointsWorthASecondThread = 200'000;

// On/off masks read from bit 0 upwards, one bit per pixel drawn.
struct DashMask {
  std::uint32_t bits;
  int period;
};

DashMask maskFor(DashStyle dash) {
  switch (dash) {
    case DashStyle::Dashed: return {0b0000111111, 10};       // 6 on, 4 off
    case DashStyle::Dotted: return {0b001, 3};               // 1 on, 2 off
    case DashStyle::DashDot: return {0b0001000111111, 13};   // 6 on, 3 off, 1 on, 3 off
    case DashStyle::Solid: break;
  }
  return {1, 1};
}

const PixelBuffer kNoPixels{};

// Draws connected segments, each joint pixel once, so that dash patterns run on smoothly.
class Pen {
 public:
  Pen(const PixelBuffer& target, const PixelBox& box, std::uint32_t color, DashStyle dash)
      : target_(target), box_(box), color_(color), mask_(maskFor(dash)),
        solid_(dash == DashStyle::Solid) {}

  // A pen that counts instead of colouring: each pixel not yet stamped with `stamp` gets it,
  // and its count in `counts` (laid out as the target) goes up by one.
  Pen(const PixelBuffer& stamps, std::uint32_t* counts, const PixelBox& box, std::uint32_t stamp)
      : Pen(stamps, box, stamp, DashStyle::Solid) {
    counts_ = counts;
  }

  // A pen that notes, per pixel column, the rows it passes through in `spans`.
  Pen(const PixelBox& box, ColumnSpans& spans) : Pen(kNoPixels, box, 0, DashStyle::Solid) {
    spans_ = &spans;
  }

  // The next vertex does not connect to the previous one.
  void lift() { down_ = false; }

  // The line is done: the span being traced is passed on.
  void finish() {
    if (spans_ && runColumn_ != kNoColumn) spans_->add(runColumn_, runLow_, runHigh_);
    runColumn_ = kNoColumn;
  }

  // The next vertex, a pixel inside the box.
  void toPixel(int x, int y) {
    if (down_) {
      if (lastInside_)
        segment(lastPixelX_, lastPixelY_, x, y);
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
  // Bresenham between two pixels inside the box, both ends included; the start is skipped
  // when it is the pixel the previous segment ended on.
  void segment(int x0, int y0, int x1, int y1) {
    if (spans_)
      trace(x0, y0, x1, y1);
    else if (counts_)
      walk<false, true>(x0, y0, x1, y1);
    else if (solid_)
      walk<false, false>(x0, y0, x1, y1);
    else
      walk<true, false>(x0, y0, x1, y1);
    drawnX_ = x1;
    drawnY_ = y1;
  }

  // The hot loop works on locals only: a store through a pixel pointer could otherwise alias
  // every int member and force it to be reloaded at each pixel.
  template <bool Dashed, bool Counting>
  void walk(int x0, int y0, int x1, int y1) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const std::ptrdiff_t rowStep = sy * target_.stride;
    const std::uint32_t color = color_, bits = mask_.bits;
    const int period = mask_.period;
    int phase = phase_;
    std::uint32_t* pixel = &target_.at(x0, y0);
    std::uint32_t* const base = target_.pixels;
    std::uint32_t* const counts = counts_;
    const auto plot = [&] {
      if constexpr (Counting) {
        if (*pixel != color) {
          *pixel = color;
          ++counts[pixel - base];
        }
      } else if constexpr (Dashed) {
        if ((bits >> phase) & 1u) *pixel = color;
        if (++phase == period) phase = 0;
      } else {
        *pixel = color;
      }
    };
    if (x0 != drawnX_ || y0 != drawnY_) plot();
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x0 += sx;
        pixel += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y0 += sy;
        pixel += rowStep;
      }
      plot();
    }
    phase_ = phase;
  }

  // The pixels of walk() noted as spans: consecutive pixels of a connected line in one column
  // are neighbours, so the run of them is one span, passed on when the line leaves the column.
  void trace(int x0, int y0, int x1, int y1) {
    if (x0 != drawnX_ || y0 != drawnY_) finish();  // not joined to the last segment
    int column = runColumn_, low = runLow_, high = runHigh_;
    const auto plot = [&](int x, int y) {
      if (x != column) {
        if (column != kNoColumn) spans_->add(column, low, high);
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
      // walk() steps across after the first (dy - 1) / 2 steps down (none for a flat or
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
    runColumn_ = column;
    runLow_ = low;
    runHigh_ = high;
  }

  // Clipped against the box's pixel centres, then the visible part as pixels.
  void clippedSegment(double x0, double y0, double x1, double y1) {
    const ClipRect clip{double(box_.left), double(box_.top), double(box_.right),
                        double(box_.bottom)};
    if (!clipSegment(clip, x0, y0, x1, y1)) return;
    segment(pixelX(x0), pixelY(y0), pixelX(x1), pixelY(y1));
  }

  int pixelX(double x) const { return clampRound(x, box_.left, box_.right); }
  int pixelY(double y) const { return clampRound(y, box_.top, box_.bottom); }
  static int clampRound(double v, int lo, int hi) {
    const double r = std::floor(v + 0.5);
    return !(r >= lo) ? lo : r > hi ? hi : static_cast<int>(r);  // a NaN is never cast
  }

  const PixelBuffer& target_;
  const PixelBox& box_;
  const std::uint32_t color_;
  const DashMask mask_;
  const bool solid_;
  std::uint32_t* counts_ = nullptr;
  ColumnSpans* spans_ = nullptr;
  static constexpr int kNoColumn = INT_MIN;
  int runColumn_ = kNoColumn, runLow_ = 0, runHigh_ = 0;
  int phase_ = 0;
  bool down_ = false;
  bool lastInside_ = false;
  int lastPixelX_ = 0, lastPixelY_ = 0;
  double lastX_ = 0, lastY_ = 0;
  int drawnX_ = INT_MIN, drawnY_ = INT_MIN;
};


template <typename Y>
void drawPoints(Pen& pen, const PixelBox& box, const PixelMap& map, const LineData& line,
                bool decimate) {
  const double* xs = line.x;
  const Y* ys = static_cast<const Y*>(line.y);
  const std::size_t count = line.count;
  struct Pixel {
    int x, y;
  };
  const auto emit = [&pen](const Pixel& p) { pen.toPixel(p.x, p.y); };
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
      if (decimate)
        reducer.add(Pixel{ix, iy}, ix, iy);
      else
        pen.toPixel(ix, iy);
      continue;
    }
    reducer.flush();
    if (std::isfinite(px) && std::isfinite(py))
      pen.toPoint(px, py);
    else
      pen.lift();  // NaN breaks the line; an infinite point cannot be joined
  }
  reducer.flush();
}

void drawWithPen(Pen& pen, const PixelBox& box, const PixelMap& map, const LineData& line,
                 bool decimate) {
  const auto columns = static_cast<std::size_t>(box.width());
  decimate = decimate && line.count > kPointsPerColumnWorthReducing * columns;
  if (!line.y) return;
  switch (line.yType) {
    case ValueType::Int8: return drawPoints<std::int8_t>(pen, box, map, line, decimate);
    case ValueType::Int16: return drawPoints<std::int16_t>(pen, box, map, line, decimate);
    case ValueType::Int32: return drawPoints<std::int32_t>(pen, box, map, line, decimate);
    case ValueType::Float: return drawPoints<float>(pen, box, map, line, decimate);
    case ValueType::Double: return drawPoints<double>(pen, box, map, line, decimate);
  }
}

}  // namespace

void drawPolyline(const PixelBuffer& target, const PixelBox& box, const PixelMap& map,
                  const LineData& line, bool decimate) {
  if (box.empty() || line.count < 2) return;
  Pen pen(target, box, line.color, line.dash);
  drawWithPen(pen, box, map, line, decimate);
}

void countPolyline(const PixelBuffer& stamps, std::uint32_t* counts, const PixelBox& box,
                   const PixelMap& map, const LineData& line, std::uint32_t stamp) {
  if (box.empty() || line.count < 2) return;
  Pen pen(stamps, counts, box, stamp);
  drawWithPen(pen, box, map, line, true);
}

void traceColumnSpans(ColumnSpans& spans, const PixelBox& box, const PixelMap& map,
                      const LineData& line) {
  if (box.empty() || line.count < 2) return;
  Pen pen(box, spans);
  drawWithPen(pen, box, map, line, true);
  pen.finish();
}

int lineDrawingThreads() {
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 2u));
}

void drawLines(const PixelBuffer& target, const PixelBox& box, const PixelMap& map,
               std::span<const LineData> lines, int threads) {
  if (box.empty()) return;
  const auto drawAll = [&](const PixelBuffer& into, std::span<const LineData> some) {
    for (const LineData& line : some) drawPolyline(into, box, map, line);
  };

  std::size_t total = 0;
  for (const LineData& line : lines) total += line.count;
  if (threads < 2 || total < kPointsWorthASecondThread) return drawAll(target, lines);

  std::size_t split = 0, older = 0;
  while (split < lines.size() && 2 * older < total) older += lines[split++].count;

  // Zero is "not drawn": every line colour is opaque, so never zero.
  std::vector<std::uint32_t> layer(static_cast<std::size_t>(box.width()) * box.height(), 0u);
  const PixelBuffer layerBuffer{layer.data(), box.width(), box.left, box.top};
  std::thread worker;
  try {
    worker = std::thread(drawAll, std::cref(layerBuffer), lines.subspan(split));
  } catch (const std::system_error&) {
    return drawAll(target, lines);  // no thread to be had: one after another
  }
  drawAll(target, lines.first(split));
  worker.join();

  for (int y = box.top; y <= box.bottom; ++y) {
    const std::uint32_t* from = &layerBuffer.at(box.left, y);
    std::uint32_t* to = &target.at(box.left, y);
    for (int x = 0; x < box.width(); ++x)
      if (from[x]) to[x] = from[x];
  }
}

}  // namespace render

#include "platform/render/line_raster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/render/bresenham.h"
#include "platform/render/polyline_path.h"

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

// Colours the pixels of connected segments, each joint pixel once, so that dash patterns run on
// smoothly; or counts them.
class PixelPen {
 public:
  PixelPen(const PixelBuffer& target, std::uint32_t color, DashStyle dash)
      : target_(target), color_(color), mask_(maskFor(dash)), solid_(dash == DashStyle::Solid) {}

  // A pen that counts instead of colouring: each pixel not yet stamped with `stamp` gets it,
  // and its count in `counts` (laid out as the target) goes up by one.
  PixelPen(const PixelBuffer& stamps, std::uint32_t* counts, std::uint32_t stamp)
      : PixelPen(stamps, stamp, DashStyle::Solid) {
    counts_ = counts;
  }

  // Bresenham between two pixels inside the box, both ends included; the start is skipped
  // when it is the pixel the previous segment ended on.
  void segment(int x0, int y0, int x1, int y1) {
    if (counts_)
      walk<false, true>(x0, y0, x1, y1);
    else if (solid_)
      walk<false, false>(x0, y0, x1, y1);
    else
      walk<true, false>(x0, y0, x1, y1);
    drawnX_ = x1;
    drawnY_ = y1;
  }

 private:
  // The hot loop works on locals only: a store through a pixel pointer could otherwise alias
  // every int member and force it to be reloaded at each pixel.
  template <bool Dashed, bool Counting>
  void walk(int x0, int y0, int x1, int y1) {
    const int sx = x0 < x1 ? 1 : -1;
    const std::ptrdiff_t rowStep = (y0 < y1 ? 1 : -1) * target_.stride;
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
    bresenhamSteps(x0, y0, x1, y1, [&](int, int, bool alongX, bool alongY) {
      if (alongX) pixel += sx;
      if (alongY) pixel += rowStep;
      plot();
    });
    phase_ = phase;
  }

  const PixelBuffer& target_;
  const std::uint32_t color_;
  const DashMask mask_;
  const bool solid_;
  std::uint32_t* counts_ = nullptr;
  int phase_ = 0;
  int drawnX_ = INT_MIN, drawnY_ = INT_MIN;
};

}  // namespace

void drawPolyline(const PixelBuffer& target, const PixelBox& box, const PixelMap& map,
                  const LineData& line, bool decimate) {
  PixelPen pen(target, line.color, line.dash);
  followLine(pen, box, map, line, decimate);
}

void countPolyline(const PixelBuffer& stamps, std::uint32_t* counts, const PixelBox& box,
                   const PixelMap& map, const LineData& line, std::uint32_t stamp) {
  PixelPen pen(stamps, counts, stamp);
  followLine(pen, box, map, line);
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

#include "platform/qt/geometry.h"

#include <algorithm>
#include <cmath>

namespace qtui {
namespace {

// Edges stay within what Qt can place (its largest widget is 2^24 - 1 pixels), so that any
// finite model rectangle, however far out, gives a valid QRect whose sizes fit an int.
constexpr double kFarthestEdge = 1 << 24;

int edge(double v) {
  return static_cast<int>(std::lround(std::clamp(v, -kFarthestEdge, kFarthestEdge)));
}

}  // namespace

QRect toQtRect(const graphics::PixelRect& r, int parentHeight) {
  const int left = edge(r.left), right = edge(r.left + r.width);
  const int top = edge(parentHeight - (r.bottom + r.height));
  const int bottom = edge(parentHeight - r.bottom);
  return {left, top, right - left, bottom - top};
}

graphics::PixelRect toModelRect(const QRect& r, int parentHeight) {
  return {double(r.x()), double(parentHeight) - (double(r.y()) + r.height()), double(r.width()),
          double(r.height())};
}

QRect toScreenRect(const graphics::PixelRect& rect, const QRect& screen) {
  return toQtRect(rect, screen.height()).translated(screen.topLeft());
}

graphics::PixelRect fromScreenRect(const QRect& rect, const QRect& screen) {
  return toModelRect(rect.translated(-screen.topLeft()), screen.height());
}

}  // namespace qtui

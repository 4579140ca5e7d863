#include "platform/qt/geometry.h"

#include <cmath>

namespace qtui {
namespace {

int edge(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

QRect toQtRect(const graphics::PixelRect& r, int parentHeight) {
  const int left = edge(r.left), right = edge(r.left + r.width);
  const int top = edge(parentHeight - (r.bottom + r.height)), bottom = edge(parentHeight - r.bottom);
  return {left, top, right - left, bottom - top};
}

graphics::PixelRect toModelRect(const QRect& r, int parentHeight) {
  return {double(r.x()), double(parentHeight - (r.y() + r.height())), double(r.width()),
          double(r.height())};
}

QRect toScreenRect(const graphics::PixelRect& rect, const QRect& screen) {
  return toQtRect(rect, screen.height()).translated(screen.topLeft());
}

graphics::PixelRect fromScreenRect(const QRect& rect, const QRect& screen) {
  return toModelRect(rect.translated(-screen.topLeft()), screen.height());
}

}  // namespace qtui

// The pixels of a segment between two pixels, as Bresenham's algorithm chooses them. The
// rasteriser draws these pixels and the density counters count them, so both take them from
// here: a line is counted exactly where it is drawn.
#pragma once

#include <cstdlib>

namespace render {

// Calls step(x, y, movedAlongX, movedAlongY) for each pixel after (x0, y0) up to and including
// (x1, y1); the caller handles the first pixel itself. The flags say which coordinates changed,
// for a caller that walks a pointer through the pixels instead of using x and y.
template <typename Step>
inline void bresenhamSteps(int x0, int y0, int x1, int y1, Step step) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  while (x0 != x1 || y0 != y1) {
    const int e2 = 2 * err;
    const bool alongX = e2 >= dy, alongY = e2 <= dx;
    if (alongX) {
      err += dy;
      x0 += sx;
    }
    if (alongY) {
      err += dx;
      y0 += sy;
    }
    step(x0, y0, alongX, alongY);
  }
}

}  // namespace render

// Clipping one straight segment to a rectangle, shared by the screen (line_raster.cpp) and the
// printer (print_lines.cpp).
//
// Any finite coordinates are accepted, even ones near the largest double: the work is done on
// halved coordinates so that differences cannot overflow, and a clipped end lies exactly on
// the edge that cut it. Nothing here can produce a NaN from finite input.
#pragma once

#include <cmath>

namespace render {

struct ClipRect {
  double left, top, right, bottom;  // left <= right, top <= bottom
};

// Liang-Barsky: cuts x0,y0 - x1,y1 down to its part inside `clip`, edges included; false when
// no part of it is inside (then the ends are left as they were).
inline bool clipSegment(const ClipRect& clip, double& x0, double& y0, double& x1, double& y1) {
  enum Edge { None, Left, Right, Top, Bottom };
  // Halving is exact, so the ratios below are those of the whole coordinates.
  const double hx0 = x0 / 2, hy0 = y0 / 2;
  const double hdx = x1 / 2 - hx0, hdy = y1 / 2 - hy0;
  double t0 = 0, t1 = 1;
  Edge in = None, out = None;
  const auto cut = [&](double p, double q, Edge edge) {
    if (p == 0) return q >= 0;
    const double r = q / p;
    if (p < 0) {
      if (r > t1) return false;
      if (r > t0) {
        t0 = r;
        in = edge;
      }
    } else {
      if (r < t0) return false;
      if (r < t1) {
        t1 = r;
        out = edge;
      }
    }
    return true;
  };
  if (!cut(-hdx, hx0 - clip.left / 2, Left) || !cut(hdx, clip.right / 2 - hx0, Right) ||
      !cut(-hdy, hy0 - clip.top / 2, Top) || !cut(hdy, clip.bottom / 2 - hy0, Bottom))
    return false;

  // std::lerp neither overflows nor loses an end: t = 0 and t = 1 give the ends exactly.
  const auto at = [&](double t, Edge edge, double& x, double& y) {
    x = edge == Left ? clip.left : edge == Right ? clip.right : std::lerp(x0, x1, t);
    y = edge == Top ? clip.top : edge == Bottom ? clip.bottom : std::lerp(y0, y1, t);
  };
  double cx0 = x0, cy0 = y0, cx1 = x1, cy1 = y1;
  if (in != None) at(t0, in, cx0, cy0);
  if (out != None) at(t1, out, cx1, cy1);
  x0 = cx0;
  y0 = cy0;
  x1 = cx1;
  y1 = cy1;
  return true;
}

}  // namespace render

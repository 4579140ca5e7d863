// The lines of a plot as vector polylines, for printed pictures (SVG, PDF): one pixel wide in
// the line's colour and style, clipped to the plot box, broken where a point is not finite.
//
// As on screen (line_raster.h), a line denser than four points per pixel column of the box
// keeps, of the consecutive points that fall in one column, only the first, the lowest, the
// highest and the last. The picture looks the same, and its size is bounded by the box's
// width instead of growing with the number of points stored.
#pragma once

#include <QPolygonF>
#include <QRect>
#include <functional>

#include "platform/graphics/ticks.h"
#include "platform/qt/axes_painter.h"

namespace graphics {
class Line;
}

namespace qtui {

// The runs of one line that lie inside `box` (clipped at its edge pixels' coordinates, as on
// screen), in picture coordinates, each handed to `run` with two points at least.
void forEachVisibleRun(const graphics::Line& line, const graphics::LinearMap& x,
                       const graphics::LinearMap& y, const QRect& box,
                       const std::function<void(const QPolygonF&)>& run);

// Draws every line of the plot (markers and texts are the axes painter's).
void drawLinesAsPaths(QPainter& painter, const PlotLines& plot);

}  // namespace qtui

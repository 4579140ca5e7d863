// Paints one axes as the user sees it: the plot box with its background and grid, the lines
// (line_raster.h) and their markers, the box outline, the ticks and their labels, and the
// title and axis labels. Pure drawing from the model: no widget involved, so tests can look
// at the pixels directly. The same parts can go onto any painter (paintAxesOn), so that a
// printed vector picture shows what the window shows.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/graphics/ticks.h"
#include "platform/render/line_raster.h"

class QPainter;

namespace graphics {
class Axes;
class Line;
}  // namespace graphics

namespace qtui {

// The lines of a plot as paintAxesOn hands them over: the plot box (client coordinates, y
// down), the maps from data to those coordinates, and the visible lines, oldest first.
struct PlotLines {
  QRect box;
  graphics::LinearMap x, y;
  std::vector<const graphics::Line*> lines;
};
using LinePainter = std::function<void(QPainter& painter, const PlotLines& plot)>;

// The same picture onto any painter whose coordinates are the client area in logical pixels
// (an SVG, a PDF page): everything but the lines is painted as paintAxes paints it, and
// `drawLines` puts the lines on between the parts under them and the parts over them.
void paintAxesOn(QPainter& painter, const graphics::Axes& axes, QSize clientSize,
                 const LinePainter& drawLines);

// The parts paintAxesOn puts together, for a picture that keeps them apart (plot_canvas.h):
// the plot's lines (nothing when the axes show nothing), the parts under them (background,
// grid) and the parts over them (markers, box, ticks, texts).
std::optional<PlotLines> plotLinesOf(const graphics::Axes& axes, QSize clientSize);
void paintAxesUnderLines(QPainter& painter, const graphics::Axes& axes, QSize clientSize);
void paintAxesOverLines(QPainter& painter, const graphics::Axes& axes, QSize clientSize);
bool hasMarkers(const graphics::Line& line);
// A line's data as the rasteriser takes it, borrowed from the line.
render::LineData lineDataOf(const graphics::Line& line);

// The device pixels under a rectangle of logical pixels.
QRect toDevicePixels(const QRect& logical, double dpr);

// The plot box of the axes in client coordinates (y down), from its Position.
QRect plotBoxOf(const graphics::Axes& axes, int clientHeight);

// A tick's label: the shortest text that tells the value, "0" for what is zero up to
// rounding noise of the tick step.
QString tickLabel(double value, double step);

}  // namespace qtui

// Paints one axes as the user sees it: the plot box with its background and grid, the lines
// (line_raster.h) and their markers, the box outline, the ticks and their labels, and the
// title and axis labels. Pure drawing from the model: no widget involved, so tests can look
// at the pixels directly.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace graphics {
class Axes;
}

namespace qtui {

// A picture of the figure's client area (`clientSize` in logical pixels, the picture in device
// pixels), transparent around the axes. Lines are one device pixel wide, so they stay crisp
// on a high-density screen. `threads` caps the threads used for the lines.
QImage paintAxes(const graphics::Axes& axes, QSize clientSize, double devicePixelRatio,
                 int threads);

// The plot box of the axes in client coordinates (y down), from its Position.
QRect plotBoxOf(const graphics::Axes& axes, int clientHeight);

// A tick's label: the shortest text that tells the value, "0" for what is zero up to
// rounding noise of the tick step.
QString tickLabel(double value, double step);

}  // namespace qtui

// A figure as printed: its axes (box, grid, ticks, labels, lines and markers) on the figure's
// background, without its controls, at the figure's size in pixels (96 per inch). The axes are
// painted by the window's own painter (axes_painter.h), so the picture is what the user sees.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace graphics {
class Figure;
}

namespace qtui {

// The figure's client area in pixels.
QSize printSizeOf(const graphics::Figure& figure);

// The pixels, exactly as the window paints them.
QImage figurePixels(const graphics::Figure& figure);
QByteArray pngOf(const QImage& image);

// Vector pictures: the lines as paths (print_lines.h), the texts as text in the font family
// the window's texts are drawn in. The SVG's width and height are in pixels.
QByteArray figureSvg(const graphics::Figure& figure);
QByteArray figurePdf(const graphics::Figure& figure);  // one page, the figure's size

}  // namespace qtui

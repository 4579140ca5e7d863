// A figure as printed: its axes (box, grid, ticks, labels, lines and markers) on the figure's
// background, without its controls, at the figure's size in pixels (96 per inch). The axes are
// painted by the window's own painter (axes_painter.h), so the picture is what the user sees.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

namespace graphics {
class Figure;
}

namespace qtui {

// The figure's client area in pixels.
QSize printSizeOf(const graphics::Figure& figure);
// The part of the client area that shows something (the plot with its ticks and labels) with a
// small margin: where copied and saved pictures are cut. The whole area when nothing shows.
QRect pictureAreaOf(const graphics::Figure& figure);
// The same found in the figure's pixels (figurePixels), whose corner shows the background.
QRect pictureAreaIn(const QImage& pixels);

// The pixels, exactly as the window paints them.
// Each picture is of the whole client area, or of `area` within it.
QImage figurePixels(const graphics::Figure& figure);
QImage figurePixels(const graphics::Figure& figure, const QRect& area);
QByteArray pngOf(const QImage& image);

// Vector pictures: the lines as paths (print_lines.h), the texts as text in the font family
// the window's texts are drawn in. The SVG's width and height are in pixels.
QByteArray figureSvg(const graphics::Figure& figure);
QByteArray figureSvg(const graphics::Figure& figure, const QRect& area);
QByteArray figurePdf(const graphics::Figure& figure);  // one page, the picture's size
QByteArray figurePdf(const graphics::Figure& figure, const QRect& area);

}  // namespace qtui

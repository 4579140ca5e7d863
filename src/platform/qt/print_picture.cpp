/*
 * Paints a figure's axes for copying and saving, as pixels (PNG) or as vector drawings (SVG, PDF).
 * Every picture is painted at the figure's full client size, with the axes drawn in turn over the
 * figure colour. A requested area then cuts the result: the pixels are copied, the SVG's view box
 * is set, or the PDF painter is translated. pictureAreaIn finds that area by scanning the pixels
 * for any colour unlike the top-left corner. On the vector path the lines become paths, or one
 * shading image when a plot has many lines.
 */
#include "platform/qt/print_picture.h"

#include <QBuffer>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <algorithm>
#include <new>
#include <vector>

#include "platform/graphics/axes.h"
#include "platform/graphics/figure.h"
#include "platform/qt/axes_painter.h"
#include "platform/qt/geometry.h"
#include "platform/render/line_raster.h"
#include "platform/qt/model_text.h"
#include "platform/qt/plot_canvas.h"
#include "platform/qt/print_lines.h"

namespace qtui {
namespace {

using graphics::PropId;

constexpr int kPixelsPerInch = 96;
constexpr int kPictureMargin = 8;  // pixels of background kept around what the picture shows

// Oldest first, so that later axes lie on top as in the window.
std::vector<const graphics::Axes*> axesOf(const graphics::Figure& figure) {
  std::vector<const graphics::Axes*> axes;
  for (const graphics::GraphicsObject* child : figure.children())
    if (const auto* one = graphics::downcast<graphics::Axes>(child)) axes.push_back(one);
  std::reverse(axes.begin(), axes.end());
  return axes;
}

QString titleOf(const graphics::Figure& figure) {
  const QString name = textOf(figure.stored(PropId::Name));
  // An unnamed figure is titled by its number, for example "Figure 3".
  return name.isEmpty() ? QStringLiteral("Figure %1").arg(figure.number()) : name;
}

// The window's painter asks for the default font, which the font system resolves to a real
// family; a vector picture must name that family, since its readers know no aliases.
void useResolvedFontFamily(QPainter& painter) {
  QFont font = painter.font();
  font.setFamily(QFontInfo(QGuiApplication::font()).family());
  painter.setFont(font);
}

void paintVectorFigure(QPainter& painter, const graphics::Figure& figure, QSize size) {
  useResolvedFontFamily(painter);
  painter.fillRect(QRect(QPoint(), size), colorOf(figure.color(PropId::Color)));
  for (const graphics::Axes* axes : axesOf(figure)) {
    // A dense plot's lines go in as one picture of their shading, at the picture's resolution:
    // the file stays small however many lines there are. Everything else stays vector.
    const auto drawLines = [&](QPainter& on, const PlotLines& plot) {
      // Below render::kLinesForDensity lines, each line is drawn as a path. Otherwise the axes are
      // painted again onto a PlotCanvas at the figure's size, and only its line shading is kept.
      // That shading is cut to the plot box and drawn at the same figure pixels as the vector axes
      // around it.
      if (plot.lines.size() < render::kLinesForDensity) return drawLinesAsPaths(on, plot);
      PlotCanvas canvas;
      canvas.paint(*axes, size, 1.0, render::lineDrawingThreads());
      const QImage shading = canvas.shadingAlone();
      if (shading.isNull()) return drawLinesAsPaths(on, plot);  // all of them markers only
      // Intersecting with the image's rectangle keeps the copy inside the shading.
      const QRect box = plot.box.intersected(shading.rect());
      on.drawImage(box.topLeft(), shading.copy(box));
    };
    paintAxesOn(painter, *axes, size, drawLines);
  }
}

// Qt writes the size in millimetres; pictures for the screen are measured in pixels.
QByteArray withSizeInPixels(QByteArray svg, QSize size) {
  // Only the root element's width and height attributes are matched, and only within the first 512
  // bytes; without a match the SVG is returned untouched.
  static const QRegularExpression rootSize(QStringLiteral(R"(<svg width="[^"]*" height="[^"]*")"));
  const QString header = QString::fromUtf8(svg.left(512));
  const QRegularExpressionMatch match = rootSize.match(header);
  if (!match.hasMatch()) return svg;
  const QByteArray replacement =
      QStringLiteral(R"(<svg width="%1px" height="%2px")").arg(size.width()).arg(size.height()).toUtf8();
  return svg.replace(match.capturedStart(), match.capturedLength(), replacement);
}

}  // namespace

QSize printSizeOf(const graphics::Figure& figure) {
  // expandedTo makes an empty client area at least 1×1, so the image and the SVG size are never
  // empty.
  return toQtRect(figure.pixelPosition(), 0).size().expandedTo(QSize(1, 1));
}

namespace {

QRect wholeAreaOf(const graphics::Figure& figure) { return QRect(QPoint(), printSizeOf(figure)); }

}  // namespace

QImage figurePixels(const graphics::Figure& figure) { return figurePixels(figure, wholeAreaOf(figure)); }

QRect pictureAreaOf(const graphics::Figure& figure) { return pictureAreaIn(figurePixels(figure)); }

QRect pictureAreaIn(const QImage& pixels) {
  // The top-left pixel is taken as the background, and each pixel of another colour widens the
  // box. Example: other colours from (20,30) to (300,200) in a 400×300 image give (12,22) to
  // (308,208) once the 8-pixel margin is added.
  const QRgb background = pixels.pixel(0, 0);
  int left = pixels.width(), right = -1, top = pixels.height(), bottom = -1;
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < pixels.width(); ++x) {
      if (row[x] == background) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  // right stays -1 when every pixel matches the corner, so the whole image is returned.
  if (right < 0) return pixels.rect();
  return QRect(QPoint(left, top), QPoint(right, bottom))
      .adjusted(-kPictureMargin, -kPictureMargin, kPictureMargin, kPictureMargin)
      .intersected(pixels.rect());
}

QImage figurePixels(const graphics::Figure& figure, const QRect& area) {
  const QSize size = printSizeOf(figure);
  QImage image(size, QImage::Format_RGB32);
  // A null image means the pixels for this size could not be allocated; that is reported as
  // std::bad_alloc.
  if (image.isNull()) throw std::bad_alloc();
  image.fill(colorOf(figure.color(PropId::Color)));
  QPainter painter(&image);
  for (const graphics::Axes* axes : axesOf(figure))
    painter.drawImage(QPoint(0, 0), paintAxes(*axes, size, 1.0, render::lineDrawingThreads()));
  painter.end();
  // Skips the copy when the area is the whole image.
  return area == image.rect() ? image : image.copy(area);
}

QByteArray pngOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QByteArray figureSvg(const graphics::Figure& figure) { return figureSvg(figure, wholeAreaOf(figure)); }

QByteArray figureSvg(const graphics::Figure& figure, const QRect& area) {
  const QSize size = area.size();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(area);  // the drawing stays in the figure's pixels; the view shows the area
  svg.setResolution(kPixelsPerInch);
  svg.setTitle(titleOf(figure));
  svg.setDescription(QStringLiteral("Drawn by Meandrix"));
  {
    QPainter painter(&svg);
    paintVectorFigure(painter, figure, printSizeOf(figure));
  }
  return withSizeInPixels(bytes, size);
}

QByteArray figurePdf(const graphics::Figure& figure) { return figurePdf(figure, wholeAreaOf(figure)); }

QByteArray figurePdf(const graphics::Figure& figure, const QRect& area) {
  const QSize size = area.size();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kPixelsPerInch);
    // The page is sized in points, 72 per inch. A 960×720 pixel area at 96 per inch gives 720×540
    // points, and ExactMatch keeps that size instead of a near paper size.
    pdf.setPageSize(QPageSize(QSizeF(size) * 72.0 / kPixelsPerInch, QPageSize::Point, QString(),
                              QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(titleOf(figure));
    pdf.setCreator(QStringLiteral("Meandrix"));
    QPainter painter(&pdf);
    // Moving the area's corner to the page origin leaves only the area on the page while the
    // figure is painted at full size.
    painter.translate(-area.topLeft());
    paintVectorFigure(painter, figure, printSizeOf(figure));
  }
  // By here the painter and the writer have gone out of scope, which completes the PDF in bytes.
  return bytes;
}

}  // namespace qtui

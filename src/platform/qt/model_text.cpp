/*
 * Turns model values into what Qt draws and back: character arrays and cells become line-joined
 * QStrings, typed text becomes a character row, Rgb triples become QColor or packed ARGB, and
 * point sizes become whole pixel sizes. textOf recurses through cells, and axesTextPixels builds
 * its answer from two calls of pixelsForPoints.
 */
#include "platform/qt/model_text.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/graphics/axes.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/units.h"

namespace qtui {
namespace {

QString fromCodes(const char16_t* codes, std::size_t count) {
  return QString(reinterpret_cast<const QChar*>(codes), static_cast<qsizetype>(count));
}

// Row `row` of a character matrix (stored column by column), without trailing blanks.
QString matrixRow(const mxArray& value, std::size_t row) {
  QString line;
  for (std::size_t col = 0; col < value.cols(); ++col)
    line += QChar(value.chars()[row + col * value.rows()]);
  while (line.endsWith(QChar(' '))) line.chop(1);
  return line;
}

}  // namespace

QString textOf(const mxArray& value) {
  if (value.isUninitialized() || value.isEmpty()) return {};
  if (value.isChar()) {
    // A single row is taken whole; only the rows of a matrix lose their trailing blanks.
    if (value.rows() == 1) return fromCodes(value.chars(), value.numel());
    QStringList lines;
    for (std::size_t row = 0; row < value.rows(); ++row) lines << matrixRow(value, row);
    return lines.join('\n');
  }
  if (value.isCell()) {
    QStringList lines;
    // Each cell recurses, so a cell holding a matrix adds several lines and a cell holding no text
    // adds an empty line.
    for (std::size_t i = 0; i < value.numel(); ++i) lines << textOf(value.cellAt(i));
    return lines.join('\n');
  }
  return {};
}

mxArray textValue(const QString& text) {
  return mxArray::String16(
      std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
}

QColor colorOf(const graphics::Rgb& rgb) { return QColor::fromRgbF(rgb[0], rgb[1], rgb[2]); }

std::uint32_t argbOf(const graphics::Rgb& rgb) {
  const auto channel = [](double c) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(c, 0.0, 1.0) * 255));
  };
  // For (1, 0.5, 0): 255, lround(127.5) = 128 and 0, giving 0xffff8000.
  return 0xff000000u | channel(rgb[0]) << 16 | channel(rgb[1]) << 8 | channel(rgb[2]);
}

int pixelsForPoints(double points) {
  const double pixels = points * graphics::kPixelsPerInch / graphics::kPointsPerInch;
  // Any comparison with NaN is false, so the negated test catches NaN as well as sizes under one
  // pixel.
  if (!(pixels >= 1)) return 1;  // a NaN too
  return static_cast<int>(std::lround(std::min(pixels, double(kLargestFontPixels))));
}

int axesTextPixels(const graphics::Axes& axes) {
  constexpr double kLargestScale = 2;
  constexpr int kSmallestReadable = 10;
  const auto* figure = graphics::downcast<graphics::Figure>(axes.parent());
  // Axes without a figure parent use scale 1; a larger text scale is capped at 2.
  const double scale = figure ? std::min(figure->textScale(), kLargestScale) : 1;
  const double points = axes.number(graphics::PropId::FontSize);
  const int laidOut = pixelsForPoints(points);
  // If the font lays out at 13 pixels and the scale is 0.5, the scaled size is about 7, but
  // min(13, 10) = 10 wins; a font laid out at 8 gives min(8, 10) = 8, so it never grows past its
  // own size.
  return std::max(pixelsForPoints(points * scale), std::min(laidOut, kSmallestReadable));
}

}  // namespace qtui

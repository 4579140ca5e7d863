#include "platform/qt/axes_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>
#include <string>
#include <vector>

#include "platform/graphics/axes.h"
#include "platform/graphics/line.h"
#include "platform/graphics/ticks.h"
#include "platform/qt/geometry.h"
#include "platform/qt/line_raster.h"
#include "platform/qt/model_text.h"

namespace qtui {
namespace {

using graphics::PropId;

const QColor kAxisColor(38, 38, 38);       // box, ticks and labels: a soft black
const QColor kGridColor(0, 0, 0, 38);      // 15 % black: visible, never in the way
constexpr int kLabelGap = 4;               // pixels between a tick and its label

DashStyle dashOf(const std::string& style) {
  if (style == "--") return DashStyle::Dashed;
  if (style == ":") return DashStyle::Dotted;
  if (style == "-.") return DashStyle::DashDot;
  return DashStyle::Solid;
}

LineData lineDataOf(const graphics::Line& line) {
  LineData data;
  if (!line.xArray().isUninitialized()) data.x = line.xArray().doubles();
  if (line.yIsFloat())
    data.yFloats = line.yFloats().data();
  else
    data.yDoubles = line.yDoubles().data();
  data.count = line.size();
  data.color = argbOf(line.color(PropId::Color));
  data.dash = dashOf(line.text(PropId::LineStyle));
  return data;
}

// Markers are outlines in the line's colour ('.' is a small dot), centred on each point.
void drawMarker(QPainter& painter, QPointF at, char marker, double size) {
  const double r = size / 2;
  const auto polygon = [&](int corners, double startDegrees, double innerRatio) {
    QPolygonF points;
    const int steps = innerRatio > 0 ? 2 * corners : corners;
    for (int i = 0; i < steps; ++i) {
      const double radius = (innerRatio > 0 && i % 2) ? r * innerRatio : r;
      const double a = (startDegrees + 360.0 * i / steps) * std::numbers::pi / 180;
      points << at + QPointF(radius * std::cos(a), -radius * std::sin(a));
    }
    painter.drawPolygon(points);
  };
  switch (marker) {
    case 'o': painter.drawEllipse(at, r, r); break;
    case '.':
      painter.save();
      painter.setBrush(painter.pen().color());
      painter.drawEllipse(at, r / 3, r / 3);
      painter.restore();
      break;
    case '+':
    case '*':
      painter.drawLine(at - QPointF(r, 0), at + QPointF(r, 0));
      painter.drawLine(at - QPointF(0, r), at + QPointF(0, r));
      if (marker == '+') break;
      [[fallthrough]];
    case 'x': {
      const double d = marker == '*' ? r * 0.7 : r;
      painter.drawLine(at - QPointF(d, d), at + QPointF(d, d));
      painter.drawLine(at - QPointF(d, -d), at + QPointF(d, -d));
      break;
    }
    case 's': painter.drawRect(QRectF(at - QPointF(r, r), QSizeF(size, size))); break;
    case 'd': polygon(4, 90, 0); break;
    case '^': polygon(3, 90, 0); break;
    case 'v': polygon(3, 270, 0); break;
    case '>': polygon(3, 0, 0); break;
    case '<': polygon(3, 180, 0); break;
    case 'p': polygon(5, 90, 0.4); break;
    case 'h': polygon(6, 90, 0.55); break;
    default: break;
  }
}

void drawMarkers(QPainter& painter, const QRect& box, const graphics::LinearMap& mx,
                 const graphics::LinearMap& my, const std::vector<const graphics::Line*>& lines) {
  painter.save();
  painter.setClipRect(box);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setBrush(Qt::NoBrush);
  for (const graphics::Line* line : lines) {
    const std::string marker = line->text(PropId::Marker);
    if (marker == "none" || marker.empty()) continue;
    painter.setPen(QPen(colorOf(line->color(PropId::Color)), 1));
    const double size = pixelsForPoints(line->number(PropId::MarkerSize));
    for (std::size_t i = 0; i < line->size(); ++i) {
      const QPointF at(mx(line->x(i)), my(line->y(i)));
      if (std::isfinite(at.x()) && std::isfinite(at.y()) &&
          QRectF(box).adjusted(-size, -size, size, size).contains(at))
        drawMarker(painter, at, marker[0], size);
    }
  }
  painter.restore();
}

// Tick positions in whole pixels; ticks outside the box (manual ticks may be) are dropped.
std::vector<std::pair<int, double>> tickPixels(const std::vector<double>& ticks,
                                               const graphics::LinearMap& map, int lo, int hi) {
  std::vector<std::pair<int, double>> out;
  for (double t : ticks) {
    const double p = std::round(map(t));
    if (p >= std::min(lo, hi) && p <= std::max(lo, hi)) out.emplace_back(static_cast<int>(p), t);
  }
  return out;
}

double stepOf(const std::vector<double>& ticks) {
  return ticks.size() >= 2 ? std::abs(ticks[1] - ticks[0]) : 0;
}

void drawFrameAndTicks(QPainter& painter, const graphics::Axes& axes, const QRect& box,
                       const graphics::LinearMap& mx, const graphics::LinearMap& my) {
  const int left = box.left(), right = box.right(), top = box.top(), bottom = box.bottom();
  const std::vector<double> xTicks = axes.xTicks(), yTicks = axes.yTicks();
  const auto xs = tickPixels(xTicks, mx, left, right);
  const auto ys = tickPixels(yTicks, my, bottom, top);
  const bool boxOn = axes.isOn(PropId::Box);
  const int tickLength = std::max(3, static_cast<int>(std::lround(0.01 * std::max(box.width(), box.height()))));

  painter.setPen(QPen(kAxisColor, 1));
  painter.drawLine(left, bottom, right, bottom);
  painter.drawLine(left, top, left, bottom);
  if (boxOn) {
    painter.drawLine(left, top, right, top);
    painter.drawLine(right, top, right, bottom);
  }
  for (const auto& [x, value] : xs) {
    painter.drawLine(x, bottom, x, bottom - tickLength);
    if (boxOn) painter.drawLine(x, top, x, top + tickLength);
  }
  for (const auto& [y, value] : ys) {
    painter.drawLine(left, y, left + tickLength, y);
    if (boxOn) painter.drawLine(right, y, right - tickLength, y);
  }

  QFont font = painter.font();
  font.setPixelSize(pixelsForPoints(axes.number(PropId::FontSize)));
  painter.setFont(font);
  const QFontMetrics metrics(font);
  const int textHeight = metrics.height();
  int widestY = 0;
  for (const auto& [x, value] : xs) {
    const QString label = tickLabel(value, stepOf(xTicks));
    const int width = metrics.horizontalAdvance(label);
    painter.drawText(QRect(x - width / 2 - 1, bottom + kLabelGap, width + 2, textHeight),
                     Qt::AlignCenter, label);
  }
  for (const auto& [y, value] : ys) {
    const QString label = tickLabel(value, stepOf(yTicks));
    const int width = metrics.horizontalAdvance(label);
    widestY = std::max(widestY, width);
    painter.drawText(QRect(left - kLabelGap - 2 * kLabelGap - width, y - textHeight / 2,
                           width + 2 * kLabelGap, textHeight),
                     Qt::AlignRight | Qt::AlignVCenter, label);
  }

  const QString xLabel = textOf(axes.stored(PropId::XLabel));
  if (!xLabel.isEmpty())
    painter.drawText(QRect(left, bottom + 2 * kLabelGap + textHeight, box.width(), textHeight),
                     Qt::AlignCenter, xLabel);
  const QString yLabel = textOf(axes.stored(PropId::YLabel));
  if (!yLabel.isEmpty()) {
    painter.save();
    painter.translate(left - 3 * kLabelGap - widestY - textHeight, bottom);
    painter.rotate(-90);
    painter.drawText(QRect(0, 0, box.height(), textHeight), Qt::AlignCenter, yLabel);
    painter.restore();
  }
  const QString title = textOf(axes.stored(PropId::Title));
  if (!title.isEmpty()) {
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QRect(left, top - kLabelGap - textHeight, box.width(), textHeight),
                     Qt::AlignCenter, title);
  }
}

void drawGrid(QPainter& painter, const graphics::Axes& axes, const QRect& box,
              const graphics::LinearMap& mx, const graphics::LinearMap& my) {
  painter.setPen(QPen(kGridColor, 1));
  if (axes.isOn(PropId::XGrid))
    for (const auto& [x, value] : tickPixels(axes.xTicks(), mx, box.left(), box.right()))
      if (x > box.left() && x < box.right()) painter.drawLine(x, box.top() + 1, x, box.bottom() - 1);
  if (axes.isOn(PropId::YGrid))
    for (const auto& [y, value] : tickPixels(axes.yTicks(), my, box.bottom(), box.top()))
      if (y > box.top() && y < box.bottom()) painter.drawLine(box.left() + 1, y, box.right() - 1, y);
}

}  // namespace

QRect plotBoxOf(const graphics::Axes& axes, int clientHeight) {
  return toQtRect(axes.pixelPosition(), clientHeight);
}

QString tickLabel(double value, double step) {
  if (step > 0 && std::abs(value) < step * 1e-9) return QStringLiteral("0");
  return QString::number(value, 'g', 6);
}

QImage paintAxes(const graphics::Axes& axes, QSize clientSize, int threads) {
  QImage image(clientSize, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull() && !clientSize.isEmpty()) throw std::bad_alloc();
  image.fill(Qt::transparent);
  const QRect box = plotBoxOf(axes, clientSize.height());
  const QRect visible = box.intersected(image.rect());
  if (box.width() < 2 || box.height() < 2 || visible.isEmpty()) return image;

  const graphics::LinearMap mx = graphics::dataToPixel(axes.xLimits(), box.left(), box.right());
  const graphics::LinearMap my = graphics::dataToPixel(axes.yLimits(), box.bottom(), box.top());
  const bool axesShown = axes.isOn(PropId::Visible);

  std::vector<const graphics::Line*> lines;  // oldest first, so that newer lines lie on top
  for (const graphics::Line* line : axes.lines())
    if (line->isOn(PropId::Visible)) lines.push_back(line);
  std::reverse(lines.begin(), lines.end());

  {
    QPainter painter(&image);
    if (axesShown) {
      if (axes.text(PropId::Color) != "none")
        painter.fillRect(box, colorOf(axes.color(PropId::Color)));
      drawGrid(painter, axes, box, mx, my);
    }
  }

  std::vector<LineData> data;
  data.reserve(lines.size());
  for (const graphics::Line* line : lines)
    if (line->text(PropId::LineStyle) != "none") data.push_back(lineDataOf(*line));
  const PixelBuffer pixels{reinterpret_cast<std::uint32_t*>(image.bits()),
                           image.bytesPerLine() / 4, 0, 0};
  const PixelBox clip{visible.left(), visible.top(), visible.right(), visible.bottom()};
  drawLines(pixels, clip, {mx.scale, mx.offset, my.scale, my.offset}, data, threads);

  QPainter painter(&image);
  drawMarkers(painter, box, mx, my, lines);
  if (axesShown) drawFrameAndTicks(painter, axes, box, mx, my);
  return image;
}

}  // namespace qtui

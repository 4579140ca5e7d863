/*
 * Turns one axes of the model into painted layers. layoutOf works out the plot box, the maps from
 * data to pixels, the ticks that fall inside the box and the visible lines; it returns nothing
 * when the box is under two pixels wide or high, or lies wholly outside the client area.
 * paintUnderLines paints the background, grid and band. paintOverLines paints the markers,
 * targets, outline, ticks, texts and key. paintAxesOn runs these stages with the caller's line
 * painter between them. The separate entry points each compute the layout afresh, so a picture
 * painted in parts sees one model state only if nothing changes between the calls.
 */
#include "platform/qt/axes_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/axes.h"
#include "platform/graphics/line.h"
#include "platform/graphics/ticks.h"
#include "platform/qt/geometry.h"
#include "platform/render/line_raster.h"
#include "platform/qt/model_text.h"
#include "platform/qt/plot_key_painter.h"

namespace qtui {
namespace {

using graphics::PropId;

const QColor kAxisColor(38, 38, 38);       // box, ticks and labels: a soft black
const QColor kGridColor(0, 0, 0, 38);      // 15 % black: visible, never in the way
constexpr int kLabelGap = 4;               // pixels between a tick and its label

// Any other style text, such as "-" or "none", falls back to Solid.
render::DashStyle dashOf(const std::string& style) {
  if (style == "--") return render::DashStyle::Dashed;
  if (style == ":") return render::DashStyle::Dotted;
  if (style == "-.") return render::DashStyle::DashDot;
  return render::DashStyle::Solid;
}

}  // namespace

render::LineData lineDataOf(const graphics::Line& line) {
  render::LineData data;
  // A range x passes only its first value and offset, so no x array is needed; any other x passes
  // the array's doubles.
  if (line.xIsRange()) {
    data.xFirst = line.xRange().first;
    data.xOffset = line.xRange().offset;
  } else {
    data.x = line.xArray().doubles();
  }
  data.y = line.yData();
  // This cast keeps its meaning only while render::ValueType numbers its values as graphics::YType
  // does.
  data.yType = static_cast<render::ValueType>(line.yType());
  data.count = line.size();
  data.color = argbOf(line.color(PropId::Color));
  data.dash = dashOf(line.text(PropId::LineStyle));
  return data;
}

namespace {

// Markers are outlines in the line's colour ('.' is a small dot), centred on each point.
void drawMarker(QPainter& painter, QPointF at, char marker, double size) {
  // The lambda places the corners on a circle of radius r, starting at startDegrees
  // counter-clockwise from the right. The sine is negated because client y grows downwards. For
  // '^' (3 corners from 90°) the points lie at 90°, 210° and 330°, so the tip points up.
  const double r = size / 2;
  const auto polygon = [&](int corners, double startDegrees, double innerRatio) {
    QPolygonF points;
    // A positive innerRatio doubles the points and pulls every odd one in to r * innerRatio,
    // giving a star: 'p' has 10 points, alternating r and 0.4 r.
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
    // The dot is filled with the pen's colour and has a third of the radius. save/restore brings
    // back the NoBrush that drawMarkers set, so the markers after it stay outlines.
    case '.':
      painter.save();
      painter.setBrush(painter.pen().color());
      painter.drawEllipse(at, r / 3, r / 3);
      painter.restore();
      break;
    // '+' draws the two straight strokes and stops. '*' falls through to add the diagonals of 'x',
    // cut to 0.7 r so that their ends lie about r from the centre (0.7 × √2 ≈ 0.99).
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
    // The square's side is the whole size, with its corner at r up and left of the point.
    case 's': painter.drawRect(QRectF(at - QPointF(r, r), QSizeF(size, size))); break;
    case 'd': polygon(4, 90, 0); break;
    case '^': polygon(3, 90, 0); break;
    case 'v': polygon(3, 270, 0); break;
    case '>': polygon(3, 0, 0); break;
    case '<': polygon(3, 180, 0); break;
    case 'p': polygon(5, 90, 0.4); break;
    case 'h': polygon(6, 90, 0.55); break;
    // An unknown marker letter draws nothing.
    default: break;
  }
}

void drawMarkers(QPainter& painter, const QRect& box, const graphics::LinearMap& mx,
                 const graphics::LinearMap& my, const std::vector<const graphics::Line*>& lines) {
  // A marker whose point lies in the box is drawn whole, even where it reaches over the edge.
  const QRectF inside = QRectF(box).adjusted(-0.5, -0.5, 0.5, 0.5);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setBrush(Qt::NoBrush);
  for (const graphics::Line* line : lines) {
    if (!hasMarkers(*line)) continue;
    // Only the first character picks the shape. hasMarkers has already ruled out empty text, so
    // marker[0] exists.
    const std::string marker = line->text(PropId::Marker);
    painter.setPen(QPen(colorOf(line->color(PropId::Color)), 1));
    const double size = pixelsForPoints(line->number(PropId::MarkerSize));
    for (std::size_t i = 0; i < line->size(); ++i) {
      // Every point of the line is mapped. A point outside the widened box is skipped whole, never
      // clipped.
      const QPointF at(mx(line->x(i)), my(line->y(i)));
      if (inside.contains(at)) drawMarker(painter, at, marker[0], size);
    }
  }
  painter.restore();
}

// A tick: its pixel along the axis and its value.
struct Tick {
  int pixel;
  double value;
};

// The ticks of both axes in whole pixels, with their steps for the labels.
struct AxesTicks {
  std::vector<Tick> x, y;
  double xStep = 0, yStep = 0;
};

// Ticks outside the box (manual ticks may be) are dropped.
std::vector<Tick> ticksOnAxis(const std::vector<double>& ticks, const graphics::LinearMap& map,
                              int lo, int hi) {
  std::vector<Tick> out;
  for (double t : ticks) {
    // Ticks are rounded to whole pixels before the test. min/max let the y axis be passed
    // bottom-first, where lo is larger than hi in client coordinates.
    const double p = std::round(map(t));
    if (p >= std::min(lo, hi) && p <= std::max(lo, hi)) out.push_back({static_cast<int>(p), t});
  }
  return out;
}

double stepOf(const std::vector<double>& ticks) {
  // The step comes from the first two ticks only, as an absolute value so that descending ticks
  // work too. With fewer than two ticks it is 0, which turns off the zero snapping in tickLabel.
  return ticks.size() >= 2 ? std::abs(ticks[1] - ticks[0]) : 0;
}

AxesTicks ticksOf(const graphics::Axes& axes, const QRect& box, const graphics::LinearMap& mx,
                  const graphics::LinearMap& my) {
  const std::vector<double> xs = axes.xTicks(), ys = axes.yTicks();
  // The steps come from the full tick lists, so a tick dropped for lying outside the box does not
  // change the labels' step.
  return {ticksOnAxis(xs, mx, box.left(), box.right()), ticksOnAxis(ys, my, box.bottom(), box.top()),
          stepOf(xs), stepOf(ys)};
}

// Grid lines inside the box, under the data.
void drawGrid(QPainter& painter, const graphics::Axes& axes, const QRect& box,
              const AxesTicks& ticks) {
  painter.setPen(QPen(kGridColor, 1));
  // Grid lines on the box's edges are skipped. The others stop one pixel short of each edge, so
  // that they never draw over the outline.
  if (axes.isOn(PropId::XGrid))
    for (const Tick& t : ticks.x)
      if (t.pixel > box.left() && t.pixel < box.right())
        painter.drawLine(t.pixel, box.top() + 1, t.pixel, box.bottom() - 1);
  if (axes.isOn(PropId::YGrid))
    for (const Tick& t : ticks.y)
      if (t.pixel > box.top() && t.pixel < box.bottom())
        painter.drawLine(box.left() + 1, t.pixel, box.right() - 1, t.pixel);
}

// The axis lines (all four sides with Box on) and inward ticks, mirrored with Box on.
void drawBoxAndTicks(QPainter& painter, const graphics::Axes& axes, const QRect& box,
                     const AxesTicks& ticks) {
  const int left = box.left(), right = box.right(), top = box.top(), bottom = box.bottom();
  const bool boxOn = axes.isOn(PropId::Box);
  // The tick length is 1 % of the box's longer side, and at least 3 pixels. For example, a 560 ×
  // 420 box gives lround(5.6) = 6.
  const int tickLength =
      std::max(3, static_cast<int>(std::lround(0.01 * std::max(box.width(), box.height()))));
  painter.setPen(QPen(kAxisColor, 1));
  painter.drawLine(left, bottom, right, bottom);
  painter.drawLine(left, top, left, bottom);
  if (boxOn) {
    painter.drawLine(left, top, right, top);
    painter.drawLine(right, top, right, bottom);
  }
  for (const Tick& t : ticks.x) {
    // Ticks point inwards: x ticks up from the bottom, y ticks right from the left edge. The
    // mirrored copies with Box on point down and left.
    painter.drawLine(t.pixel, bottom, t.pixel, bottom - tickLength);
    if (boxOn) painter.drawLine(t.pixel, top, t.pixel, top + tickLength);
  }
  for (const Tick& t : ticks.y) {
    painter.drawLine(left, t.pixel, left + tickLength, t.pixel);
    if (boxOn) painter.drawLine(right, t.pixel, right - tickLength, t.pixel);
  }
}

// Tick labels outside the box, then the axis labels beyond them and the title above.
void drawTexts(QPainter& painter, const graphics::Axes& axes, const QRect& box,
               const AxesTicks& ticks) {
  QFont font = painter.font();
  font.setPixelSize(axesTextPixels(axes));
  painter.setFont(font);
  painter.setPen(kAxisColor);
  const QFontMetrics metrics(font);
  const int textHeight = metrics.height();

  for (const Tick& t : ticks.x) {
    const QString label = tickLabel(t.value, ticks.xStep);
    const int width = metrics.horizontalAdvance(label);
    // The label's rectangle is centred on the tick and one pixel wider on each side than the text,
    // so that rounding cannot clip it.
    painter.drawText(QRect(t.pixel - width / 2 - 1, box.bottom() + kLabelGap, width + 2, textHeight),
                     Qt::AlignCenter, label);
  }
  int widestY = 0;
  for (const Tick& t : ticks.y) {
    const QString label = tickLabel(t.value, ticks.yStep);
    const int width = metrics.horizontalAdvance(label);
    widestY = std::max(widestY, width);
    // Y labels end kLabelGap left of the box, right-aligned. widestY keeps the widest of them so
    // that the y-axis label can clear them all.
    painter.drawText(QRect(box.left() - kLabelGap - width - 2, t.pixel - textHeight / 2, width + 2,
                           textHeight),
                     Qt::AlignRight | Qt::AlignVCenter, label);
  }

  const QString xLabel = textOf(axes.stored(PropId::XLabel));
  if (!xLabel.isEmpty())
    painter.drawText(QRect(box.left(), box.bottom() + 2 * kLabelGap + textHeight, box.width(),
                           textHeight),
                     Qt::AlignCenter, xLabel);
  const QString yLabel = textOf(axes.stored(PropId::YLabel));
  if (!yLabel.isEmpty()) {
    painter.save();
    // After rotate(-90), the rectangle's width runs up the box from its bottom and its height
    // extends to the right of the origin. The label therefore ends 3 × kLabelGap + widestY left of
    // the box. With kLabelGap 4 and labels 30 pixels wide, that is 42 pixels.
    painter.translate(box.left() - 3 * kLabelGap - widestY - textHeight, box.bottom());
    painter.rotate(-90);
    painter.drawText(QRect(0, 0, box.height(), textHeight), Qt::AlignCenter, yLabel);
    painter.restore();
  }
  const QString title = textOf(axes.stored(PropId::Title));
  if (!title.isEmpty()) {
    // Bold is set last, so only the title uses it.
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(box.left(), box.top() - kLabelGap - textHeight, box.width(), textHeight),
                     Qt::AlignCenter, title);
  }
}

// What both ways of painting an axes share: the plot box, its maps and ticks, and the lines.
struct AxesLayout {
  QRect box;
  graphics::LinearMap mx, my;
  AxesTicks ticks;
  std::vector<const graphics::Line*> lines;  // visible, oldest first
  bool shown;                                // the axes' own Visible: box, grid and texts
};

// Nothing is painted for a box too small or wholly outside the client area.
std::optional<AxesLayout> layoutOf(const graphics::Axes& axes, QSize clientSize) {
  const QRect box = plotBoxOf(axes, clientSize.height());
  // Nothing is drawn for such a box: the callers all treat nullopt as "paint nothing".
  if (box.width() < 2 || box.height() < 2 || !box.intersects(QRect(QPoint(), clientSize)))
    return std::nullopt;
  AxesLayout layout;
  layout.box = box;
  layout.mx = graphics::dataToPixel(axes.xLimits(), box.left(), box.right());
  layout.my = graphics::dataToPixel(axes.yLimits(), box.bottom(), box.top());
  layout.ticks = ticksOf(axes, box, layout.mx, layout.my);
  layout.shown = axes.isOn(PropId::Visible);
  for (const graphics::Line* line : axes.lines())
    if (line->isOn(PropId::Visible)) layout.lines.push_back(line);
  std::reverse(layout.lines.begin(), layout.lines.end());  // newer lines lie on top
  return layout;
}

void paintUnderLines(QPainter& painter, const graphics::Axes& axes, const AxesLayout& layout) {
  if (!layout.shown) return;
  // An axes Color of "none" leaves the box unfilled, so the figure behind it shows through.
  if (axes.text(PropId::Color) != "none")
    painter.fillRect(layout.box, colorOf(axes.color(PropId::Color)));
  drawGrid(painter, axes, layout.box, layout.ticks);
  paintBand(painter, axes, layout.box, layout.my);
}

void paintOverLines(QPainter& painter, const graphics::Axes& axes, const AxesLayout& layout) {
  // Markers belong to the lines, so they are drawn even when the axes' own Visible is off. The
  // box, ticks, texts and key are drawn only when it is on.
  drawMarkers(painter, layout.box, layout.mx, layout.my, layout.lines);
  if (layout.shown) {
    paintTargets(painter, axes, layout.box, layout.my);
    drawBoxAndTicks(painter, axes, layout.box, layout.ticks);
    drawTexts(painter, axes, layout.box, layout.ticks);
    paintKey(painter, axes, layout.box);
  }
}

}  // namespace

QRect toDevicePixels(const QRect& logical, double dpr) {
  // Edges are scaled, not sizes, so rectangles that touch in logical pixels also touch in device
  // pixels, with no gap or overlap. The right edge scales the exclusive edge right + 1 and then
  // steps back one pixel. With dpr 1.5, logical left 1 and right 2 become 2 and lround(4.5) - 1 =
  // 4: three device pixels for two logical ones.
  const auto edge = [dpr](int v) { return static_cast<int>(std::lround(v * dpr)); };
  return QRect(QPoint(edge(logical.left()), edge(logical.top())),
               QPoint(edge(logical.right() + 1) - 1, edge(logical.bottom() + 1) - 1));
}

QRect plotBoxOf(const graphics::Axes& axes, int clientHeight) {
  // The model's Position is turned into y-down client coordinates, which is why the client height
  // is needed.
  return toQtRect(axes.pixelPosition(), clientHeight);
}

QString tickLabel(double value, double step) {
  // A tick at 1.4e-17, from adding 0.1 steps, is below 0.1 × 1e-9 and reads "0". Other values use
  // up to six significant digits.
  if (step > 0 && std::abs(value) < step * 1e-9) return QStringLiteral("0");
  return QString::number(value, 'g', 6);
}

std::optional<PlotLines> plotLinesOf(const graphics::Axes& axes, QSize clientSize) {
  const std::optional<AxesLayout> layout = layoutOf(axes, clientSize);
  if (!layout) return std::nullopt;
  // The ticks and the axes' own Visible stay behind; only what a line painter needs is handed
  // over.
  return PlotLines{layout->box, layout->mx, layout->my, layout->lines};
}

void paintAxesUnderLines(QPainter& painter, const graphics::Axes& axes, QSize clientSize) {
  if (const std::optional<AxesLayout> layout = layoutOf(axes, clientSize))
    paintUnderLines(painter, axes, *layout);
}

void paintAxesOverLines(QPainter& painter, const graphics::Axes& axes, QSize clientSize) {
  if (const std::optional<AxesLayout> layout = layoutOf(axes, clientSize))
    paintOverLines(painter, axes, *layout);
}

bool hasMarkers(const graphics::Line& line) {
  const std::string marker = line.text(PropId::Marker);
  // "none" and empty text both mean that there are no markers.
  return marker != "none" && !marker.empty();
}

void paintAxesOn(QPainter& painter, const graphics::Axes& axes, QSize clientSize,
                 const LinePainter& drawLines) {
  const std::optional<AxesLayout> layout = layoutOf(axes, clientSize);
  if (!layout) return;
  // Each part starts from the caller's painter state, as paintAxes' parts start afresh.
  painter.save();
  paintUnderLines(painter, axes, *layout);
  painter.restore();
  painter.save();
  // The lines go between the two stages. Markers are part of the stage over them, so they lie on
  // top of every line.
  drawLines(painter, PlotLines{layout->box, layout->mx, layout->my, layout->lines});
  painter.restore();
  painter.save();
  paintOverLines(painter, axes, *layout);
  painter.restore();
}

}  // namespace qtui

/*
 * Paints the band, the target lines and the key onto any painter, given the plot box and the y
 * mapping. The band and targets are kept inside the box, and the key is sized from the axes' text
 * pixels; the target and key functions restore the painter's state when done.
 */
#include "platform/qt/plot_key_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/graphics/axes.h"
#include "platform/graphics/plot_key.h"
#include "platform/qt/model_text.h"

namespace qtui {
namespace {

using graphics::KeyEntry;

constexpr int kBandAlpha = 28;     // 11 %: the lines stay clear over it
constexpr int kSample = 28;        // length of a line sample in the key
constexpr int kPadding = 6;
constexpr int kInset = 8;          // from the plot box's corner

// Any other style, "-" included, is drawn solid.
Qt::PenStyle penStyleOf(const std::string& style) {
  if (style == "--") return Qt::DashLine;
  if (style == ":") return Qt::DotLine;
  if (style == "-.") return Qt::DashDotLine;
  return Qt::SolidLine;
}

QColor bandColorOf(const graphics::Rgb& rgb) {
  QColor color = colorOf(rgb);
  color.setAlpha(kBandAlpha);
  return color;
}

}  // namespace

void paintBand(QPainter& painter, const graphics::Axes& axes, const QRect& box,
               const graphics::LinearMap& y) {
  const auto band = graphics::bandShown(axes);
  if (!band) return;
  // The high value maps to the upper pixel; both ends clamp to the box, so a band wholly outside
  // collapses to one edge and is skipped below.
  const double top = std::clamp(y(band->hi), double(box.top()), double(box.bottom()));
  const double bottom = std::clamp(y(band->lo), double(box.top()), double(box.bottom()));
  if (bottom <= top) return;
  painter.fillRect(QRectF(box.left(), top, box.width(), bottom - top), bandColorOf(band->color));
}

void paintTargets(QPainter& painter, const graphics::Axes& axes, const QRect& box,
                  const graphics::LinearMap& y) {
  painter.save();
  painter.setPen(QPen(colorOf(graphics::kTargetColor), 1));
  for (double t : graphics::targetLines(axes)) {
    // Rounded so the one-pixel line falls on a whole pixel; lines outside the box are skipped, not
    // clamped.
    const double at = std::round(y(t));
    if (at < box.top() || at > box.bottom()) continue;
    painter.drawLine(QPointF(box.left() + 1, at), QPointF(box.right() - 1, at));
  }
  painter.restore();
}

void paintKey(QPainter& painter, const graphics::Axes& axes, const QRect& box) {
  const std::vector<KeyEntry> entries = graphics::keyEntries(axes);
  if (entries.empty()) return;
  painter.save();
  QFont font = painter.font();
  font.setPixelSize(axesTextPixels(axes));
  painter.setFont(font);
  const QFontMetrics metrics(font);
  const int row = metrics.height() + 2;
  int widest = 0;
  for (const KeyEntry& e : entries)
    widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(e.text)));
  // Width is padding, sample, padding, text, padding; height is the rows plus padding above and
  // below, e.g. 3 rows of 18 give 54 + 12 = 66.
  const QRect frame(box.left() + kInset, box.top() + kInset,
                    kSample + 3 * kPadding + widest, static_cast<int>(entries.size()) * row + 2 * kPadding);
  painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
  painter.setBrush(QColor(255, 255, 255, 235));
  painter.drawRect(frame);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const KeyEntry& e = entries[i];
    const int top = frame.top() + kPadding + static_cast<int>(i) * row;
    const int middle = top + row / 2;
    // The sample sits 2 pixels inside its row at top and bottom, so neighbouring band samples do
    // not touch.
    const QRect sample(frame.left() + kPadding, top + 2, kSample, row - 4);
    if (e.kind == KeyEntry::Kind::Band) {
      painter.fillRect(sample, bandColorOf(e.color));
    } else {
      painter.setPen(QPen(colorOf(e.color), 1, penStyleOf(e.lineStyle)));
      painter.drawLine(sample.left(), middle, sample.right(), middle);
    }
    painter.setPen(QColor(38, 38, 38));
    painter.drawText(QRect(sample.right() + kPadding, top, widest + 2, row),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(e.text));
  }
  painter.restore();
}

}  // namespace qtui

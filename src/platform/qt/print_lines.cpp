#include "platform/qt/print_lines.h"

#include <QPainter>
#include <QPen>
#include <QRectF>
#include <cmath>
#include <optional>
#include <string>

#include "platform/graphics/line.h"
#include "platform/render/column_reducer.h"
#include "platform/qt/model_text.h"
#include "platform/render/segment_clip.h"

namespace qtui {
namespace {

using graphics::PropId;

// Turns the points of a line into the runs that lie inside the box, segment by segment: a
// visible part that does not start where the run ends (the line was outside) starts a new run.
class RunBuilder {
 public:
  RunBuilder(const QRectF& clip, const std::function<void(const QPolygonF&)>& emit)
      : clip_{clip.left(), clip.top(), clip.right(), clip.bottom()}, emit_(emit) {}

  void to(QPointF point) {
    if (previous_) {
      double x0 = previous_->x(), y0 = previous_->y(), x1 = point.x(), y1 = point.y();
      if (render::clipSegment(clip_, x0, y0, x1, y1)) {
        const QPointF a(x0, y0), b(x1, y1);
        if (run_.isEmpty() || run_.last() != a) {
          finish();
          run_ << a;
        }
        run_ << b;
      }
    }
    previous_ = point;
  }

  // The next point does not connect to the previous one.
  void lift() {
    finish();
    previous_.reset();
  }

  void finish() {
    if (run_.size() >= 2) emit_(run_);
    run_.clear();
  }

 private:
  const render::ClipRect clip_;
  const std::function<void(const QPolygonF&)>& emit_;
  std::optional<QPointF> previous_;
  QPolygonF run_;
};


// One pixel wide, with the screen's dash lengths (line_raster.cpp) in pen widths.
QPen penFor(const graphics::Line& line) {
  QPen pen(colorOf(line.color(PropId::Color)), 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
  const std::string style = line.text(PropId::LineStyle);
  if (style == "--")
    pen.setDashPattern({6, 4});
  else if (style == ":")
    pen.setDashPattern({1, 2});
  else if (style == "-.")
    pen.setDashPattern({6, 3, 1, 3});
  return pen;
}

}  // namespace

void forEachVisibleRun(const graphics::Line& line, const graphics::LinearMap& x,
                       const graphics::LinearMap& y, const QRect& box,
                       const std::function<void(const QPolygonF&)>& run) {
  if (box.width() < 1 || box.height() < 1 || line.size() < 2) return;
  // The edge pixels' coordinates, as the screen clips at its edge pixels' centres.
  const QRectF clip(QPointF(box.left(), box.top()), QPointF(box.right(), box.bottom()));
  RunBuilder builder(clip, run);
  const auto emit = [&builder](const QPointF& p) { builder.to(p); };
  render::ColumnReducer<QPointF, decltype(emit)> reducer(emit);
  const bool reduce =
      line.size() > render::kPointsPerColumnWorthReducing * static_cast<std::size_t>(box.width());
  for (std::size_t i = 0; i < line.size(); ++i) {
    const QPointF point(x(line.x(i)), y(line.y(i)));
    if (!std::isfinite(point.x()) || !std::isfinite(point.y())) {
      reducer.flush();
      builder.lift();  // NaN breaks the line; an infinite point cannot be joined
      continue;
    }
    if (reduce && clip.contains(point)) {
      reducer.add(point, std::lround(point.x()), point.y());
    } else {
      reducer.flush();
      builder.to(point);
    }
  }
  reducer.flush();
  builder.finish();
}

void drawLinesAsPaths(QPainter& painter, const PlotLines& plot) {
  painter.setBrush(Qt::NoBrush);
  for (const graphics::Line* line : plot.lines) {
    if (line->text(PropId::LineStyle) == "none") continue;
    painter.setPen(penFor(*line));
    forEachVisibleRun(*line, plot.x, plot.y, plot.box,
                      [&](const QPolygonF& points) { painter.drawPolyline(points); });
  }
}

}  // namespace qtui

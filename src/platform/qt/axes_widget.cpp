#include "platform/qt/axes_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/graphics/axes.h"
#include "platform/graphics/registry.h"
#include "platform/qt/event_guard.h"
#include "platform/render/line_raster.h"

namespace qtui {

AxesWidget::AxesWidget(double axesHandle, QWidget* figureWindow)
    : QWidget(figureWindow), handle_(axesHandle) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AxesWidget::modelChanged() { update(); }

const QImage& AxesWidget::picture() {
  refresh();
  return cache_;
}

void AxesWidget::refresh() {
  linesDrawnLastRefresh_ = 0;
  const auto* found = graphics::downcast<graphics::Axes>(graphics::findObject(handle_));
  if (!found) {
    cache_ = QImage();
    return;
  }
  const graphics::Axes& axes = *found;
  const double dpr = devicePixelRatioF();
  if (!cache_.isNull() && cache_.deviceIndependentSize().toSize() == size() &&
      cache_.devicePixelRatio() == dpr && cachedRevision_ == axes.revision())
    return;
  cache_ = canvas_.paint(axes, size(), dpr, render::lineDrawingThreads());
  linesDrawnLastRefresh_ = canvas_.linesDrawnLastTime();
  cachedRevision_ = axes.revision();
}

void AxesWidget::paintEvent(QPaintEvent* event) {
  guardedEvent([&] {
    if (holds_ == 0) refresh();
    if (cache_.isNull()) return;
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.drawImage(QPoint(0, 0), cache_);
  });
}

}  // namespace qtui

/*
 * Shows one axes through a cached device-pixel image. refresh looks the axes up by handle. It
 * stops early when the cache matches the size, pixel ratio and revision and has every line drawn.
 * During an action, it also stops when a redraw of the right size is not yet due by the pacing.
 * Otherwise the canvas paints under a time limit during an action and without one outside it.
 * comeBackLater queues one later update for undrawn lines or skipped redraws. paintEvent refreshes
 * unless a RefreshHold lives, then copies the cache.
 */
#include "platform/qt/axes_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "platform/graphics/axes.h"
#include "platform/graphics/registry.h"
#include "platform/qt/event_guard.h"
#include "platform/runtime/interrupt.h"
#include "platform/render/line_raster.h"

namespace qtui {

AxesWidget::AxesWidget(double axesHandle, QWidget* figureWindow)
    : QWidget(figureWindow), handle_(axesHandle) {
  // Clicks pass through to whatever lies under the widget.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AxesWidget::modelChanged() { update(); }

const QImage& AxesWidget::picture() {
  refresh(false);
  return cache_;
}

void AxesWidget::refresh(bool whenDue) {
  linesDrawnLastRefresh_ = 0;
  const auto* found = graphics::downcast<graphics::Axes>(graphics::findObject(handle_));
  if (!found) {
    // The axes are gone, so the empty image makes paintEvent draw nothing.
    cache_ = QImage();
    return;
  }
  const graphics::Axes& axes = *found;
  const double dpr = devicePixelRatioF();
  if (!cache_.isNull() && cache_.deviceIndependentSize().toSize() == size() &&
      cache_.devicePixelRatio() == dpr && cachedRevision_ == axes.revision() && cacheComplete_)
    return;
  const auto start = mclRepaintPacing::Clock::now();
  const bool duringAction = whenDue && mclActionRunning();
  // A cache of the wrong size is always redrawn; only a right-sized one may be left showing until
  // the redraw is due.
  if (duringAction && !cache_.isNull() && cache_.deviceIndependentSize().toSize() == size() &&
      !redraws_.due(start)) {
    comeBackLater();
    return;
  }
  const auto drawUntil =
      duringAction ? start + kLinesTimePerRepaint : PlotCanvas::Clock::time_point::max();
  cache_ = canvas_.paint(axes, size(), dpr, render::lineDrawingThreads(), drawUntil);
  redraws_.painted(start, mclRepaintPacing::Clock::now());
  linesDrawnLastRefresh_ = canvas_.linesDrawnLastTime();
  cachedRevision_ = axes.revision();
  cacheComplete_ = canvas_.drewAllLines();
  if (!cacheComplete_) comeBackLater();  // for the lines left
}

void AxesWidget::comeBackLater() {
  // At most one timer is pending. Further requests before it fires add nothing.
  if (updateScheduled_) return;
  updateScheduled_ = true;
  // With this as context, Qt drops the timer if the widget is destroyed first.
  QTimer::singleShot(100, this, [this] {
    updateScheduled_ = false;
    update();
  });
}

void AxesWidget::paintEvent(QPaintEvent* event) {
  guardedEvent([&] {
    // A repaint under a hold shows the last picture; the one that brings it up to date
    // must still come, even when nothing changes after the action that held it.
    if (holds_ == 0)
      refresh(true);
    else
      comeBackLater();
    if (cache_.isNull()) return;
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.drawImage(QPoint(0, 0), cache_);
  });
}

}  // namespace qtui

// The on-screen view of one axes: a transparent widget over the whole client area of its
// figure (tick labels may reach anywhere around the box), lowest of the figure's children and
// transparent to the mouse.
//
// It keeps the picture of the axes (plot_canvas.h) with the axes' revision and the size and
// pixel density it was painted for, and paints again only when one of them has changed; every
// other repaint (a button hovered, the window exposed) just copies the cached pixels. Lines
// added since the last repaint are drawn onto the picture without drawing the others again.
// During an action, a redraw that is slow (a dense plot drawn afresh because its limits moved)
// is not repeated until nine times its cost has passed: meanwhile repaints show the last picture, so that
// redrawing never takes more than a tenth of a long action's time. And a repaint during an
// action draws lines for about kLinesTimePerRepaint only, leaving the rest to the next ones, so
// that a repaint that comes after many walks does not hold up the action either.
#pragma once

#include <QImage>
#include <QWidget>
#include <chrono>
#include <cstdint>

#include "platform/qt/plot_canvas.h"
#include "platform/runtime/repaint_pacing.h"

namespace qtui {

class AxesWidget : public QWidget {
 public:
  AxesWidget(double axesHandle, QWidget* figureWindow);

  double handle() const { return handle_; }
  // The model changed something drawn: repaint on the loop's schedule.
  void modelChanged();

  // While one lives, axes paint their last picture instead of bringing it up to date: the
  // window answers input during an action without paying for a repaint the action's pacing
  // has not allowed yet.
  class RefreshHold {
   public:
    RefreshHold() { ++holds_; }
    ~RefreshHold() { --holds_; }
    RefreshHold(const RefreshHold&) = delete;
    RefreshHold& operator=(const RefreshHold&) = delete;
  };
  // The picture as it is now, brought up to date first (for --grab and tests).
  const QImage& picture();
  // How many lines the last refresh of the picture drew (none when nothing had changed).
  std::size_t linesDrawnLastRefresh() const { return linesDrawnLastRefresh_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // `whenDue` false brings the picture up to date now.
  void refresh(bool whenDue);
  // Another repaint in a while (the last one was not due, or left lines undrawn).
  void comeBackLater();

  static constexpr std::chrono::milliseconds kLinesTimePerRepaint{15};

  static inline int holds_ = 0;
  const double handle_;
  PlotCanvas canvas_;
  QImage cache_;  // in device pixels
  std::uint64_t cachedRevision_ = 0;
  bool cacheComplete_ = false;  // every line of that revision drawn
  std::size_t linesDrawnLastRefresh_ = 0;
  mclRepaintPacing redraws_{std::chrono::milliseconds(0)};
  bool updateScheduled_ = false;
};

}  // namespace qtui

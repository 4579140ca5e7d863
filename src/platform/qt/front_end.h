// The Qt front end of the graphics model: it listens to the model (GraphicsObserver) and keeps
// one FigureWindow per figure in step with it. It only records and schedules: widgets repaint
// on the loop's own schedule, never from inside a change of the model.
//
// While it lives it is the model's observer, drawnow hook and print handler (print.h), and it
// has told the model the screen's size. The loop should end when no figure is visible any
// more: the front end checks that after every change that may hide the last one and then asks
// the running loop to exit.
#pragma once

#include <QObject>
#include <QPointer>
#include <map>
#include <vector>

#include "platform/graphics/observer.h"

namespace qtui {

class FigureWindow;

class FrontEnd final : public graphics::GraphicsObserver {
 public:
  FrontEnd();
  ~FrontEnd() override;
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;

  FigureWindow* windowOf(double figureHandle) const;  // nullptr when it has none
  // Whether the model has a figure with Visible "on".
  static bool anyFigureVisible();
  // Lets Qt show what has changed: layouts, pending repaints, window mapping.
  static void flush();

  void figureCreated(graphics::Figure& figure) override;
  void figureDeleted(double handle) override;
  void childAdded(graphics::GraphicsObject& parent, graphics::GraphicsObject& child) override;
  void childRemoved(graphics::GraphicsObject& parent, graphics::GraphicsObject& child) override;
  void propertyChanged(graphics::GraphicsObject& object, std::string_view name) override;
  void linesChanged(graphics::Axes& axes) override;
  void raiseRequested(graphics::Figure& figure) override;

 private:
  FigureWindow* windowFor(graphics::GraphicsObject& object) const;
  void scheduleQuitCheck();

  std::map<double, FigureWindow*> windows_;
  std::vector<QPointer<FigureWindow>> retired_;  // deleted later; whatever is left, by us
  QObject timerContext_;                         // cancels pending checks when we go
  graphics::GraphicsObserver* previousObserver_;
};

}  // namespace qtui

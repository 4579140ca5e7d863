// The Qt front end of the graphics model: the graphics::FrontEnd that keeps one FigureWindow
// per figure in step with the model. It only records and schedules: widgets repaint on the
// loop's own schedule, never from inside a change of the model.
//
// While it lives it is the model's registered front end: it hears of the changes, prints
// (print.h), flushes on drawnow and lets the windows repaint while an action runs; and it has
// told the model the screen's size. The loop should end when no figure is visible any more:
// the front end checks that after every change that may hide the last one and then asks the
// running loop to exit.
#pragma once

#include <QObject>
#include <QPointer>
#include <map>
#include <vector>

#include "platform/graphics/frontend.h"

namespace qtui {

class FigureWindow;

class FrontEnd final : public graphics::FrontEnd {
 public:
  // `headless`: no window system to show anything on, so nothing repaints during an action.
  explicit FrontEnd(bool headless = false);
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
  void propertyChanged(graphics::GraphicsObject& object, graphics::PropId property) override;
  void linesChanged(graphics::Axes& axes) override;
  void raiseRequested(graphics::Figure& figure) override;
  void print(const graphics::PrintRequest& request) override;
  void drawnow() override;
  void actionProgress() override;
  void showHelp() override;
  std::optional<mxArray> typedString(const graphics::GraphicsObject& control) override;

 private:
  FigureWindow* windowFor(graphics::GraphicsObject& object) const;
  void scheduleQuitCheck();

  std::map<double, FigureWindow*> windows_;
  std::vector<QPointer<FigureWindow>> retired_;  // deleted later; whatever is left, by us
  QObject timerContext_;                         // cancels pending checks when we go
  const bool headless_;
  graphics::FrontEnd* previous_;
};

}  // namespace qtui

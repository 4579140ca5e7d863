// The window of one figure: a top-level widget whose client area is the figure's Position,
// with one child widget per axes (AxesWidget) and per ui control (ControlWidget), each
// placed where the model says. It holds handles, never pointers into the model, and looks
// the figure up whenever it needs it.
//
// Stacking: axes lowest, then frames, then every other control, so that frames group the
// controls drawn over them.
//
// Controls are laid out for the size the figure had when its window was made; when the window
// is made smaller or larger, every control's text shrinks or grows by the same factor, so that
// the window keeps its proportions instead of cutting words.
//
// Tab visits the controls in reading order (row by row, left to right); an edit box's name for
// screen readers is the text beside it. The window's own keys and its status strip are in
// window_commands.h and status_strip.h. When first shown, the whole window (title bar
// included) is fitted into the screen's free area, and texts grow and shrink with the window.
//
// The user moving or resizing the window is written back to the model (without echo);
// closing it asks the model to close the figure (callbacks.h), which then removes the window.
#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <optional>

#include "platform/graphics/property.h"

namespace graphics {
class Figure;
class GraphicsObject;
}  // namespace graphics

namespace qtui {

class AxesWidget;
class ControlWidget;
class StatusStrip;

class FigureWindow : public QWidget {
 public:
  explicit FigureWindow(const graphics::Figure& figure);

  double handle() const { return handle_; }

  // --- From the model -----------------------------------------------------------------
  // Title, colour, resizability, geometry and visibility from the figure's properties.
  void showFigure(const graphics::Figure& figure);
  void childAdded(const graphics::GraphicsObject& child);
  void childRemoved(double handle);
  void childChanged(const graphics::GraphicsObject& child, graphics::PropId property);
  void axesChanged(double axesHandle);
  // Every child where the model puts it in the current client area.
  void layoutChildren();

  AxesWidget* axesWidget(double axesHandle) const;
  StatusStrip& statusStrip() { return *strip_; }
  // What the edit box of the control with `handle` shows now; nothing for any other control.
  std::optional<QString> typedTextOf(double handle) const;
  // Runs the TypingFcn of every control that has one, soon (once for many calls): the text
  // shown in an edit box changed, or the window was made.
  void scheduleTypingCallbacks();

  // While an action runs: the controls take no input (they show disabled); afterwards each
  // is as the model says again, and the focus goes back where it was.
  void setBusy(bool busy);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void addControl(const graphics::GraphicsObject& control);
  void place(const graphics::GraphicsObject& child, QWidget& widget);
  void stackNewChild(const graphics::GraphicsObject& child);
  // Frames under the other controls, axes under everything.
  void restack();
  void writeGeometryToModel();
  void reportFrameMargins();
  void updateFontScale();
  void orderTabStops();
  void runTypingCallbacks();

  const double handle_;
  const QSize laidOutFor_;  // the client size the figure had when its window was made
  double fontScale_ = 1;
  bool fittedToFrame_ = false;  // fitted into the screen's free area with the real frame
  bool typingCallbacksDue_ = false;
  bool runningTypingCallbacks_ = false;
  StatusStrip* strip_ = nullptr;
  QPointer<QWidget> focusBeforeBusy_;
  std::map<double, AxesWidget*> axes_;
  std::map<double, ControlWidget*> controls_;
};

// The part of the virtual desktop the model calls the screen.
QRect screenArea();
// The part of it that windows may cover (without panels and docks).
QRect availableScreenArea();

}  // namespace qtui

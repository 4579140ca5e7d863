// The one way the model reaches the front end: the FrontEnd interface. The front end (the Qt
// windows, or a test's recorder) implements it and registers itself with setFrontEnd; the
// model never paints, it only tells and asks:
//
//   changes       figureCreated ... raiseRequested: what changed in the object tree;
//   requests      print, drawnow, showHelp: what a script asked of the front end;
//   progress      actionProgress: a long action is running (see runtime/interrupt.h).
//
// Changes. Every call happens after the change is made, except childRemoved, which comes just
// before the child (and everything under it) is destroyed, so the front end can still look at
// it. Deleting an object reports only the top of the deleted subtree: childRemoved for axes,
// lines and controls, figureDeleted for a figure. While a NotificationMute lives, no change is
// reported. libsglmTerminate destroys everything without telling, and forgets the front end.
//
// Without a registered front end nothing is told, drawnow does nothing and print raises
// "Printing needs the window system."
#pragma once

#include <optional>

#include "platform/array/mxArray.h"
#include "platform/graphics/print_options.h"
#include "platform/graphics/property.h"

namespace graphics {

class Axes;
class Figure;
class GraphicsObject;

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // --- Changes in the model ------------------------------------------------------------
  virtual void figureCreated(Figure&) {}
  virtual void figureDeleted(double /*handle*/) {}
  virtual void childAdded(GraphicsObject& /*parent*/, GraphicsObject& /*child*/) {}
  virtual void childRemoved(GraphicsObject& /*parent*/, GraphicsObject& /*child*/) {}
  virtual void propertyChanged(GraphicsObject& /*object*/, PropId /*property*/) {}
  // Lines were added, removed or changed, or the limits moved: see Axes::revision().
  virtual void linesChanged(Axes&) {}
  virtual void raiseRequested(Figure&) {}

  // --- Requests of scripts -------------------------------------------------------------
  // print(options...), read into a request (print_options.h). Raises an mclError when the
  // picture cannot be made; this default raises "Printing needs the window system."
  virtual void print(const PrintRequest& request);
  // drawnow: show what is pending.
  virtual void drawnow() {}
  // helpwin: open the program's help (nothing without windows).
  virtual void showHelp() {}
  // The text an edit control's box shows now, while the user may still be typing into it
  // (its String changes only when the text is committed); nothing when no window shows it.
  virtual std::optional<mxArray> typedString(const GraphicsObject& /*control*/) {
    return std::nullopt;
  }

  // --- Progress ------------------------------------------------------------------------
  // Called a few times a second while an action runs (mclPollAction): the front end may
  // show the work done so far. It must not start another action.
  virtual void actionProgress() {}
};

// Registers the front end (nullptr for none) and returns the one registered before.
FrontEnd* setFrontEnd(FrontEnd* frontEnd);

// The registered front end, or one that hears nothing and cannot print.
FrontEnd& frontEnd();

// While one of these lives, the front end hears of no change: it uses this for changes that
// come from the window itself, so they do not echo back.
class NotificationMute {
 public:
  NotificationMute();
  ~NotificationMute();
  NotificationMute(const NotificationMute&) = delete;
  NotificationMute& operator=(const NotificationMute&) = delete;
};

// Marks a callback of `object` as running: gcbo answers the object and gcbf its figure until
// the scope ends, when the previous ones (of an enclosing callback, or none) come back.
class CallbackScope {
 public:
  explicit CallbackScope(double objectHandle);
  ~CallbackScope();
  CallbackScope(const CallbackScope&) = delete;
  CallbackScope& operator=(const CallbackScope&) = delete;

 private:
  double savedObject_;
  double savedFigure_;
};

// For the model's own use: tell the front end of a change, unless muted.
void notifyFigureCreated(Figure& figure);
void notifyFigureDeleted(double handle);
void notifyChildAdded(GraphicsObject& parent, GraphicsObject& child);
void notifyChildRemoved(GraphicsObject& parent, GraphicsObject& child);
void notifyPropertyChanged(GraphicsObject& object, PropId property);
void notifyLinesChanged(Axes& axes);
void notifyRaiseRequested(Figure& figure);

// Forgets the front end and any mutes (libsglmTerminate).
void resetFrontEnd();

}  // namespace graphics

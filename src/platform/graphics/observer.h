// How the front end hears of changes in the model. The model never paints: it only tells.
//
// One observer at a time. Every call happens after the change is made, except childRemoved,
// which comes just before the child (and everything under it) is destroyed, so the observer
// can still look at it. Deleting an object reports only the top of the deleted subtree:
// childRemoved for axes, lines and controls, figureDeleted for a figure.
// libsglmTerminate destroys everything without telling the observer, and forgets it.
#pragma once

#include <string_view>

namespace graphics {

class Axes;
class Figure;
class GraphicsObject;

class GraphicsObserver {
 public:
  virtual ~GraphicsObserver() = default;
  virtual void figureCreated(Figure&) {}
  virtual void figureDeleted(double /*handle*/) {}
  virtual void childAdded(GraphicsObject& /*parent*/, GraphicsObject& /*child*/) {}
  virtual void childRemoved(GraphicsObject& /*parent*/, GraphicsObject& /*child*/) {}
  // `name` is the canonical property name, e.g. "Position".
  virtual void propertyChanged(GraphicsObject& /*object*/, std::string_view /*name*/) {}
  // Lines were added, removed or changed, or the limits moved: see Axes::revision().
  virtual void linesChanged(Axes&) {}
  virtual void raiseRequested(Figure&) {}
};

// Registers the observer (nullptr for none); returns the previous one.
GraphicsObserver* setGraphicsObserver(GraphicsObserver* observer);
GraphicsObserver* graphicsObserver();

// While one of these lives, observers hear nothing: the front end uses it for changes that
// come from the window itself, so they do not echo back.
class NotificationMute {
 public:
  NotificationMute();
  ~NotificationMute();
  NotificationMute(const NotificationMute&) = delete;
  NotificationMute& operator=(const NotificationMute&) = delete;
};

// For the model's own use.
void notifyFigureCreated(Figure& figure);
void notifyFigureDeleted(double handle);
void notifyChildAdded(GraphicsObject& parent, GraphicsObject& child);
void notifyChildRemoved(GraphicsObject& parent, GraphicsObject& child);
void notifyPropertyChanged(GraphicsObject& object, std::string_view name);
void notifyLinesChanged(Axes& axes);
void notifyRaiseRequested(Figure& figure);
void resetObserver();  // forgets the observer and any mutes

}  // namespace graphics

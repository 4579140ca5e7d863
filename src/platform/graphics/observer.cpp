/*
 * Keeps one registered observer and a count of live mutes as file-level state. Each notify
 * function asks listening() and forwards the change only when an observer is set and the count is
 * zero. Mutes nest, so notifications resume only after the outermost one is destroyed, and
 * resetObserver clears both the observer and the count at once.
 */
#include "platform/graphics/observer.h"

namespace graphics {
namespace {

GraphicsObserver* currentObserver = nullptr;
int muteDepth = 0;

// The observer to tell, or nullptr while muted.
GraphicsObserver* listening() { return muteDepth > 0 ? nullptr : currentObserver; }

}  // namespace

// Swaps in the new observer without telling either the old or the new one, so a caller can restore
// the returned one later.
GraphicsObserver* setGraphicsObserver(GraphicsObserver* observer) {
  GraphicsObserver* previous = currentObserver;
  currentObserver = observer;
  return previous;
}

GraphicsObserver* graphicsObserver() { return currentObserver; }

NotificationMute::NotificationMute() { ++muteDepth; }
NotificationMute::~NotificationMute() {
  if (muteDepth > 0) --muteDepth;  // a reset in between already cleared it
}

void notifyFigureCreated(Figure& figure) {
  if (auto* o = listening()) o->figureCreated(figure);
}
void notifyFigureDeleted(double handle) {
  if (auto* o = listening()) o->figureDeleted(handle);
}
void notifyChildAdded(GraphicsObject& parent, GraphicsObject& child) {
  if (auto* o = listening()) o->childAdded(parent, child);
}
void notifyChildRemoved(GraphicsObject& parent, GraphicsObject& child) {
  if (auto* o = listening()) o->childRemoved(parent, child);
}
void notifyPropertyChanged(GraphicsObject& object, std::string_view name) {
  if (auto* o = listening()) o->propertyChanged(object, name);
}
void notifyLinesChanged(Axes& axes) {
  if (auto* o = listening()) o->linesChanged(axes);
}
void notifyRaiseRequested(Figure& figure) {
  if (auto* o = listening()) o->raiseRequested(figure);
}

void resetObserver() {
  currentObserver = nullptr;
  muteDepth = 0;
}

}  // namespace graphics

#include "platform/graphics/frontend.h"

#include "platform/array/mxError.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/registry.h"
#include "platform/runtime/interrupt.h"

namespace graphics {
namespace {

// How often a running action lets the front end show its progress.
constexpr int kActionProgressIntervalMs = 250;

// Stands in when no front end is registered: hears nothing, cannot print.
class NoFrontEnd final : public FrontEnd {};

NoFrontEnd noFrontEnd;
FrontEnd* registered = nullptr;
int muteDepth = 0;

// The front end to tell of a change, or nullptr while muted or when there is none.
FrontEnd* listening() { return muteDepth > 0 ? nullptr : registered; }

// The runtime's long loops report progress through this; it goes on to the front end.
void forwardActionProgress() { frontEnd().actionProgress(); }

}  // namespace

void FrontEnd::print(const PrintRequest&) { mclRaise("Printing needs the window system."); }

FrontEnd* setFrontEnd(FrontEnd* frontEnd) {
  FrontEnd* previous = registered;
  registered = frontEnd;
  mclSetActionProgressHook(frontEnd ? forwardActionProgress : nullptr, kActionProgressIntervalMs);
  return previous;
}

FrontEnd& frontEnd() { return registered ? *registered : noFrontEnd; }

NotificationMute::NotificationMute() { ++muteDepth; }
NotificationMute::~NotificationMute() {
  if (muteDepth > 0) --muteDepth;  // a reset in between already cleared it
}

CallbackScope::CallbackScope(double objectHandle)
    : savedObject_(callbackObjectHandle()), savedFigure_(callbackFigureHandle()) {
  GraphicsObject* object = findObject(objectHandle);
  Figure* figure = object ? object->figure() : nullptr;
  setCallbackHandles(objectHandle, figure ? figure->handle() : -1);
}

CallbackScope::~CallbackScope() { setCallbackHandles(savedObject_, savedFigure_); }

void notifyFigureCreated(Figure& figure) {
  if (FrontEnd* f = listening()) f->figureCreated(figure);
}
void notifyFigureDeleted(double handle) {
  if (FrontEnd* f = listening()) f->figureDeleted(handle);
}
void notifyChildAdded(GraphicsObject& parent, GraphicsObject& child) {
  if (FrontEnd* f = listening()) f->childAdded(parent, child);
}
void notifyChildRemoved(GraphicsObject& parent, GraphicsObject& child) {
  if (FrontEnd* f = listening()) f->childRemoved(parent, child);
}
void notifyPropertyChanged(GraphicsObject& object, PropId property) {
  if (FrontEnd* f = listening()) f->propertyChanged(object, property);
}
void notifyLinesChanged(Axes& axes) {
  if (FrontEnd* f = listening()) f->linesChanged(axes);
}
void notifyRaiseRequested(Figure& figure) {
  if (FrontEnd* f = listening()) f->raiseRequested(figure);
}

void resetFrontEnd() {
  setFrontEnd(nullptr);
  muteDepth = 0;
}

}  // namespace graphics

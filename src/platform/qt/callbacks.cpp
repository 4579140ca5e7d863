/*
 * Turns what the user does in a window into work on the model, with each entry running inside
 * guardedEvent so that an escaping error is shown rather than crossing Qt. runCallback is the
 * shared path: it looks the object up by handle, evaluates its callback text and then flushes the
 * console. runControlAction wraps that path in the window's feedback, and commitControlValue
 * stores a value first and runs the action only once the store has succeeded. requestFigureClose
 * either runs the figure's close request callback or deletes the figure.
 */
#include "platform/qt/callbacks.h"

#include "platform/array/display.h"
#include "platform/graphics/frontend.h"
#include "platform/graphics/object.h"
#include "platform/graphics/registry.h"
#include "platform/qt/action_feedback.h"
#include "platform/qt/event_guard.h"
#include "platform/qt/figure_window.h"
#include "platform/qt/model_text.h"
#include "platform/runtime/callback_string.h"
#include "platform/runtime/interrupt.h"

namespace qtui {

namespace {

template <typename OnError>
bool runCallback(double handle, graphics::PropId property, OnError&& onError) {
  const bool ok = guardedEvent([&] {
    graphics::GraphicsObject* object = graphics::findObject(handle);
    if (!object) return;
    const std::string callback = object->text(property);
    if (callback.empty()) return;
    // Both scopes last while mclEvalString runs, so the callback is evaluated as this object's
    // callback and as an action.
    graphics::CallbackScope scope(handle);
    const mclActionScope action;
    mclEvalString(callback);
  }, onError);
  // What the callback displayed shows now, even when the console is a pipe.
  guardedEvent([] { mclConsole().flush(); });
  return ok;
}

}  // namespace

bool runObjectCallback(double handle, graphics::PropId property) {
  // Errors from a plain callback go to the window's error sink, like any other guarded event.
  return runCallback(handle, property, [](const std::string& text) { sendToEventErrorSink(text); });
}

bool runControlAction(double handle, QWidget& control, ActionFeedback::Controls controls) {
  ActionFeedback feedback(dynamic_cast<FigureWindow*>(control.window()), controls);
  std::string error;
  const bool ok = runCallback(handle, graphics::PropId::Callback,
                              [&](const std::string& text) { error = text; });
  feedback.finished(ok, error);
  return ok;
}

void commitControlValue(double handle, graphics::PropId property,
                        const std::function<mxArray(const graphics::GraphicsObject&)>& valueOf,
                        QWidget& control, ActionFeedback::Controls controls) {
  bool stored = false;
  guardedEvent([&] {
    graphics::GraphicsObject* object = graphics::findObject(handle);
    if (!object) return;
    const mxArray value = valueOf(*object);
    // The mute keeps the store from echoing back into the widget that produced the value.
    graphics::NotificationMute mute;
    object->set(*object->classInfo().find(property), value);
    stored = true;
  });
  // A missing object or a failing valueOf or set skips the callback.
  if (stored) runControlAction(handle, control, controls);
}

void requestFigureClose(double handle) {
  guardedEvent([&] {
    graphics::GraphicsObject* figure = graphics::findObject(handle);
    if (!figure) return;
    if (!figure->text(graphics::PropId::CloseRequestFcn).empty()) {
      runObjectCallback(handle, graphics::PropId::CloseRequestFcn);
      return;
    }
    graphics::deleteObject(*figure);
  });
}

}  // namespace qtui

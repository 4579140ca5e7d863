#include "platform/qt/callbacks.h"

#include "platform/array/display.h"
#include "platform/graphics/frontend.h"
#include "platform/graphics/object.h"
#include "platform/graphics/registry.h"
#include "platform/qt/event_guard.h"
#include "platform/qt/model_text.h"
#include "platform/runtime/callback_string.h"
#include "platform/runtime/interrupt.h"

namespace qtui {

bool runObjectCallback(double handle, graphics::PropId property) {
  const bool ok = guardedEvent([&] {
    graphics::GraphicsObject* object = graphics::findObject(handle);
    if (!object) return;
    const std::string callback = object->text(property);
    if (callback.empty()) return;
    graphics::CallbackScope scope(handle);
    const mclActionScope action;
    mclEvalString(callback);
  });
  // What the callback displayed shows now, even when the console is a pipe.
  guardedEvent([] { mclConsole().flush(); });
  return ok;
}

void commitEditText(double handle, const QString& text) {
  const bool stored = guardedEvent([&] {
    graphics::GraphicsObject* object = graphics::findObject(handle);
    if (!object) return;
    graphics::NotificationMute mute;
    object->set("String", textValue(text));
  });
  if (stored) runObjectCallback(handle);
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

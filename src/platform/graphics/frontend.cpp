#include "platform/graphics/frontend.h"

#include "platform/graphics/figure.h"
#include "platform/graphics/registry.h"

namespace graphics {
namespace {

PrintHandler& printHandlerSlot() {
  static PrintHandler handler;
  return handler;
}

DrawnowHook& drawnowHookSlot() {
  static DrawnowHook hook;
  return hook;
}

}  // namespace

void setPrintHandler(PrintHandler handler) { printHandlerSlot() = std::move(handler); }
const PrintHandler& printHandler() { return printHandlerSlot(); }
void setDrawnowHook(DrawnowHook hook) { drawnowHookSlot() = std::move(hook); }
const DrawnowHook& drawnowHook() { return drawnowHookSlot(); }

void resetFrontEndHooks() {
  printHandlerSlot() = nullptr;
  drawnowHookSlot() = nullptr;
}

CallbackScope::CallbackScope(double objectHandle)
    : savedObject_(callbackObjectHandle()), savedFigure_(callbackFigureHandle()) {
  GraphicsObject* object = findObject(objectHandle);
  Figure* figure = object ? object->figure() : nullptr;
  setCallbackHandles(objectHandle, figure ? figure->handle() : -1);
}

CallbackScope::~CallbackScope() { setCallbackHandles(savedObject_, savedFigure_); }

}  // namespace graphics

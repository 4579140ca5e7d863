// What the front end plugs into the model: the print handler, the drawnow hook, and the
// scope of a running callback. (The observer is in observer.h; the screen size and the
// window frame are on the root, root.h.)
#pragma once

#include <functional>
#include <vector>

#include "platform/array/mxArray.h"

namespace graphics {

// print(options...) is handed to this; without one, print raises
// "Printing needs the window system."
using PrintHandler = std::function<void(const std::vector<mxArray>& options)>;
void setPrintHandler(PrintHandler handler);
const PrintHandler& printHandler();

// drawnow calls this, if set: the model itself has nothing to flush.
using DrawnowHook = std::function<void()>;
void setDrawnowHook(DrawnowHook hook);
const DrawnowHook& drawnowHook();

// Forgets both (libsglmTerminate).
void resetFrontEndHooks();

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

}  // namespace graphics

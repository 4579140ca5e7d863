// What the user does in a window, handed to the model: callbacks of controls, edits and
// requests to close a window. Each runs as one guarded event of the loop (event_guard.h).
#pragma once

#include <QString>
#include <functional>

#include "platform/array/mxArray.h"
#include "platform/graphics/property.h"
#include "platform/qt/action_feedback.h"

class QWidget;

namespace graphics {
class GraphicsObject;
}

namespace qtui {

class FigureWindow;

// Runs the callback string in `property` of the object with `handle` while gcbo and gcbf
// answer that object and its figure. Nothing happens when the object is gone or the string
// is empty. Returns false when an error escaped (it has been shown).
bool runObjectCallback(double handle, graphics::PropId property = graphics::PropId::Callback);

// A control's action, pressed by the user in `control`'s window: the callback runs with the
// window's feedback (action_feedback.h): busy while it runs, its progress, its outcome.
// `controls` says whether the window's controls take input meanwhile.
bool runControlAction(double handle, QWidget& control,
                      ActionFeedback::Controls controls = ActionFeedback::Controls::Hold);

// The user changed a control's value in `control` (an edit box's text, a toggle's state): the
// one commit path. Stores `valueOf(the control's object)` as its `property`, without echoing
// it back to the widget, then runs the control's callback as an action of its window
// (runControlAction). Nothing happens when the object is gone.
void commitControlValue(double handle, graphics::PropId property,
                        const std::function<mxArray(const graphics::GraphicsObject&)>& valueOf,
                        QWidget& control,
                        ActionFeedback::Controls controls = ActionFeedback::Controls::Hold);

// The user closes a figure's window: its CloseRequestFcn runs when it has one, otherwise the
// figure is deleted (and its window goes with it).
void requestFigureClose(double handle);

}  // namespace qtui

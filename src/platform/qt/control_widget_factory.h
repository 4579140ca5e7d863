// Makes the widget that shows a ui control, by its Style (see control_widget.h for the kinds).
#pragma once

#include <QWidget>

#include "platform/qt/control_widget.h"

namespace graphics {
class UiControl;
}

namespace qtui {

// A new widget for the control's Style, a child of `parent`, already showing the control.
ControlWidget* createControlWidget(const graphics::UiControl& control, QWidget* parent,
                                   double fontScale);

}  // namespace qtui

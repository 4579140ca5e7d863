// The interface of the widgets that show ui controls: each is kept in step with its control by
// show(). The kinds (made by control_widget_factory.h); what the user does goes to callbacks.h:
//   edit          a line edit; Enter, or leaving a changed box, stores String and runs Callback
//   pushbutton    runs Callback on click
//   togglebutton, checkbox, radiobutton
//                 a checkable button; a click stores Value (Max when checked, else Min) and
//                 runs Callback
//   text          a label that wraps its text and shrinks its font until all of it shows
//   frame         a group frame, kept behind the controls (see FigureWindow)
// The other styles (slider, listbox, popupmenu) are shown as text for now.
#pragma once

#include <QWidget>

namespace graphics {
class UiControl;
}

namespace qtui {

class ControlWidget {
 public:
  virtual ~ControlWidget() = default;
  virtual QWidget* widget() = 0;
  // Shows every property of the control except its position (the figure window places it).
  virtual void show(const graphics::UiControl& control) = 0;
  // The control is leaving the model: from now on the widget must not write to it or run its
  // callbacks (hiding a focused edit box would otherwise commit it in the middle of the
  // model's change).
  virtual void retire() {}

  // The share of its FontSize the control shows: below 1 while the window is smaller than
  // it was laid out for, so that every text in it shrinks alike (takes effect on show()).
  void setFontScale(double scale) { fontScale_ = scale; }
  double fontScale() const { return fontScale_; }

 private:
  double fontScale_ = 1;
};

}  // namespace qtui

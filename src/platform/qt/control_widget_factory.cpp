/*
 * Builds the widget for a ui control by its Style and wires user input to the callbacks module.
 * Each widget class is both a Qt widget and a ControlWidget: createControlWidget makes one, names
 * it after Tag, gives it the window's font scale and calls show() once, and the owner calls show()
 * again when the model changes. Push buttons run the control's action on click, toggles commit
 * Value through commitControlValue (which stores first and then runs the callback), and frames
 * only draw. Any style not matched here becomes a TextLabel.
 */
#include "platform/qt/control_widget_factory.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "platform/graphics/frontend.h"
#include "platform/graphics/registry.h"
#include "platform/graphics/uicontrol.h"
#include "platform/qt/callbacks.h"
#include "platform/qt/control_style.h"
#include "platform/qt/edit_box.h"
#include "platform/qt/event_guard.h"
#include "platform/qt/model_text.h"
#include "platform/qt/text_label.h"

namespace qtui {
namespace {

using graphics::PropId;

// A push button whose label shrinks rather than being cut when the window gets small. Enter
// presses it like Space, and a clear ring shows when it has the focus.
class PushButton : public QPushButton, public ControlWidget {
 public:
  PushButton(double handle, QWidget* parent) : QPushButton(parent) {
    // The lambda keeps the handle, not the object, so a control deleted meanwhile is looked up
    // afresh and skipped.
    connect(this, &QPushButton::clicked, this, [this, handle] { runControlAction(handle, *this); });
  }
  QWidget* widget() override { return this; }
  void show(const graphics::UiControl& control) override {
    setText(textOf(control.stored(PropId::String)));
    applyControlStyle(*this, control, fontScale(), QPalette::Button, QPalette::ButtonText);
    // The model's font is kept as the starting size, so fitFont can grow the label back when the
    // button widens, not only shrink it.
    wanted_ = font();
    fitFont();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QPushButton::resizeEvent(event);
    // A resize comes from Qt's loop, so the fit runs guarded like every other entry into the
    // program.
    guardedEvent([&] { fitFont(); });
  }
  void keyPressEvent(QKeyEvent* event) override {
    // Auto-repeat is ignored so that holding Enter presses the button once rather than on every
    // repeat.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
      event->accept();
      // animateClick shows the press and emits clicked, which runs the action just as a mouse
      // click does.
      animateClick();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2.5));
    painter.setBrush(Qt::NoBrush);
    // Drawn after the button's own painting so the ring lies on top, inset by 2 px so the 2.5 px
    // pen stays inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 3, 3);
  }

 private:
  void fitFont() {
    const QRect label = rect().adjusted(5, 2, -5, -2);  // inside the button's bevel
    const QFont fitted = fittedFont(wanted_, label, text(), Qt::AlignCenter);
    if (fitted != font()) setFont(fitted);
  }

  QFont wanted_;
};

// Check boxes, radio buttons and toggle buttons: checked when Value equals Max.
template <typename Button>
class ToggleControl : public Button, public ControlWidget {
 public:
  ToggleControl(double handle, QWidget* parent) : Button(parent) {
    Button::setCheckable(true);
    // A radio button alone in a window must still be able to clear itself.
    Button::setAutoExclusive(false);
    QObject::connect(this, &Button::clicked, this, [this, handle](bool checked) {
      commitControlValue(
          handle, PropId::Value,
          [checked](const graphics::GraphicsObject& control) {
            // The click decides which limit is stored, read from the object at commit time: with
            // Min 0 and Max 1, a click that checks stores 1.
            return mxArray::Double(control.number(checked ? PropId::Max : PropId::Min));
          },
          *this);
    });
  }
  QWidget* widget() override { return this; }
  void show(const graphics::UiControl& control) override {
    Button::setText(textOf(control.stored(PropId::String)));
    const mxArray& value = control.stored(PropId::Value);
    // A non-scalar Value, such as an empty one, shows unchecked; only an exact match with Max
    // checks the button.
    Button::setChecked(value.isScalar() && value.scalar() == control.number(PropId::Max));
    applyControlStyle(*this, control, fontScale(), QPalette::Window, QPalette::WindowText);
  }
};

// A frame groups the controls drawn over it: a thin border around its background colour.
class GroupFrame : public QFrame, public ControlWidget {
 public:
  explicit GroupFrame(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
  }
  QWidget* widget() override { return this; }
  void show(const graphics::UiControl& control) override {
    applyControlStyle(*this, control, fontScale(), QPalette::Window, QPalette::WindowText);
    QPalette palette = this->palette();
    // This overrides the ForegroundColor that applyControlStyle put in WindowText, which a plain
    // box frame draws its border with.
    palette.setColor(QPalette::WindowText, QColor(170, 176, 186));  // the border
    setPalette(palette);
  }
};

}  // namespace

ControlWidget* createControlWidget(const graphics::UiControl& control, QWidget* parent,
                                   double fontScale) {
  const double handle = control.handle();
  const std::string style = control.style();
  ControlWidget* made = nullptr;
  if (style == "edit")
    made = new EditBox(handle, parent);
  else if (style == "pushbutton")
    made = new PushButton(handle, parent);
  else if (style == "togglebutton")
    made = new ToggleControl<QPushButton>(handle, parent);
  else if (style == "checkbox")
    made = new ToggleControl<QCheckBox>(handle, parent);
  else if (style == "radiobutton")
    made = new ToggleControl<QRadioButton>(handle, parent);
  else if (style == "frame")
    made = new GroupFrame(parent);
  else
    made = new TextLabel(parent);
  // The Tag becomes the Qt object name, so the widget can be found by it; an empty Tag gives an
  // empty name.
  made->widget()->setObjectName(QString::fromStdString(control.text(PropId::Tag)));
  // The scale is set before the first show() so that the first font is already scaled.
  made->setFontScale(fontScale);
  made->show(control);
  return made;
}

}  // namespace qtui

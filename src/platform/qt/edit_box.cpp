#include "platform/qt/edit_box.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "platform/graphics/uicontrol.h"
#include "platform/qt/callbacks.h"
#include "platform/qt/control_style.h"
#include "platform/qt/figure_window.h"
#include "platform/qt/model_text.h"

namespace qtui {

EditBox::EditBox(double handle, QWidget* parent) : QLineEdit(parent), handle_(handle) {
  // What the user types may show elsewhere at once (a control's TypingFcn), before any commit.
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (auto* figureWindow = dynamic_cast<FigureWindow*>(window())) figureWindow->scheduleTypingCallbacks();
  });
}

void EditBox::show(const graphics::UiControl& control) {
  modelText_ = textOf(control.stored(graphics::PropId::String));
  if (text() != modelText_) setText(modelText_);
  setAlignment(controlAlignment(control));
  applyControlStyle(*this, control, fontScale(), QPalette::Base, QPalette::Text);
  setReadOnly(control.text(graphics::PropId::Enable) == "inactive");
}

void EditBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    if (!isReadOnly()) commit();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void EditBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // The box's own context menu, or another application taking over, is not leaving the box:
  // the user comes back to it with the text as it was.
  if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
    return;
  if (!isReadOnly() && text() != modelText_) commit();
}

// A box often commits because the user is pressing a button: the press takes the focus from
// the box. Holding the window's controls during the box's callback would cancel that press,
// and the button the user clicked would do nothing; so the controls are left as they are.
void EditBox::commit() {
  if (retired_) return;
  modelText_ = text();
  commitControlValue(
      handle_, graphics::PropId::String,
      [this](const graphics::GraphicsObject&) { return textValue(modelText_); }, *this,
      ActionFeedback::Controls::Leave);
}

}  // namespace qtui

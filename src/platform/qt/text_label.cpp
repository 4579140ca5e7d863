#include "platform/qt/text_label.h"

#include "platform/graphics/uicontrol.h"
#include "platform/qt/control_style.h"
#include "platform/qt/event_guard.h"
#include "platform/qt/model_text.h"

namespace qtui {

TextLabel::TextLabel(QWidget* parent) : QLabel(parent) {
  setWordWrap(true);
  setTextFormat(Qt::PlainText);
  setAutoFillBackground(true);
  // Room at the sides only: the text is centred vertically, and a row label is hardly taller
  // than its text.
  setContentsMargins(3, 0, 3, 0);
}

void TextLabel::show(const graphics::UiControl& control) {
  applyControlStyle(*this, control, fontScale(), QPalette::Window, QPalette::WindowText);
  wanted_ = controlFont(control, *this, fontScale());
  setAlignment(controlAlignment(control));
  const QString text = textOf(control.stored(graphics::PropId::String));
  if (text != this->text()) setText(text);
  fitFont();
}

void TextLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  guardedEvent([&] { fitFont(); });
}

void TextLabel::fitFont() {
  const QFont font = fittedFont(wanted_, contentsRect(), text(), Qt::TextWordWrap | alignment());
  if (font != this->font()) setFont(font);
}

}  // namespace qtui

#include "platform/qt/text_label.h"

#include <QFontMetrics>

#include "platform/graphics/uicontrol.h"
#include "platform/qt/control_style.h"
#include "platform/qt/event_guard.h"
#include "platform/qt/model_text.h"

namespace qtui {
namespace {

constexpr int kSmallestPixelSize = 8;

}  // namespace

TextLabel::TextLabel(QWidget* parent) : QLabel(parent) {
  setWordWrap(true);
  setTextFormat(Qt::PlainText);
  setAutoFillBackground(true);
  setMargin(3);
}

void TextLabel::show(const graphics::UiControl& control) {
  applyControlStyle(*this, control, QPalette::Window, QPalette::WindowText);
  wanted_ = controlFont(control, *this);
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
  if (wanted_.pixelSize() <= 0) return;  // not shown yet
  const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  QFont font = wanted_;
  for (int size = wanted_.pixelSize();; --size) {
    font.setPixelSize(size);
    const QRect needed =
        QFontMetrics(font).boundingRect(area, Qt::TextWordWrap | alignment(), text());
    if (size <= kSmallestPixelSize ||
        (needed.height() <= area.height() && needed.width() <= area.width()))
      break;
  }
  if (font != this->font()) setFont(font);
}

}  // namespace qtui

// What every kind of control shows the same way: font, colours, enabled state and tooltip.
#pragma once

#include <QPalette>
#include <QWidget>

namespace graphics {
class UiControl;
}

namespace qtui {

// The control's font (FontSize in points, FontWeight) for `widget`.
QFont controlFont(const graphics::UiControl& control, const QWidget& widget);
// Font, tooltip and Enable ("inactive" counts as enabled: the widget decides what it means),
// with BackgroundColor as `background` and ForegroundColor as `foreground` of the palette.
void applyControlStyle(QWidget& widget, const graphics::UiControl& control,
                       QPalette::ColorRole background, QPalette::ColorRole foreground);
// HorizontalAlignment, vertically centred.
Qt::Alignment controlAlignment(const graphics::UiControl& control);

}  // namespace qtui

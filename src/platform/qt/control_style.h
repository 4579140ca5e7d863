// What every kind of control shows the same way: font, colours, enabled state and tooltip.
#pragma once

#include <QPalette>
#include <QWidget>

namespace graphics {
class UiControl;
}

namespace qtui {

// The control's font (FontSize in points times `scale`, FontWeight) for `widget`.
QFont controlFont(const graphics::UiControl& control, const QWidget& widget, double scale);
// Font, tooltip and Enable ("inactive" counts as enabled: the widget decides what it means),
// with BackgroundColor as `background` and ForegroundColor as `foreground` of the palette.
void applyControlStyle(QWidget& widget, const graphics::UiControl& control, double fontScale,
                       QPalette::ColorRole background, QPalette::ColorRole foreground);
// HorizontalAlignment, vertically centred.
Qt::Alignment controlAlignment(const graphics::UiControl& control);

// `wanted`, or the largest smaller size (down to a floor) at which `text` fits in `area`
// when drawn with `flags` (alignment, Qt::TextWordWrap): a control too small for its text
// still shows all of it.
QFont fittedFont(const QFont& wanted, const QRect& area, const QString& text, int flags);

}  // namespace qtui

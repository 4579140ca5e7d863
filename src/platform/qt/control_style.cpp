/*
 * Maps a ui control's font, colours, enabled state, tooltip and alignment onto a Qt widget, and
 * shrinks a font until some text fits a rectangle. applyControlStyle builds its font with
 * controlFont and sets it only when it differs from the widget's. fittedFont always starts again
 * from the requested size and steps down one pixel at a time, so repeated calls can grow a font
 * back as well as shrink it.
 */
#include "platform/qt/control_style.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/graphics/uicontrol.h"
#include "platform/qt/model_text.h"

namespace qtui {
namespace {

constexpr int kSmallestPixelSize = 8;  // below this, text is no longer readable anyway

}  // namespace

using graphics::PropId;

QFont controlFont(const graphics::UiControl& control, const QWidget& widget, double scale) {
  QFont font = widget.font();
  // FontSize is in points; the scale, below 1 in a shrunken window, is applied before conversion
  // to pixels.
  font.setPixelSize(pixelsForPoints(control.number(PropId::FontSize) * scale));
  const std::string weight = control.text(PropId::FontWeight);
  // Any other FontWeight value, such as "normal", gives QFont::Normal.
  font.setWeight(weight == "bold"    ? QFont::Bold
                 : weight == "demi"  ? QFont::DemiBold
                 : weight == "light" ? QFont::Light
                                     : QFont::Normal);
  return font;
}

void applyControlStyle(QWidget& widget, const graphics::UiControl& control, double fontScale,
                       QPalette::ColorRole background, QPalette::ColorRole foreground) {
  const QFont font = controlFont(control, widget, fontScale);
  // Setting only a changed font spares the widget a font change on every show().
  if (font != widget.font()) widget.setFont(font);
  QPalette palette = widget.palette();
  palette.setColor(background, colorOf(control.color(PropId::BackgroundColor)));
  palette.setColor(foreground, colorOf(control.color(PropId::ForegroundColor)));
  // A control that takes no input (Enable off, or the window busy with an action) shows it.
  palette.setColor(QPalette::Disabled, foreground, QColor(150, 150, 150));
  widget.setPalette(palette);
  // Only "off" disables the widget.
  widget.setEnabled(control.text(PropId::Enable) != "off");
  widget.setToolTip(textOf(control.stored(PropId::TooltipString)));
}

Qt::Alignment controlAlignment(const graphics::UiControl& control) {
  const std::string align = control.text(PropId::HorizontalAlignment);
  const Qt::Alignment horizontal = align == "left"    ? Qt::AlignLeft
                                   : align == "right" ? Qt::AlignRight
                                                      : Qt::AlignHCenter;
  return horizontal | Qt::AlignVCenter;
}

QFont fittedFont(const QFont& wanted, const QRect& area, const QString& text, int flags) {
  QFont font = wanted;
  // A font sized in points, or no text, is returned unchanged.
  if (wanted.pixelSize() <= 0 || text.isEmpty()) return font;
  // A line of text is at least as tall as its font's pixel size: larger sizes cannot fit.
  const int largest = std::min(wanted.pixelSize(), std::max(area.height(), kSmallestPixelSize));
  // Each step measures the wrapped text at that size; the first size that fits both ways is the
  // largest that fits.
  for (int size = largest; size > kSmallestPixelSize; --size) {
    font.setPixelSize(size);
    const QRect needed = QFontMetrics(font).boundingRect(area, flags, text);
    if (needed.height() <= area.height() && needed.width() <= area.width()) return font;
  }
  // Nothing above the floor fit, so the text may still overflow at 8 px.
  font.setPixelSize(kSmallestPixelSize);
  return font;
}

}  // namespace qtui

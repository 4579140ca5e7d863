// Between the model's rectangles (pixels from the parent's bottom-left corner, y up) and Qt's
// (from the top-left corner, y down). Edges are rounded, not sizes, so that boxes that touch
// or line up in the model touch or line up on screen. Edges further out than 2^24 pixels are
// held there, so that any finite rectangle gives a valid QRect.
#pragma once

#include <QMargins>
#include <QRect>
#include <QString>
#include <vector>

#include "platform/graphics/units.h"

namespace qtui {

QRect toQtRect(const graphics::PixelRect& rect, int parentHeight);
graphics::PixelRect toModelRect(const QRect& rect, int parentHeight);

// A figure's client area on the screen `screen` (Qt's virtual-desktop coordinates), and back.
QRect toScreenRect(const graphics::PixelRect& rect, const QRect& screen);
graphics::PixelRect fromScreenRect(const QRect& rect, const QRect& screen);

}  // namespace qtui

namespace qtui {

// The client rectangle nearest to `client` whose window, with its `frame` (title bar and
// borders) around it, lies wholly inside `available`: made smaller where it is larger, then
// moved in where it sticks out.
QRect fitFrameInside(const QRect& client, const QMargins& frame, const QRect& available);

// The order in which a reader meets `boxes`: row by row from the top, left to right within a
// row. Boxes belong to one row when the middle of the lower one lies within the upper one's
// height. Returns indices into `boxes`.
std::vector<std::size_t> readingOrder(const std::vector<QRect>& boxes);

// What the window shows: texts, frames (which group the controls over them) and other controls.
struct LabelledBox {
  enum Kind { Text, Frame, Control };
  QRect box;
  Kind kind = Text;
  QString text;
};

// What a reader sees beside a control at `box`: the title of the frame around it (the topmost
// text inside the frame, when not on the control's row), the row's heading (a first text
// followed by another text) and the texts right before the control, e.g.
// "Self-correcting Oscillations model (Gaia): Inside the band Black".
QString nameBeside(const QRect& box, const std::vector<LabelledBox>& labels);

}  // namespace qtui

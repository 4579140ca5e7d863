// Between the model's rectangles (pixels from the parent's bottom-left corner, y up) and Qt's
// (from the top-left corner, y down). Edges are rounded, not sizes, so that boxes that touch
// or line up in the model touch or line up on screen. Edges further out than 2^24 pixels are
// held there, so that any finite rectangle gives a valid QRect.
#pragma once

#include <QRect>

#include "platform/graphics/units.h"

namespace qtui {

QRect toQtRect(const graphics::PixelRect& rect, int parentHeight);
graphics::PixelRect toModelRect(const QRect& rect, int parentHeight);

// A figure's client area on the screen `screen` (Qt's virtual-desktop coordinates), and back.
QRect toScreenRect(const graphics::PixelRect& rect, const QRect& screen);
graphics::PixelRect fromScreenRect(const QRect& rect, const QRect& screen);

}  // namespace qtui

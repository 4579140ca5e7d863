// Values of the model as Qt shows them: texts and colours.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

#include "platform/array/mxArray.h"
#include "platform/graphics/color.h"

namespace graphics {
class Axes;
}

namespace qtui {

// A text property as lines: a character row as it is, the rows of a character matrix (their
// trailing blanks dropped) or the texts of a cell, one per line. Anything else is empty.
QString textOf(const mxArray& value);
// A character row, as an edit box stores what was typed.
mxArray textValue(const QString& text);

QColor colorOf(const graphics::Rgb& rgb);
// Opaque 0xAARRGGBB, as 32-bit images store it.
std::uint32_t argbOf(const graphics::Rgb& rgb);

// The largest font drawn, in pixels (some 3000 points): larger text fits no screen, and a
// font of millions of pixels would take the text machinery minutes or all the memory.
constexpr int kLargestFontPixels = 4096;
// A font size in points, in whole pixels at the model's nominal 96 pixels per inch, from 1 to
// kLargestFontPixels.
int pixelsForPoints(double points);

// The pixel size of the texts of `axes` (tick labels, axis labels, title, key): its FontSize
// times its figure's text scale, at most twice the size laid out, and shrunk no further than a
// readable 10 pixels (nor below its own size when that is smaller).
int axesTextPixels(const graphics::Axes& axes);

}  // namespace qtui

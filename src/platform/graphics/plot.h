// plot, hold, axis and clearing axes, on the current figure and axes.
#pragma once

#include <span>

#include "platform/array/mxArray.h"

namespace graphics {

class Axes;
class Line;
struct XRange;
class WholeNumbers;

// plot(y), plot(y, style), plot(x, y), plot(x, y, style): one line in the current axes
// (created if needed). With hold off (NextPlot "replace") the axes' lines are removed first
// and its limits go back to automatic. A line without a colour in its style takes the next
// ColorOrder colour.
Line& plot(std::span<const mxArray> args);

// plot(x, y, style) with x given as a range, x(i) = (first + i) + offset: no row of x-values
// is made, however long the line.
Line& plot(const XRange& x, const mxArray& y, const mxArray& style);
// The same with y as whole numbers already held as a line keeps them.
Line& plot(const XRange& x, WholeNumbers&& y, const mxArray& style);

// "on", "off", or an uninitialised value to toggle.
void hold(const mxArray& onOff);

// "auto" (limits automatic again), "manual" (freeze the limits shown), or [x1 x2 y1 y2].
void axis(const mxArray& mode);

// Removes every line of the axes and makes its limits automatic again. `reset` also puts
// the axes' other properties back to their defaults, except its Tag, UserData and position.
void clearAxes(Axes& axes, bool reset);

}  // namespace graphics

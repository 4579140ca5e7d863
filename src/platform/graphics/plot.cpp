/*
 * Turns plot, hold and axis arguments into changes on the current axes and its lines. Each plot
 * overload parses its style with specOf before axesForNewLine runs, so a bad style fails before
 * hold-off clearing removes any line. specOf keeps one cached style in static state that every
 * overload shares.
 */
#include "platform/graphics/plot.h"

#include <string_view>

#include "platform/array/mxError.h"
#include "platform/graphics/axes.h"
#include "platform/graphics/line.h"
#include "platform/graphics/linespec.h"
#include "platform/graphics/registry.h"

namespace graphics {
namespace {

bool isDataVector(const mxArray& v) {
  // Empty arrays and scalars also count as vectors, since only an array with both dimensions above
  // 1 is rejected.
  return v.hasNumbers() && (v.rows() <= 1 || v.cols() <= 1);
}

void checkData(const mxArray& v) {
  if (!isDataVector(v)) mclArgumentError("plot", "x and y must be real numeric vectors");
}

// Whether `v` is one row of text spelling `word` (lower-case ASCII) in any case. Read in place:
// a run says "hold on" after every walk.
bool isOnOff(const mxArray& v, std::u16string_view word) {
  // The length is compared first, so "o" or "onx" never match "on"; only A to Z are folded, and
  // every other character must match exactly.
  if (!v.isChar() || v.rows() > 1 || v.numel() != word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    char16_t c = v.chars()[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != word[i]) return false;
  }
  return true;
}

LineSpec specOf(const mxArray& style) {
  if (style.isUninitialized()) return {};
  if (!style.isChar() || style.rows() > 1) mclArgumentError("plot", "the line style must be a string");
  // A run passes the very same style with every walk: it is read once.
  static mxArray lastStyle;
  static LineSpec lastSpec;
  // Reuse depends on sharing the same data, not on equal text, so a freshly built "r-" is parsed
  // again; the cache is updated only after parsing succeeds.
  if (style.sharesDataWith(lastStyle)) return lastSpec;
  LineSpec spec = parseLineSpec(style.text());
  lastStyle = style;
  lastSpec = spec;
  return spec;
}

// The current axes, emptied first unless hold is on.
Axes& axesForNewLine() {
  Axes& axes = currentAxesOrNew();
  if (!axes.holdOn()) {
    // With hold off, the old lines are removed and the colour cycle is reset before appearanceOf
    // takes the next colour, so the new line starts the ColorOrder again.
    deleteChildren(axes, ObjectType::Line);
    axes.setAutoLimits();
    axes.resetColorCycle();
  }
  return axes;
}

LineAppearance appearanceOf(Axes& axes, const LineSpec& spec) {
  // nextLineColor is called only when the style has no colour, so a line with an explicit colour
  // does not move the cycle on.
  return {spec.color ? *spec.color : axes.nextLineColor(), spec.lineStyle, spec.marker};
}

}  // namespace

Line& plot(std::span<const mxArray> args) {
  for (const mxArray& a : args)
    if (a.isUninitialized()) mclArgumentError("plot", "an argument has no value");
  mxArray x, y, style;
  switch (args.size()) {
    case 1: y = args[0]; break;
    case 2:
      // With two arguments, a char second argument is the style: plot(y, 'r') rather than plot(x,
      // y).
      if (args[1].isChar()) {
        y = args[0];
        style = args[1];
      } else {
        x = args[0];
        y = args[1];
      }
      break;
    case 3:
      x = args[0];
      y = args[1];
      style = args[2];
      break;
    default: mclArgumentError("plot", "expected (y), (x, y), (y, style) or (x, y, style)");
  }
  checkData(y);
  if (!x.isUninitialized()) {
    checkData(x);
    // Only element counts are compared, so a row x with a column y of the same length is accepted.
    if (x.numel() != y.numel()) mclArgumentError("plot", "x and y must be vectors of the same length");
  }
  const LineSpec spec = specOf(style);
  Axes& axes = axesForNewLine();
  return createLine(axes, x, y, appearanceOf(axes, spec));
}

Line& plot(const XRange& x, const mxArray& y, const mxArray& style) {
  checkData(y);
  const LineSpec spec = specOf(style);
  Axes& axes = axesForNewLine();
  return createLine(axes, x, y, appearanceOf(axes, spec));
}

Line& plot(const XRange& x, WholeNumbers&& y, const mxArray& style) {
  const LineSpec spec = specOf(style);
  Axes& axes = axesForNewLine();
  return createLine(axes, x, std::move(y), appearanceOf(axes, spec));
}

void hold(const mxArray& onOff) {
  Axes& axes = currentAxesOrNew();
  bool on;
  if (onOff.isUninitialized())
    on = !axes.holdOn();
  else if (isOnOff(onOff, u"on"))
    on = true;
  else if (isOnOff(onOff, u"off"))
    on = false;
  else
    mclArgumentError("hold", "expected \"on\" or \"off\"");
  // Hold lives in NextPlot as "add" or "replace", and it is written only when the state actually
  // changes.
  if (on != axes.holdOn()) axes.set("NextPlot", mxArray::String(on ? "add" : "replace"));
}

void axis(const mxArray& mode) {
  if (mode.hasNumbers() && mode.numel() == 4) {
    Axes& axes = currentAxesOrNew();
    const double* d = mode.doubles();
    axes.set("XLim", mxArray::Row({d[0], d[1]}));
    axes.set("YLim", mxArray::Row({d[2], d[3]}));
  } else if (isOnOff(mode, u"auto")) {
    currentAxesOrNew().setAutoLimits();
  } else if (isOnOff(mode, u"manual")) {
    Axes& axes = currentAxesOrNew();
    axes.set("XLimMode", mxArray::String("manual"));
    axes.set("YLimMode", mxArray::String("manual"));
  } else {
    mclArgumentError("axis", "expected \"auto\", \"manual\" or [xmin xmax ymin ymax]");
  }
}

void clearAxes(Axes& axes, bool reset) {
  deleteChildren(axes, ObjectType::Line);
  if (reset) {
    // Tag and UserData are the properties kept through the reset, and the tick modes are then set
    // back to automatic.
    axes.resetToDefaults({PropId::Tag, PropId::UserData});
    axes.set("XTickMode", mxArray::String("auto"));
    axes.set("YTickMode", mxArray::String("auto"));
  }
  axes.setAutoLimits();
  axes.resetColorCycle();
}

}  // namespace graphics

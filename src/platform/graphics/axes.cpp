/*
 * Implements the axes' behaviour on top of PositionedObject. While their mode is "auto", limits
 * and ticks are computed from the lines' data; otherwise they come from stored manual copies. The
 * union of the child lines' extents is cached in mutable fields. lineAdded grows the cache,
 * linesInvalidated marks it stale, and refreshExtents rebuilds it on the next read. Anything that
 * can alter the drawing goes through changed(), which takes two fresh revisions from the shared
 * counter and notifies the front end. lineAdded is the exception: it takes a new value for
 * revision_ alone. Property reads and writes for limits, ticks and their modes are routed through
 * readComputed and writeComputed.
 */
#include "platform/graphics/axes.h"

#include <string_view>

#include "platform/graphics/figure.h"
#include "platform/graphics/frontend.h"
#include "platform/graphics/line.h"

namespace graphics {
namespace {

mxArray limitsToArray(const Limits& l) { return mxArray::Row({l.lo, l.hi}); }
mxArray ticksToArray(const std::vector<double>& ticks) {
  // An empty tick list becomes a 1-by-0 matrix, so the value read back is always a row.
  return ticks.empty() ? mxArray::Matrix(1, 0) : mxArray::Row(ticks);
}
std::vector<double> ticksFromArray(const mxArray& v) {
  // Copies every element in storage order and reads the value as doubles.
  return std::vector<double>(v.doubles(), v.doubles() + v.numel());
}

// Revisions come from one count for all axes of the process, so that a cache keyed by an
// axes' handle and revision never mistakes new axes with a reused handle for old ones.
std::uint64_t nextRevision() {
  // The counter starts at 0, so the first axes made gets revision 1 and viewRevision 2.
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

// The default Position, in normalized units, is [0.13 0.11 0.775 0.815] of the parent.
Axes::Axes(double handle)
    : PositionedObject(ObjectType::Axes, handle, Unit::Normalized, {0.13, 0.11, 0.775, 0.815}),
      revision_(nextRevision()),
      viewRevision_(nextRevision()) {}

PixelSize Axes::referenceSize() const {
  // Normalized positions are measured against the figure's pixel client size. Without a Figure
  // parent the reference is 1 by 1, so normalized values equal pixels.
  if (auto* figure = dynamic_cast<const Figure*>(parent())) {
    const PixelRect client = figure->pixelPosition();
    return {client.width, client.height};
  }
  return {1, 1};
}

std::vector<Line*> Axes::lines() const {
  std::vector<Line*> list;
  for (std::size_t i = 0; i < childCount(); ++i)
    if (Line* line = downcast<Line>(&child(i))) list.push_back(line);
  return list;
}

void Axes::refreshExtents() const {
  if (!extentsStale_) return;
  // A rebuild starts from empty extents and includes each line in turn. Children that are not
  // lines are skipped.
  xExtent_ = {};
  yExtent_ = {};
  for (std::size_t i = 0; i < childCount(); ++i) {
    if (child(i).type() != ObjectType::Line) continue;
    const auto& line = downcast<Line>(child(i));
    xExtent_.include(line.xExtent());
    yExtent_.include(line.yExtent());
  }
  extentsStale_ = false;
}

Extent Axes::xDataExtent() const {
  refreshExtents();
  return xExtent_;
}

Extent Axes::yDataExtent() const {
  refreshExtents();
  return yExtent_;
}

// Read in place: plot asks before every line.
bool Axes::holdOn() const {
  const mxArray& mode = stored(PropId::NextPlot);  // kept in its canonical spelling
  // Compares the stored UTF-16 characters with "add" in place, without building a string.
  return mode.isChar() && std::u16string_view(mode.chars(), mode.numel()) == u"add";
}

Limits Axes::xLimits() const {
  return autoMode(PropId::XLimMode) ? autoLimits(xDataExtent()) : xManual_;
}

Limits Axes::yLimits() const {
  return autoMode(PropId::YLimMode) ? autoLimits(yDataExtent()) : yManual_;
}

std::vector<double> Axes::xTicks() const {
  return autoMode(PropId::XTickMode) ? ticksWithin(xLimits()) : xTicksManual_;
}

std::vector<double> Axes::yTicks() const {
  return autoMode(PropId::YTickMode) ? ticksWithin(yLimits()) : yTicksManual_;
}

void Axes::setAutoLimits() {
  // Returning early here keeps the revisions unchanged when both limits are already automatic.
  if (autoMode(PropId::XLimMode) && autoMode(PropId::YLimMode)) return;  // nothing moves
  for (PropId mode : {PropId::XLimMode, PropId::YLimMode})
    store(mode, mxArray::String("auto"));
  changed();
}

Rgb Axes::nextLineColor() {
  const mxArray& order = stored(PropId::ColorOrder);
  const std::size_t rows = order.rows();
  // The index wraps modulo the number of rows. ColorOrder is n-by-3 in column-major order, so
  // green and blue sit rows and 2*rows further on. For example, with 7 rows the 9th call uses
  // index 8 % 7 = 1, the second row.
  const std::size_t r = colorIndex_++ % rows;
  return {order.doubles()[r], order.doubles()[rows + r], order.doubles()[2 * rows + r]};
}

void Axes::lineAdded(const Line& line) {
  // When the cache is stale it is not updated, because the next read rebuilds it anyway. Otherwise
  // only this line's extent is added.
  if (!extentsStale_) {
    xExtent_.include(line.xExtent());
    yExtent_.include(line.yExtent());
  }
  // Only revision_ moves, not viewRevision_, so the front end can draw just the new line over what
  // it already has.
  revision_ = nextRevision();
  notifyLinesChanged(*this);
}

void Axes::linesInvalidated() {
  // Marking the cache stale defers the cost of the rebuild to the next read of an extent or
  // automatic limit.
  extentsStale_ = true;
  changed();
}

void Axes::sizeChanged() { changed(); }

void Axes::changed() {
  revision_ = nextRevision();
  viewRevision_ = nextRevision();
  notifyLinesChanged(*this);
}

mxArray Axes::readComputed(const PropertySpec& spec) const {
  switch (spec.id) {
    case PropId::XLim: return limitsToArray(xLimits());
    case PropId::YLim: return limitsToArray(yLimits());
    case PropId::XTick: return ticksToArray(xTicks());
    case PropId::YTick: return ticksToArray(yTicks());
    case PropId::XLimMode:
    case PropId::YLimMode:
    case PropId::XTickMode:
    case PropId::YTickMode: return stored(spec.id);
    default: return PositionedObject::readComputed(spec);
  }
}

// Setting limits or ticks fixes them: their mode becomes manual. Switching a mode to manual
// by itself freezes what is shown now.
void Axes::writeComputed(const PropertySpec& spec, const mxArray& value) {
  // Only a char value equal to "manual" counts as switching to manual.
  const mxArray manual = mxArray::String("manual");
  const bool toManual = value.isChar() && value.text() == "manual";
  switch (spec.id) {
    case PropId::XLimMode:
      // The automatic limits are captured while the mode is still "auto". After the store,
      // xLimits() would return the old xManual_ instead.
      if (toManual && autoMode(PropId::XLimMode)) xManual_ = xLimits();
      store(spec.id, value);
      break;
    case PropId::YLimMode:
      if (toManual && autoMode(PropId::YLimMode)) yManual_ = yLimits();
      store(spec.id, value);
      break;
    case PropId::XTickMode:
      if (toManual && autoMode(PropId::XTickMode)) xTicksManual_ = xTicks();
      store(spec.id, value);
      break;
    case PropId::YTickMode:
      if (toManual && autoMode(PropId::YTickMode)) yTicksManual_ = yTicks();
      store(spec.id, value);
      break;
    case PropId::XLim:
      // The first two elements become lo and hi, and the mode is stored as manual so later reads
      // use them.
      xManual_ = {value.doubles()[0], value.doubles()[1]};
      store(PropId::XLimMode, manual);
      break;
    case PropId::YLim:
      yManual_ = {value.doubles()[0], value.doubles()[1]};
      store(PropId::YLimMode, manual);
      break;
    case PropId::XTick:
      xTicksManual_ = ticksFromArray(value);
      store(PropId::XTickMode, manual);
      break;
    case PropId::YTick:
      yTicksManual_ = ticksFromArray(value);
      store(PropId::YTickMode, manual);
      break;
    default: PositionedObject::writeComputed(spec, value);
  }
}

// Whether new lines keep the old changes nothing drawn.
void Axes::afterWrite(const PropertySpec& spec) {
  // NextPlot is the one property that leaves the revisions alone; every other write calls
  // changed().
  if (spec.id != PropId::NextPlot) changed();
}

}  // namespace graphics

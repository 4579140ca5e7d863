/*
 * Implements a figure as a PositionedObject placed in screen pixels. A new figure is centred on
 * the screen by default. Inner and outer rectangles convert through the root's frame margins. The
 * current axes is kept as a handle and resolved through findObject on each read, so deleted axes
 * read back as none. A change of position reaches the child axes through sizeChanged, which bumps
 * their revisions.
 */
#include "platform/graphics/figure.h"

#include <algorithm>

#include "platform/graphics/axes.h"
#include "platform/graphics/frontend.h"
#include "platform/graphics/registry.h"
#include "platform/graphics/root.h"

namespace graphics {
namespace {

constexpr double kDefaultWidth = 560, kDefaultHeight = 420;

// New figures open in the middle of the screen.
UnitRect centeredDefault() {
  // For example, a 1920-by-1080 screen puts the window's left edge at 680 and its bottom at 330. A
  // screen smaller than 560 by 420 clamps these to 0.
  const PixelSize screen = root().screenSize();
  return fromDevice({std::max(0.0, (screen.width - kDefaultWidth) / 2),
                     std::max(0.0, (screen.height - kDefaultHeight) / 2), kDefaultWidth,
                     kDefaultHeight},
                    Unit::Pixels, screen);
}

}  // namespace

Figure::Figure(int number)
    : PositionedObject(ObjectType::Figure, number, Unit::Pixels, centeredDefault()) {}

void Figure::setPixelPositionFromWindow(const PixelRect& rect) {
  // The mute lasts to the end of this function, covering the whole setPixelPosition call.
  NotificationMute mute;
  setPixelPosition(rect);
}

Axes* Figure::currentAxes() const {
  Axes* axes = downcast<Axes>(findObject(currentAxes_));
  // The stored handle may now name other axes, or axes that have moved to another figure, so the
  // parent is checked as well.
  return axes && axes->parent() == this ? axes : nullptr;
}

// A handle of -1 stands for no current axes.
void Figure::setCurrentAxes(Axes* axes) { currentAxes_ = axes ? axes->handle() : -1; }

PixelSize Figure::referenceSize() const { return root().screenSize(); }

PixelRect Figure::outerFromInner(const PixelRect& inner) const {
  const FrameMargins& m = root().frameMargins();
  return {inner.left - m.left, inner.bottom - m.bottom, inner.width + m.left + m.right,
          inner.height + m.bottom + m.top};
}

PixelRect Figure::innerFromOuter(const PixelRect& outer) const {
  const FrameMargins& m = root().frameMargins();
  // Width and height are clamped at 0 when the margins are larger than the outer rectangle.
  return {outer.left + m.left, outer.bottom + m.bottom,
          std::max(0.0, outer.width - m.left - m.right),
          std::max(0.0, outer.height - m.bottom - m.top)};
}

// Axes and controls placed in normalized units follow the window.
void Figure::positionChanged() {
  for (GraphicsObject* child : children())
    if (Axes* axes = downcast<Axes>(child)) axes->sizeChanged();
}

mxArray Figure::readComputed(const PropertySpec& spec) const {
  if (spec.id == PropId::CurrentAxes) {
    const Axes* axes = currentAxes();
    return axes ? mxArray::Double(axes->handle()) : mxArray::Empty();
  }
  return PositionedObject::readComputed(spec);
}

void Figure::writeComputed(const PropertySpec& spec, const mxArray& value) {
  if (spec.id != PropId::CurrentAxes) return PositionedObject::writeComputed(spec, value);
  // An empty value clears the current axes. Any other value must be the handle of axes whose
  // parent is this figure.
  if (value.isEmpty()) return setCurrentAxes(nullptr);
  Axes* axes = downcast<Axes>(findObject(value.scalar()));
  if (!axes || axes->parent() != this)
    raiseBadValue(classInfo(), spec, "expected the handle of axes in this figure");
  setCurrentAxes(axes);
}

}  // namespace graphics

/*
 * The root object's property reads and writes: screen size and pointer location are kept in device
 * pixels and converted to and from the root's Units on each access, while CurrentFigure reads and
 * writes the registry's current figure rather than a stored value.
 */
#include "platform/graphics/root.h"

#include "platform/graphics/figure.h"
#include "platform/graphics/frontend.h"
#include "platform/graphics/positioned.h"
#include "platform/graphics/registry.h"

namespace graphics {

Root::Root() : GraphicsObject(ObjectType::Root, 0.0) {}

void Root::setScreenSize(PixelSize size) {
  screen_ = size;
  notifyPropertyChanged(*this, PropId::ScreenSize);
}

void Root::setPointerLocation(double x, double y) {
  pointerX_ = x;
  pointerY_ = y;
}

// Units is stored as given and parsed on each use; a name that matches no unit reads as pixels.
Unit Root::unit() const { return unitFromName(text(PropId::Units)).value_or(Unit::Pixels); }

mxArray Root::readComputed(const PropertySpec& spec) const {
  switch (spec.id) {
    case PropId::Units: return stored(PropId::Units);
    case PropId::ScreenSize:
      // The screen in its own Units: a 1920x1080 screen reads [1 1 1920 1080] in pixels and [0 0 1
      // 1] in normalized units.
      return rectToArray(fromDevice({0, 0, screen_.width, screen_.height}, unit(), screen_));
    case PropId::PointerLocation: {
      const UnitRect p = fromDevice({pointerX_, pointerY_, 0, 0}, unit(), screen_);
      return mxArray::Row({p.x, p.y});
    }
    case PropId::CurrentFigure: {
      const Figure* current = currentFigure();
      return current ? mxArray::Double(current->handle()) : mxArray::Empty();
    }
    default: return GraphicsObject::readComputed(spec);
  }
}

void Root::writeComputed(const PropertySpec& spec, const mxArray& value) {
  switch (spec.id) {
    case PropId::Units: store(PropId::Units, value); break;
    case PropId::PointerLocation: {
      // Only the first two elements are used, and the point is kept in device pixels, so a later
      // change of Units converts it anew.
      const PixelRect p = toDevice({value.doubles()[0], value.doubles()[1], 0, 0}, unit(), screen_);
      setPointerLocation(p.left, p.bottom);
      break;
    }
    case PropId::CurrentFigure: {
      // An empty value clears the current figure.
      if (value.isEmpty()) {
        setCurrentFigure(nullptr);
        break;
      }
      Figure* figure = downcast<Figure>(findObject(value.scalar()));
      if (!figure) raiseBadValue(classInfo(), spec, "expected a figure handle");
      setCurrentFigure(figure);
      break;
    }
    default: GraphicsObject::writeComputed(spec, value);
  }
}

}  // namespace graphics

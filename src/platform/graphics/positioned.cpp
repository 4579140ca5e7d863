/*
 * Keeps an object's position in one of two forms, chosen by unit_: a fraction of the reference
 * area for normalized units, or device pixels for every other unit. Reading or writing Units,
 * Position and OuterPosition converts between the stored form and the current unit using
 * referenceSize() at that moment. A change of units converts through pixels, so the rectangle on
 * screen stays where it was.
 */
#include "platform/graphics/positioned.h"

namespace graphics {

mxArray rectToArray(const UnitRect& r) { return mxArray::Row({r.x, r.y, r.w, r.h}); }

UnitRect rectFromArray(const mxArray& v) {
  const double* d = v.doubles();
  // The caller must pass at least four doubles, in x, y, w, h order.
  return {d[0], d[1], d[2], d[3]};
}

PositionedObject::PositionedObject(ObjectType type, double handle, Unit unit, UnitRect initial)
    : GraphicsObject(type, handle), unit_(unit) {
  store(PropId::Units, mxArray::String(unitName(unit)));
  // The reference area is not known before the object is in the tree; only normalized
  // positions need it, and they are kept as given.
  if (unit == Unit::Normalized)
    fraction_ = initial;
  else
    device_ = toDevice(initial, unit, {1, 1});
}

PixelRect PositionedObject::pixelPosition() const {
  return unit_ == Unit::Normalized ? toDevice(fraction_, Unit::Normalized, referenceSize())
                                   : device_;
}

void PositionedObject::setPixelPosition(const PixelRect& rect) {
  if (unit_ == Unit::Normalized)
    fraction_ = fromDevice(rect, Unit::Normalized, referenceSize());
  else
    device_ = rect;
  positionChanged();
}

void PositionedObject::setUnits(Unit unit) {
  // The pixel rectangle is read under the old unit before unit_ changes; read afterwards, the
  // stored form would be taken in the new unit.
  const PixelRect device = pixelPosition();
  unit_ = unit;
  store(PropId::Units, mxArray::String(unitName(unit)));
  if (unit == Unit::Normalized)
    fraction_ = fromDevice(device, Unit::Normalized, referenceSize());
  else
    device_ = device;
}

mxArray PositionedObject::readComputed(const PropertySpec& spec) const {
  switch (spec.id) {
    case PropId::Units: return stored(PropId::Units);
    case PropId::Position:
      if (unit_ == Unit::Normalized) return rectToArray(fraction_);
      return rectToArray(fromDevice(device_, unit_, referenceSize()));
    case PropId::OuterPosition:
      return rectToArray(fromDevice(outerFromInner(pixelPosition()), unit_, referenceSize()));
    default: return GraphicsObject::readComputed(spec);
  }
}

void PositionedObject::writeComputed(const PropertySpec& spec, const mxArray& value) {
  switch (spec.id) {
    case PropId::Units: setUnits(*unitFromName(value.text())); break;
    case PropId::Position:
      if (unit_ == Unit::Normalized) {
        // A normalized Position is stored as given, with no round trip through pixels, so the same
        // four values read back.
        fraction_ = rectFromArray(value);
        positionChanged();
      } else {
        setPixelPosition(toDevice(rectFromArray(value), unit_, referenceSize()));
      }
      break;
    case PropId::OuterPosition:
      // OuterPosition is turned into pixels and then into the inner rectangle, which is the only
      // one stored.
      setPixelPosition(innerFromOuter(toDevice(rectFromArray(value), unit_, referenceSize())));
      break;
    default: GraphicsObject::writeComputed(spec, value);
  }
}

}  // namespace graphics

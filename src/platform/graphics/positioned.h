// Objects with a position and units: figures, axes and ui controls.
//
// The position is kept in the form that keeps its meaning when the reference area (screen or
// figure) is resized: as fractions when Units is "normalized" (so the object follows the
// window), as device pixels otherwise. "Position" and "OuterPosition" are converted to and
// from the current Units on every read and write. Changing Units keeps the object where it is.
//
// OuterPosition equals Position for axes and controls; figures add the window frame.
#pragma once

#include "platform/graphics/object.h"
#include "platform/graphics/units.h"

namespace graphics {

class PositionedObject : public GraphicsObject {
 public:
  Unit units() const { return unit_; }
  // Zero-based device pixels inside the reference area (see units.h).
  PixelRect pixelPosition() const;
  // Moves the object; `rect` is in device pixels.
  void setPixelPosition(const PixelRect& rect);

 protected:
  PositionedObject(ObjectType type, double handle, Unit unit, UnitRect initial);

  // The area "normalized" refers to, in pixels.
  virtual PixelSize referenceSize() const = 0;
  // The outer rectangle around a device position, and back (identity by default).
  virtual PixelRect outerFromInner(const PixelRect& inner) const { return inner; }
  virtual PixelRect innerFromOuter(const PixelRect& outer) const { return outer; }
  // After the position moved or was resized.
  virtual void positionChanged() {}

  mxArray readComputed(const PropertySpec& spec) const override;
  void writeComputed(const PropertySpec& spec, const mxArray& value) override;

 private:
  void setUnits(Unit unit);

  Unit unit_;
  PixelRect device_;    // when unit_ is not Normalized
  UnitRect fraction_;   // when unit_ is Normalized
};

mxArray rectToArray(const UnitRect& rect);
UnitRect rectFromArray(const mxArray& value);  // a validated 4-element Rect value

}  // namespace graphics

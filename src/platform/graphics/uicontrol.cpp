/*
 * A ui control defaults to a 60x20 pixel box; its normalized positions refer to its parent
 * figure's client area, or to 1x1 without one.
 */
#include "platform/graphics/uicontrol.h"

#include "platform/graphics/figure.h"

namespace graphics {

UiControl::UiControl(double handle)
    : PositionedObject(ObjectType::UiControl, handle, Unit::Pixels, {20, 20, 60, 20}) {}

PixelSize UiControl::referenceSize() const {
  if (auto* figure = dynamic_cast<const Figure*>(parent())) {
    const PixelRect client = figure->pixelPosition();
    return {client.width, client.height};
  }
  return {1, 1};
}

}  // namespace graphics

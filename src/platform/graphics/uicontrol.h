// A ui control inside a figure: push button, edit box, static text, frame, check box, list...
#pragma once

#include "platform/graphics/positioned.h"

namespace graphics {

class UiControl : public PositionedObject {
 public:
  explicit UiControl(double handle);

  std::string style() const { return text(PropId::Style); }

 protected:
  PixelSize referenceSize() const override;
};

}  // namespace graphics

// A figure: one window. Its handle is its number, a small positive integer.
//
// Position is the client area in screen coordinates (pixels from the screen's bottom-left
// corner, y up); OuterPosition adds the window frame (Root::frameMargins()).
#pragma once

#include "platform/graphics/positioned.h"

namespace graphics {

class Axes;

class Figure : public PositionedObject {
 public:
  explicit Figure(int number);

  int number() const { return static_cast<int>(handle()); }
  PixelRect pixelOuterPosition() const { return outerFromInner(pixelPosition()); }
  // The user moved or resized the window: takes the new client rectangle without telling
  // the front end (the window already knows).
  void setPixelPositionFromWindow(const PixelRect& rect);

  Axes* currentAxes() const;  // nullptr when it has none
  void setCurrentAxes(Axes* axes);

  // The share of their FontSize that the texts of its axes show: the figure's window sets it
  // as it grows or shrinks from the size it was laid out for, so that the plot's labels follow
  // the controls' texts. 1 for a figure without a window (a headless print keeps its sizes).
  double textScale() const { return textScale_; }
  void setTextScale(double scale) { textScale_ = scale; }

 protected:
  PixelSize referenceSize() const override;
  PixelRect outerFromInner(const PixelRect& inner) const override;
  PixelRect innerFromOuter(const PixelRect& outer) const override;
  void positionChanged() override;
  mxArray readComputed(const PropertySpec& spec) const override;
  void writeComputed(const PropertySpec& spec, const mxArray& value) override;

 private:
  double currentAxes_ = -1;  // a handle; resolved through the table on every use
  double textScale_ = 1;
};

}  // namespace graphics

// The root object, handle 0: the screen. Its children are the figures.
#pragma once

#include "platform/graphics/object.h"
#include "platform/graphics/units.h"

namespace graphics {

// The window frame around a figure's client area, in pixels. These nominal margins stand
// until the front end reports the real ones.
struct FrameMargins {
  double left = 3, right = 3, bottom = 3, top = 21;
};

class Root : public GraphicsObject {
 public:
  Root();

  // The screen in pixels; [1 1 1920 1080] until the front end says otherwise.
  PixelSize screenSize() const { return screen_; }
  void setScreenSize(PixelSize size);
  const FrameMargins& frameMargins() const { return frame_; }
  void setFrameMargins(const FrameMargins& margins) { frame_ = margins; }
  // The pointer in device pixels from the screen's bottom-left corner.
  void setPointerLocation(double x, double y);

 protected:
  mxArray readComputed(const PropertySpec& spec) const override;
  void writeComputed(const PropertySpec& spec, const mxArray& value) override;

 private:
  Unit unit() const;

  PixelSize screen_{1920, 1080};
  FrameMargins frame_;
  double pointerX_ = 0, pointerY_ = 0;
};

}  // namespace graphics

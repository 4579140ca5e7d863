// Position units and their conversion to device pixels.
//
// Nominal metrics, fixed so that results never depend on the installed fonts or the screen:
//   96 pixels per inch, 72 points per inch, 2.54 centimetres per inch,
//   one character cell = 7 pixels wide and 16 pixels high.
//
// Two pixel conventions meet here:
//   - scripts see pixel positions one-based: [1 1 w h] puts an object at the bottom-left
//     corner of its parent (the screen for figures, the figure's client area otherwise);
//   - the C++ side works in device rectangles: zero-based pixels from the parent's
//     bottom-left corner, y up.
// Every other unit is zero-based. "normalized" is a fraction of the reference size: the
// screen for figures, the figure's client area for axes and controls.
#pragma once

#include <optional>
#include <string_view>

namespace graphics {

enum class Unit { Pixels, Characters, Normalized, Points, Inches, Centimeters };

inline constexpr double kPixelsPerInch = 96.0;
inline constexpr double kPointsPerInch = 72.0;
inline constexpr double kCentimetersPerInch = 2.54;
inline constexpr double kCharacterWidthPixels = 7.0;
inline constexpr double kCharacterHeightPixels = 16.0;

// Device pixels, zero-based from the parent's bottom-left corner, y up.
struct PixelRect {
  double left = 0, bottom = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A rectangle [x y w h] in some unit, as scripts see it.
struct UnitRect {
  double x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const UnitRect&, const UnitRect&) = default;
};

struct PixelSize {
  double width = 0, height = 0;
};

std::optional<Unit> unitFromName(std::string_view name);  // any case
const char* unitName(Unit unit);

// `reference` is used by Unit::Normalized only.
PixelRect toDevice(const UnitRect& rect, Unit unit, PixelSize reference);
UnitRect fromDevice(const PixelRect& rect, Unit unit, PixelSize reference);

}  // namespace graphics

/*
 * Converts script-facing rectangles to device pixels and back: each unit reduces to a
 * pixels-per-unit pair and an origin offset. toDevice subtracts the offset and multiplies;
 * fromDevice divides and adds it back, so the two undo each other for any nonzero scale.
 */
#include "platform/graphics/units.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace graphics {
namespace {

struct UnitInfo {
  Unit unit;
  const char* name;
};

// These names are what unitFromName accepts and unitName returns; a unit missing from this table
// is named pixels.
constexpr std::array<UnitInfo, 6> kUnits{{
    {Unit::Pixels, "pixels"},
    {Unit::Characters, "characters"},
    {Unit::Normalized, "normalized"},
    {Unit::Points, "points"},
    {Unit::Inches, "inches"},
    {Unit::Centimeters, "centimeters"},
}};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The unsigned char cast keeps tolower defined for bytes above 127.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Device pixels per unit, horizontally and vertically.
PixelSize pixelsPerUnit(Unit unit, PixelSize reference) {
  switch (unit) {
    case Unit::Pixels: return {1.0, 1.0};
    case Unit::Characters: return {kCharacterWidthPixels, kCharacterHeightPixels};
    case Unit::Normalized:
      // A collapsed parent must not make every position infinite.
      return {std::max(reference.width, 1.0), std::max(reference.height, 1.0)};
    // 96 / 72 gives 4/3 pixel per point.
    case Unit::Points: return {kPixelsPerInch / kPointsPerInch, kPixelsPerInch / kPointsPerInch};
    case Unit::Inches: return {kPixelsPerInch, kPixelsPerInch};
    case Unit::Centimeters:
      return {kPixelsPerInch / kCentimetersPerInch, kPixelsPerInch / kCentimetersPerInch};
  }
  // Reached only for a value outside the enumerators.
  return {1.0, 1.0};
}

// Scripts count pixel positions from one, every other unit from zero.
double originOffset(Unit unit) { return unit == Unit::Pixels ? 1.0 : 0.0; }

}  // namespace

std::optional<Unit> unitFromName(std::string_view name) {
  for (const UnitInfo& info : kUnits)
    if (equalsIgnoringCase(name, info.name)) return info.unit;
  return std::nullopt;
}

const char* unitName(Unit unit) {
  for (const UnitInfo& info : kUnits)
    if (info.unit == unit) return info.name;
  return "pixels";
}

PixelRect toDevice(const UnitRect& rect, Unit unit, PixelSize reference) {
  const PixelSize scale = pixelsPerUnit(unit, reference);
  const double origin = originOffset(unit);
  // Example: pixels [1 1 60 20] becomes left 0, bottom 0, 60x20; normalized [0.5 0 0.5 1] with an
  // 800x600 reference becomes left 400, bottom 0, 400x600.
  return {(rect.x - origin) * scale.width, (rect.y - origin) * scale.height,
          rect.w * scale.width, rect.h * scale.height};
}

UnitRect fromDevice(const PixelRect& rect, Unit unit, PixelSize reference) {
  const PixelSize scale = pixelsPerUnit(unit, reference);
  const double origin = originOffset(unit);
  // Example: a 1920x1080 device rect at 0,0 reads [0 0 20 11.25] in inches.
  return {rect.left / scale.width + origin, rect.bottom / scale.height + origin,
          rect.width / scale.width, rect.height / scale.height};
}

}  // namespace graphics

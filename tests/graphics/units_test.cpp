/*
 * Checks that toDevice maps a rectangle in each unit onto zero-based pixels of a 1920 by 1080
 * screen, and that fromDevice returns the original values; it also checks unit name lookup and a
 * zero-size parent.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics/units.h"

using namespace graphics;

namespace {

// Normalized cases scale by this size, so 0.25 across becomes 0.25 * 1920 = 480 and 0.5 up becomes
// 540.
constexpr PixelSize kScreen{1920, 1080};

struct UnitCase {
  Unit unit;
  UnitRect inUnit;
  PixelRect device;  // zero-based pixels
};

TEST(Units, ConvertToDevicePixelsAndBack) {
  // The expected values imply 96 pixels per inch (72 points, 2.54 cm) and characters of 7 by 16
  // pixels, so 2 characters across give 14.
  const std::vector<UnitCase> cases = {
      // Scripts see pixels one-based: [1 1 ...] is the corner.
      {Unit::Pixels, {1, 1, 560, 420}, {0, 0, 560, 420}},
      {Unit::Pixels, {101, 51, 10, 20}, {100, 50, 10, 20}},
      {Unit::Inches, {1, 2, 0.5, 1}, {96, 192, 48, 96}},
      {Unit::Points, {72, 36, 9, 18}, {96, 48, 12, 24}},
      {Unit::Centimeters, {2.54, 5.08, 1.27, 2.54}, {96, 192, 48, 96}},
      {Unit::Characters, {2, 3, 10, 1.5}, {14, 48, 70, 24}},
      {Unit::Normalized, {0, 0, 1, 1}, {0, 0, 1920, 1080}},
      {Unit::Normalized, {0.25, 0.5, 0.5, 0.25}, {480, 540, 960, 270}},
  };
  for (const UnitCase& c : cases) {
    SCOPED_TRACE(unitName(c.unit));
    const PixelRect device = toDevice(c.inUnit, c.unit, kScreen);
    EXPECT_NEAR(device.left, c.device.left, 1e-9);
    EXPECT_NEAR(device.bottom, c.device.bottom, 1e-9);
    EXPECT_NEAR(device.width, c.device.width, 1e-9);
    EXPECT_NEAR(device.height, c.device.height, 1e-9);
    // The round trip starts from the computed rectangle, so both conversions must agree within
    // 1e-9.
    const UnitRect back = fromDevice(device, c.unit, kScreen);
    EXPECT_NEAR(back.x, c.inUnit.x, 1e-9);
    EXPECT_NEAR(back.y, c.inUnit.y, 1e-9);
    EXPECT_NEAR(back.w, c.inUnit.w, 1e-9);
    EXPECT_NEAR(back.h, c.inUnit.h, 1e-9);
  }
}

// Lookup ignores case, but a spelling outside the listed names, and the empty name, give no unit.
TEST(Units, NamesInAnyCaseAndCollapsedReference) {
  EXPECT_EQ(unitFromName("Normalized"), Unit::Normalized);
  EXPECT_EQ(unitFromName("PIXELS"), Unit::Pixels);
  EXPECT_EQ(unitFromName("centimetres"), std::nullopt);
  EXPECT_EQ(unitFromName(""), std::nullopt);
  // A parent of zero size must not turn positions into infinities or NaN.
  const UnitRect r = fromDevice({10, 10, 5, 5}, Unit::Normalized, {0, 0});
  EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.w));
}

}  // namespace

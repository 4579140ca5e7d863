// Font sizes: points to pixels within the sizes drawn, and a text fitted to its control by
// shrinking the font, whatever size the model asks for.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <limits>

#include "platform/qt/application.h"
#include "platform/qt/control_style.h"
#include "platform/qt/model_text.h"

namespace {

TEST(FontSize, PointsBecomeWholePixelsWithinTheSizesDrawn) {
  const struct {
    double points;
    int pixels;
  } cases[] = {
      {10, 13},  // 96 / 72 pixels per point
      {0.1, 1},
      {0, 1},
      {std::numeric_limits<double>::quiet_NaN(), 1},
      {3000, 4000},
      {1e6, qtui::kLargestFontPixels},
      {1e300, qtui::kLargestFontPixels},
  };
  for (const auto& c : cases) EXPECT_EQ(qtui::pixelsForPoints(c.points), c.pixels) << c.points;
}

TEST(FontSize, TextShrinksToTheLargestSizeThatFitsItsArea) {
  const qtui::ApplicationScope application(true);
  const QString text = QStringLiteral("Walks above the target: 12 of 40");
  const struct {
    int wantedPixels;
    QRect area;
  } cases[] = {
      {13, QRect(0, 0, 400, 40)},   // fits as it is
      {40, QRect(0, 0, 400, 30)},   // shorter than the font
      {qtui::kLargestFontPixels, QRect(0, 0, 300, 60)},
      {13, QRect(0, 0, 20, 5)},     // nothing fits: the floor
  };
  for (const auto& c : cases) {
    QFont wanted;
    wanted.setPixelSize(c.wantedPixels);
    const QFont got = qtui::fittedFont(wanted, c.area, text, Qt::TextWordWrap | Qt::AlignCenter);
    const auto fits = [&](int pixels) {
      QFont font = wanted;
      font.setPixelSize(pixels);
      const QRect needed = QFontMetrics(font).boundingRect(c.area, Qt::TextWordWrap, text);
      return needed.width() <= c.area.width() && needed.height() <= c.area.height();
    };
    SCOPED_TRACE(c.wantedPixels);
    EXPECT_LE(got.pixelSize(), c.wantedPixels);
    if (got.pixelSize() > 8) {
      EXPECT_TRUE(fits(got.pixelSize()));
    }
    if (got.pixelSize() < c.wantedPixels) {
      EXPECT_FALSE(fits(got.pixelSize() + 1));
    }
  }
}

}  // namespace

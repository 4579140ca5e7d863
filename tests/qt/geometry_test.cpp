// Model rectangles (y up, from the parent's bottom left) to Qt's (y down, from the top left):
// edges are rounded, and rectangles reaching far beyond any screen still give valid QRects.
#include <gtest/gtest.h>

#include <limits>

#include "platform/qt/geometry.h"

namespace {

TEST(Geometry, ModelRectanglesBecomeValidQtRectangles) {
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr int kFar = 1 << 24;  // the farthest edge Qt is given
  const struct {
    const char* name;
    graphics::PixelRect model;
    int parentHeight;
    QRect qt;
  } cases[] = {
      {"ordinary", {10, 20, 300, 200}, 600, QRect(10, 380, 300, 200)},
      {"edges rounded", {10.4, 20.6, 99.8, 50}, 100, QRect(10, 29, 100, 50)},
      {"empty", {5, 5, 0, 0}, 100, QRect(5, 95, 0, 0)},
      {"wider than an int", {-3e9, -3e9, 1e10, 1e10}, 600, QRect(-kFar, -kFar, 2 * kFar, 2 * kFar)},
      {"far right", {1e300, 0, 1e300, 10}, 100, QRect(kFar, 90, 0, 10)},
      {"the whole range", {-kMax, -kMax, kMax, kMax}, 100, QRect(-kFar, 100, kFar, kFar - 100)},
  };
  for (const auto& c : cases) {
    const QRect got = qtui::toQtRect(c.model, c.parentHeight);
    EXPECT_EQ(got, c.qt) << c.name;
  }
}

}  // namespace

namespace {

TEST(Geometry, AWindowIsFittedWithItsTitleBarInsideTheAvailableArea) {
  const QMargins frame(1, 30, 1, 1);  // left, top (title bar), right, bottom
  const QRect available(0, 0, 1366, 740);  // a 1366 x 768 screen less a panel
  const struct {
    const char* name;
    QRect client;
    QRect fitted;
  } cases[] = {
      {"already inside", QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},
      {"title bar above the top", QRect(100, 0, 1200, 600), QRect(100, 30, 1200, 600)},
      {"taller than the area", QRect(100, -20, 1200, 800), QRect(100, 30, 1200, 709)},
      {"past the right and bottom", QRect(900, 500, 800, 600), QRect(565, 139, 800, 600)},
      {"larger every way", QRect(-50, -50, 2000, 2000), QRect(1, 30, 1364, 709)},
  };
  for (const auto& c : cases) {
    const QRect got = qtui::fitFrameInside(c.client, frame, available);
    EXPECT_EQ(got, c.fitted) << c.name;
    EXPECT_TRUE(available.contains(got.marginsAdded(frame))) << c.name;
  }
}

TEST(Geometry, ReadingOrderGoesRowByRowLeftToRight) {
  // Two boxes on a row (one a little lower), a wide one below, and a row of three buttons
  // given in a shuffled order.
  const std::vector<QRect> boxes = {
      QRect(300, 200, 80, 20),  // 0: third row, right
      QRect(200, 12, 50, 20),   // 1: first row, right, slightly lower
      QRect(100, 10, 50, 20),   // 2: first row, left
      QRect(100, 100, 200, 20), // 3: second row
      QRect(100, 200, 80, 20),  // 4: third row, left
      QRect(200, 201, 80, 20),  // 5: third row, middle
  };
  EXPECT_EQ(qtui::readingOrder(boxes), (std::vector<std::size_t>{2, 1, 3, 4, 5, 0}));
  EXPECT_TRUE(qtui::readingOrder({}).empty());
}

}  // namespace

namespace {

TEST(Geometry, ABoxIsNamedByItsFramesTitleItsRowsHeadingAndTheTextBeforeIt) {
  using qtui::LabelledBox;
  const std::vector<LabelledBox> labels = {
      {QRect(0, 0, 400, 200), LabelledBox::Frame, {}},
      {QRect(10, 5, 300, 20), LabelledBox::Text, "Gaia model"},  // the frame's title
      // A row with a heading: "Inside the band  Red [box]  Black [box]"
      {QRect(10, 40, 100, 20), LabelledBox::Text, "Inside the band"},
      {QRect(120, 40, 40, 20), LabelledBox::Text, "Red"},
      {QRect(170, 38, 50, 24), LabelledBox::Control, {}},
      {QRect(230, 40, 50, 20), LabelledBox::Text, "Black"},
      {QRect(290, 38, 50, 24), LabelledBox::Control, {}},
      // A row without: "Red cards [box]  Black cards [box]"
      {QRect(10, 80, 100, 20), LabelledBox::Text, "Red cards"},
      {QRect(120, 78, 50, 24), LabelledBox::Control, {}},
      {QRect(180, 80, 100, 20), LabelledBox::Text, "Black cards"},
      {QRect(290, 78, 50, 24), LabelledBox::Control, {}},
      {QRect(0, 300, 100, 20), LabelledBox::Text, "Positions"},  // outside any frame
  };
  const struct {
    QRect box;
    const char* name;
  } cases[] = {
      {QRect(170, 38, 50, 24), "Gaia model: Inside the band Red"},
      {QRect(290, 38, 50, 24), "Gaia model: Inside the band Black"},
      {QRect(120, 78, 50, 24), "Gaia model: Red cards"},
      {QRect(290, 78, 50, 24), "Gaia model: Black cards"},
      {QRect(120, 298, 50, 24), "Positions"},
      {QRect(500, 500, 50, 24), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(qtui::nameBeside(c.box, labels), c.name) << c.name;
}

}  // namespace

// Clearing a plot needs no memory in proportion to its lines: when memory runs short, Clear is
// what the user reaches for. Every allocation in this test program is counted while asked.
#include "allocation_counter.h"
#include "graphics_fixture.h"
#include "platform/graphics/axes.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/line.h"
#include "platform/graphics/plot.h"
#include "platform/graphics/registry.h"

namespace {

using namespace graphics;
using ClearMemory = GraphicsTest;

TEST_F(ClearMemory, ClearingAndClosingDoNotAllocatePerLine) {
  constexpr std::size_t kLines = 100000;
  for (const bool close : {false, true}) {
    Figure& figure = createFigure();
    Axes& axes = createAxes(figure);
    for (std::size_t i = 0; i < kLines; ++i)
      createLine(axes, mxArray(), mxArray::Row({0, 1}), LineAppearance{});
    allocation_counter::resetBytesAsked();
    allocation_counter::setCounting(true);
    if (close)
      deleteObject(figure);
    else
      clearAxes(axes, false);
    allocation_counter::setCounting(false);
    EXPECT_LT(allocation_counter::bytesAsked(), kLines)
        << (close ? "close" : "clear");  // under a byte a line
    if (!close) {
      EXPECT_EQ(axes.childCount(), 0u);
      deleteObject(figure);
    }
  }
  EXPECT_EQ(liveObjectCount(), 1u);
}

}  // namespace

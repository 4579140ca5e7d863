// What a line holds, as the plot counts it against its memory budget, covers what its lines
// take from the heap, and not much more: each kind of line is made many times and the heap
// blocks that appear are weighed against the count.
#include <string>

#include "allocation_counter.h"
#include "graphics_fixture.h"
#include "platform/graphics/axes.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/line.h"
#include "platform/graphics/registry.h"

namespace {

using namespace graphics;
using LineMemory = GraphicsTest;

mxArray rowOf(std::size_t count, double first, double step) {
  mxArray row = mxArray::Matrix(1, count);
  for (std::size_t i = 0; i < count; ++i) row.mutableDoubles()[i] = first + step * double(i);
  return row;
}

TEST_F(LineMemory, HeldBytesCoverWhatLinesTakeFromTheHeap) {
  const mxArray walk = rowOf(100, -20, 1), fractions = rowOf(100, 0.1, 0.37);
  const mxArray sharedX = rowOf(100, 1, 1), userData = str("kept by every line");
  enum class Extra { None, UserData };
  const struct {
    const char* what;
    bool xAsRange;
    const mxArray& y;
    Extra extra;
  } cases[] = {
      {"a walk on a range", true, walk, Extra::None},
      {"a walk on a shared x row", false, walk, Extra::None},
      {"fractions on a range", true, fractions, Extra::None},
      {"a walk with UserData set", true, walk, Extra::UserData},
  };
  // Enough lines that the handle table's pages and the list of children are mostly full,
  // as they are in a large plot.
  constexpr std::size_t kLines = 5 * 4096;
  for (const auto& c : cases) {
    const std::size_t heldAtStart = Line::allHeld().bytes;
    Figure& figure = createFigure();
    Axes& axes = createAxes(figure);
    // What the first use of a property makes once (its lookup tables) is not the lines'.
    createLine(axes, XRange{1, 0}, c.y, LineAppearance{}).set("UserData", userData);
    const std::size_t liveBefore = allocation_counter::liveBlockBytes();
    const std::size_t heldBefore = Line::allHeld().bytes;
    for (std::size_t i = 0; i < kLines; ++i) {
      Line& line = c.xAsRange ? createLine(axes, XRange{1, 0}, c.y, LineAppearance{})
                              : createLine(axes, sharedX, c.y, LineAppearance{});
      if (c.extra == Extra::UserData) line.set("UserData", userData);
    }
    const double taken = double(allocation_counter::liveBlockBytes() - liveBefore) / kLines;
    const double held = double(Line::allHeld().bytes - heldBefore) / kLines;
    EXPECT_GE(held, taken) << c.what;
#ifndef __SANITIZE_ADDRESS__  // the sanitizer's heap blocks are sized otherwise
    EXPECT_LE(held, taken + 16) << c.what;
#endif
    deleteObject(figure);
    EXPECT_EQ(Line::allHeld().bytes, heldAtStart) << c.what;
  }
}

// A walk line of 100 positions: the budget the plot is planned with.
TEST_F(LineMemory, AWalkLineHoldsAtMost150BytesBesideItsPositions) {
  Figure& figure = createFigure();
  Axes& axes = createAxes(figure);
  const std::size_t heldBefore = Line::allHeld().bytes;
  createLine(axes, XRange{1, 0.2}, rowOf(100, -3, 1), LineAppearance{});
  const std::size_t held = Line::allHeld().bytes - heldBefore;
  EXPECT_LE(held, 100u + 150u);
  EXPECT_EQ(double(held), Line::heldBytesOfWalk(100));
}

}  // namespace

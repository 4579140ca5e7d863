// findobj('Tag', t) answers from an index of tags; the same search with a second filter walks
// the whole tree. Both must agree, in content and order, through every change a script can
// make: new objects, changed tags, deletion, moves to another parent and hidden handles.
#include <random>

#include "graphics_fixture.h"
#include "platform/graphics/axes.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/line.h"
#include "platform/graphics/registry.h"
#include "platform/graphics/root.h"
#include "platform/graphics/uicontrol.h"

namespace {

using namespace graphics;
using TagIndex = GraphicsTest;

const char* const tags[] = {"a", "b", "RedWalkBox", ""};

// Every live object, the root first.
std::vector<GraphicsObject*> everything() {
  std::vector<GraphicsObject*> all{&root()};
  for (std::size_t i = 0; i < all.size(); ++i)
    for (GraphicsObject* child : all[i]->children()) all.push_back(child);
  return all;
}

void expectIndexAgreesWithTheWalk(int step) {
  std::vector<double> starts{0};
  for (GraphicsObject* figure : root().children()) starts.push_back(figure->handle());
  for (const char* tag : tags) {
    for (double start : starts) {
      const mxArray indexed = mlfFindobj({num(start), str("Tag"), str(tag)});
      const mxArray walked = mlfFindobj({num(start), str("Tag"), str(tag), str("tag"), str(tag)});
      ASSERT_EQ(numbers(indexed), numbers(walked)) << "step " << step << ", tag '" << tag << "'";
    }
  }
}

TEST_F(TagIndex, FindingByTagAgreesWithWalkingTheTree) {
  std::mt19937 random(7);
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  for (int step = 0; step < 600; ++step) {
    const std::vector<GraphicsObject*> all = everything();
    GraphicsObject& some = *all[pick(all.size())];
    std::vector<Figure*> figures;
    std::vector<Axes*> axes;
    for (GraphicsObject* o : all) {
      if (o->type() == ObjectType::Figure) figures.push_back(static_cast<Figure*>(o));
      if (o->type() == ObjectType::Axes) axes.push_back(static_cast<Axes*>(o));
    }
    switch (pick(7)) {
      case 0: createFigure().set("Tag", str(tags[pick(4)])); break;
      case 1:
        if (!figures.empty()) createUiControl(*figures[pick(figures.size())]).set("Tag", str(tags[pick(4)]));
        break;
      case 2:
        if (!figures.empty()) createAxes(*figures[pick(figures.size())]).set("Tag", str(tags[pick(4)]));
        break;
      case 3:
        if (!axes.empty())
          createLine(*axes[pick(axes.size())], mxArray(), mxArray::Row({1, 2}), LineAppearance{})
              .set("Tag", str(tags[pick(4)]));
        break;
      case 4:
        if (&some != &root()) some.set("Tag", str(tags[pick(4)]));
        break;
      case 5:
        if (&some != &root() && pick(3) == 0) deleteObject(some);
        else if (&some != &root()) some.set("HandleVisibility", str(pick(2) ? "on" : "off"));
        break;
      case 6:
        if (some.type() == ObjectType::Line && !axes.empty()) reparent(some, *axes[pick(axes.size())]);
        if (some.type() == ObjectType::UiControl && !figures.empty())
          reparent(some, *figures[pick(figures.size())]);
        break;
    }
    expectIndexAgreesWithTheWalk(step);
    if (HasFatalFailure()) return;
  }
  // A tag that is not one row of text is searched by walking.
  Figure& figure = createFigure();
  figure.set("Tag", mxArray::Empty());
  EXPECT_GT(mlfFindobj({str("Tag"), mxArray::Empty()}).numel(), 0u);
}

}  // namespace

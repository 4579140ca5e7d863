/*
 * Owns the tree of graphics objects and the handle table that maps handles to live objects, and
 * keeps the two in step. Creation goes through attach, which registers the handle before
 * ObjectTree hands ownership to the parent. Deletion unregisters the whole subtree before the
 * parent drops it, then repairs the current figure or axes and tells the front end. All shared
 * state lives in one lazily built State: the root at handle 0, the serial counter, the current
 * figure and the handles of the object and figure whose callback runs.
 */
#include "platform/graphics/registry.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/array/mxError.h"
#include "platform/graphics/axes.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/frontend.h"
#include "platform/graphics/handle_table.h"
#include "platform/graphics/line.h"
#include "platform/graphics/root.h"
#include "platform/graphics/uicontrol.h"

namespace graphics {

// The only code that links and unlinks objects in the tree.
class ObjectTree {
 public:
  static void adopt(GraphicsObject& parent, std::unique_ptr<GraphicsObject> child) {
    // The counter is shared by all objects and grows on each adoption, reparenting included, so a
    // later attachment always gets a larger number.
    static std::uint64_t attachments = 0;
    child->attachOrder_ = ++attachments;
    child->parent_ = &parent;
    parent.extras().children.push_back(std::move(child));
  }
  static std::unique_ptr<GraphicsObject> release(GraphicsObject& child) {
    // Precondition: child has a parent and sits in its extras_ list. The pointer is moved out
    // before erase, so the object outlives the list entry and passes to the caller.
    auto& siblings = child.parent_->extras_->children;
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [&](const auto& p) { return p.get() == &child; });
    std::unique_ptr<GraphicsObject> owned = std::move(*it);
    siblings.erase(it);
    child.parent_ = nullptr;
    return owned;
  }
  // Deletes the children that match, in place: the survivors keep their order.
  template <typename Predicate>
  static void eraseIf(GraphicsObject& parent, Predicate matches) {
    // A parent with no extras_ has no children, so there is nothing to erase.
    if (parent.extras_)
      std::erase_if(parent.extras_->children, [&](const auto& p) { return matches(*p); });
  }
};

namespace {

// Handles of objects other than figures: a serial number plus this fraction, exact in a
// double for more serial numbers than any session will use.
constexpr double kHandleFraction = 1.0 / 8192;
// Marks no current figure and no running callback; every real handle is zero or more.
constexpr double kNone = -1;

struct State {
  std::unique_ptr<Root> root;
  HandleTable objects{kHandleFraction};
  // Non-figure handles are serial plus kHandleFraction: serials 1 and 2 give 1.0001220703125 and
  // 2.0001220703125, never whole numbers, so they cannot clash with figure numbers.
  double nextSerial = 1;
  double currentFigure = kNone;
  double callbackObject = kNone;
  double callbackFigure = kNone;
};

State& state() {
  static State s;
  // The root is made on first use, and again after resetGraphics has cleared it, and it is always
  // registered as handle 0.
  if (!s.root) {
    s.root = std::make_unique<Root>();
    s.objects.insert(0.0, s.root.get());
  }
  return s;
}

double nextHandle() { return state().nextSerial++ + kHandleFraction; }

template <typename T>
T& attach(GraphicsObject& parent, std::unique_ptr<T> object) {
  // The reference is taken before the pointer is moved away, and the handle is registered before
  // the parent owns the object.
  T& ref = *object;
  state().objects.insert(ref.handle(), &ref);
  ObjectTree::adopt(parent, std::move(object));
  return ref;
}

void unregisterSubtree(GraphicsObject& object) {
  // Children are unregistered before their parent, and the recursion is only as deep as the tree:
  // root, figure, axes, line.
  for (std::size_t i = 0; i < object.childCount(); ++i) unregisterSubtree(object.child(i));
  state().objects.erase(object.handle());
}

Figure* newestFigure() {
  Root& r = root();
  for (std::size_t i = 0; i < r.childCount(); ++i)
    if (Figure* figure = downcast<Figure>(&r.child(i))) return figure;
  return nullptr;
}

Axes* newestAxes(Figure& figure) {
  for (std::size_t i = 0; i < figure.childCount(); ++i)
    if (Axes* axes = downcast<Axes>(&figure.child(i))) return axes;
  return nullptr;
}

// The classes an object may have as parent.
bool acceptsChild(const GraphicsObject& parent, const GraphicsObject& child) {
  // Figures go under the root, axes and controls under figures, lines under axes; nothing may
  // adopt the root.
  switch (child.type()) {
    case ObjectType::Figure: return parent.type() == ObjectType::Root;
    case ObjectType::Axes:
    case ObjectType::UiControl: return parent.type() == ObjectType::Figure;
    case ObjectType::Line: return parent.type() == ObjectType::Axes;
    case ObjectType::Root: return false;
  }
  return false;
}

}  // namespace

Root& root() { return *state().root; }

GraphicsObject* findObject(double handle) {
  return state().objects.find(handle);
}

GraphicsObject& objectFor(double handle) {
  if (GraphicsObject* object = findObject(handle)) return *object;
  mclRaise("Invalid or deleted graphics handle.");
}

std::size_t liveObjectCount() { return state().objects.size(); }

bool isFreeFigureNumber(double number) {
  // The number must be a whole number from 1 up to the largest 32-bit int and must not be in use
  // as a handle.
  return number >= 1 && number <= 2147483647.0 && std::floor(number) == number &&
         !findObject(number);
}

Figure& createFigure() {
  // The lowest free number: with figures 1 and 3 open, the new figure is 2.
  int number = 1;
  while (findObject(number)) ++number;
  return createFigure(number);
}

Figure& createFigure(int number) {
  if (!isFreeFigureNumber(number)) mclRaise("Figure " + std::to_string(number) + " already exists.");
  Figure& figure = attach(root(), std::make_unique<Figure>(number));
  // The new figure becomes current before the front end hears of it.
  setCurrentFigure(&figure);
  notifyFigureCreated(figure);
  return figure;
}

Axes& createAxes(Figure& parent) {
  Axes& axes = attach(parent, std::make_unique<Axes>(nextHandle()));
  // New axes always become their figure's current axes.
  parent.setCurrentAxes(&axes);
  notifyChildAdded(parent, axes);
  return axes;
}

namespace {

template <typename X, typename Y>
Line& newLine(Axes& parent, const X& x, Y&& y, const LineAppearance& appearance) {
  // Data and appearance are set before attach, so the line is complete when it is registered and
  // announced; the axes learn of it last.
  auto line = std::make_unique<Line>(nextHandle());
  line->setData(x, std::forward<Y>(y));
  line->setAppearance(appearance);
  Line& ref = attach(parent, std::move(line));
  notifyChildAdded(parent, ref);
  parent.lineAdded(ref);
  return ref;
}

}  // namespace

Line& createLine(Axes& parent, const mxArray& x, const mxArray& y,
                 const LineAppearance& appearance) {
  return newLine(parent, x, y, appearance);
}

Line& createLine(Axes& parent, const XRange& x, const mxArray& y,
                 const LineAppearance& appearance) {
  return newLine(parent, x, y, appearance);
}

Line& createLine(Axes& parent, const XRange& x, WholeNumbers&& y,
                 const LineAppearance& appearance) {
  // The whole-number data is moved into the line rather than copied.
  return newLine(parent, x, std::move(y), appearance);
}

UiControl& createUiControl(Figure& parent) {
  UiControl& control = attach(parent, std::make_unique<UiControl>(nextHandle()));
  notifyChildAdded(parent, control);
  return control;
}

void deleteObject(GraphicsObject& object) {
  if (object.type() == ObjectType::Root) mclRaise("The root object cannot be deleted.");
  // Handle and type are copied now because release(...).reset() destroys the object. The front end
  // is told before any unregistering, while the object is still whole.
  GraphicsObject& parent = *object.parent();
  const double handle = object.handle();
  const ObjectType type = object.type();
  if (type != ObjectType::Figure) notifyChildRemoved(parent, object);
  unregisterSubtree(object);
  ObjectTree::release(object).reset();

  switch (type) {
    case ObjectType::Figure:
      // Only a deleted current figure changes the current figure: another figure takes its place,
      // or none.
      if (state().currentFigure == handle) setCurrentFigure(newestFigure());
      notifyFigureDeleted(handle);
      break;
    case ObjectType::Axes: {
      auto& figure = downcast<Figure>(parent);
      // Picks other axes only when the figure no longer reports current axes.
      if (!figure.currentAxes()) figure.setCurrentAxes(newestAxes(figure));
      break;
    }
    case ObjectType::Line: downcast<Axes>(parent).linesInvalidated(); break;
    default: break;
  }
}

void deleteChildren(GraphicsObject& parent, ObjectType type) {
  // No list of the doomed children is made: clearing a million lines must not need memory
  // in proportion to them, least of all when memory is short.
  bool any = false;
  // First pass: notifies and unregisters each match while it still exists; the erase below then
  // removes them all in one sweep.
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    GraphicsObject& child = parent.child(i);
    if (child.type() != type) continue;
    any = true;
    notifyChildRemoved(parent, child);
    unregisterSubtree(child);
  }
  if (!any) return;
  ObjectTree::eraseIf(parent, [type](const GraphicsObject& o) { return o.type() == type; });
  // When lines leave axes, the axes recompute from the lines that remain.
  if (Axes* axes = downcast<Axes>(&parent)) axes->linesInvalidated();
  if (parent.type() == ObjectType::Figure && type == ObjectType::Axes) {
    auto& figure = downcast<Figure>(parent);
    // Every axes child was just erased, so this leaves the figure with no current axes.
    figure.setCurrentAxes(newestAxes(figure));
  }
}

void reparent(GraphicsObject& object, GraphicsObject& newParent) {
  const ClassInfo& info = object.classInfo();
  // Parent is in every class's common specs, so this find never returns nullptr.
  const PropertySpec& spec = *info.find(PropId::Parent);
  if (!acceptsChild(newParent, object))
    raiseBadValue(info, spec,
                  object.type() == ObjectType::Line ? "expected the handle of axes"
                                                    : "expected the handle of a figure");
  GraphicsObject& oldParent = *object.parent();
  // Moving to the same parent does nothing, so the object keeps its place and its attachOrder.
  if (&oldParent == &newParent) return;
  notifyChildRemoved(oldParent, object);
  // The handle stays registered; the object moves to the end of the new parent's children with a
  // fresh attachOrder.
  ObjectTree::adopt(newParent, ObjectTree::release(object));
  notifyChildAdded(newParent, object);
  // Both axes recompute, one having lost a line and the other having gained it.
  if (object.type() == ObjectType::Line) {
    downcast<Axes>(oldParent).linesInvalidated();
    downcast<Axes>(newParent).linesInvalidated();
  }
  if (object.type() == ObjectType::Axes) {
    auto& oldFigure = downcast<Figure>(oldParent);
    if (!oldFigure.currentAxes()) oldFigure.setCurrentAxes(newestAxes(oldFigure));
  }
}

Figure* currentFigure() {
  // The stored handle is looked up again on each call, so a figure that has been deleted is no
  // longer found.
  return downcast<Figure>(findObject(state().currentFigure));
}

void setCurrentFigure(Figure* figure) { state().currentFigure = figure ? figure->handle() : kNone; }

Figure& currentFigureOrNew() {
  if (Figure* figure = currentFigure()) return *figure;
  return createFigure();
}

Axes& currentAxesOrNew() {
  Figure& figure = currentFigureOrNew();
  if (Axes* axes = figure.currentAxes()) return *axes;
  return createAxes(figure);
}

bool isHandleVisible(const GraphicsObject& object) {
  const mxArray& stored = object.stored(PropId::HandleVisibility);
  if (stored.sharesDataWith(object.classInfo().find(PropId::HandleVisibility)->defaultValue))
    return true;  // the default, "on": the common case, answered without reading the text
  const std::string visibility = textOf(stored);
  // "callback" hides the handle except while a callback object is set.
  if (visibility == "callback") return state().callbackObject != kNone;
  // Any other stored text but "off", such as "on" written explicitly, makes the handle visible.
  return visibility != "off";
}

double callbackObjectHandle() { return state().callbackObject; }
double callbackFigureHandle() { return state().callbackFigure; }

void setCallbackHandles(double object, double figure) {
  state().callbackObject = object;
  state().callbackFigure = figure;
}

void resetGraphics() {
  State& s = state();
  // The handle table is emptied first, then the root is destroyed, then the whole State is
  // replaced. The next state() builds a new root, and serials start again at 1.
  s.objects = HandleTable{kHandleFraction};
  s.root.reset();
  s = State{};
}

}  // namespace graphics

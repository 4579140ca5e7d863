// The mlf functions of graphics.h.
#include <vector>

#include "platform/array/mxError.h"
#include "platform/graphics/axes.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/figure_file.h"
#include "platform/graphics/frontend.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/handle_args.h"
#include "platform/graphics/line.h"
#include "platform/graphics/plot.h"
#include "platform/graphics/print_options.h"
#include "platform/graphics/registry.h"

using namespace graphics;

namespace {

// Gives the handle back as a double only while findObject still resolves it to an object. A handle
// whose object has been deleted, or any number that names nothing, gives the empty array.
mxArray handleOrEmpty(double handle) {
  return findObject(handle) ? mxArray::Double(handle) : mxArray::Empty();
}

// Raises an argument error under the given function's name unless the value passes isName.
// Otherwise it returns the same reference, so a caller can read .text() from it in one expression.
const mxArray& nameArgument(const mxArray& name, const char* function) {
  if (!isName(name)) mclArgumentError(function, "expected a handle and a name");
  return name;
}

}  // namespace

// An uninitialized property means every property: each object answers with getAll(). One object
// gives its value directly. Several objects give a column cell with one value per object, in the
// order objectsOf returns them. For example, two handles and "Color" give a 2-by-1 cell.
mxArray mlfNGet(const mxArray& h, const mxArray& property) {
  if (h.isUninitialized() || (!property.isUninitialized() && !isName(property)))
    mclArgumentError("get", "expected a handle and a property name");
  const std::vector<GraphicsObject*> objects = objectsOf(h, "get");
  auto valueOf = [&](const GraphicsObject& object) {
    return property.isUninitialized() ? object.getAll() : object.get(property.text());
  };
  // No objects gives the empty array rather than an empty cell.
  if (objects.empty()) return mxArray::Empty();
  if (objects.size() == 1) return valueOf(*objects.front());
  mxArray values = mxArray::Cell(objects.size(), 1);
  for (std::size_t i = 0; i < objects.size(); ++i) values.mutableCellAt(i) = valueOf(*objects[i]);
  return values;
}

// The property and value are checked before any handle is resolved. The same value is then written
// to each object in turn.
void mlfNSet(const mxArray& h, const mxArray& property, const mxArray& value) {
  if (!isName(property) || value.isUninitialized())
    mclArgumentError("set", "expected a handle, a property name and a value");
  // If one object's set raises, the objects before it in the list keep the value already written.
  for (GraphicsObject* object : objectsOf(h, "set")) object->set(property.text(), value);
}

// findobj searches with the parsed filters and passes false as the last flag. findall starts from
// the given objects with no filters and passes true.
mxArray mlfFindobj(std::initializer_list<mxArray> args) {
  const SearchArgs search = parseSearchArgs(std::span(args.begin(), args.size()), "findobj");
  return handleColumn(findObjects(search.starts, search.filters, false));
}

mxArray mlfFindall(const mxArray& h) {
  return handleColumn(findObjects(objectsOf(h, "findall"), {}, true));
}

mxArray mlfGcf() { return mxArray::Double(currentFigureOrNew().handle()); }
mxArray mlfGca() { return mxArray::Double(currentAxesOrNew().handle()); }
mxArray mlfNGcbo() { return handleOrEmpty(callbackObjectHandle()); }
mxArray mlfGcbf() { return handleOrEmpty(callbackFigureHandle()); }

// The front end's typed text wins. When the front end has none, the stored String property is
// returned instead.
mxArray mlfTypedString(const mxArray& h) {
  const GraphicsObject& control = oneObject(h, "typedstring");
  if (std::optional<mxArray> typed = frontEnd().typedString(control)) return *std::move(typed);
  return control.get("String");
}

// The answer has h's shape. Elements are tested only when h holds numbers, and each element is
// tested on its own. For example, [1 999] with only figure 1 open gives [1 0].
mxArray mlfIshandle(const mxArray& h) {
  if (h.isUninitialized()) mclArgumentError("ishandle", "expected one value");
  mxArray answer = mxArray::LogicalMatrix(h.rows(), h.cols());
  if (h.hasNumbers())
    for (std::size_t i = 0; i < h.numel(); ++i)
      answer.mutableDoubles()[i] = findObject(h.doubles()[i]) ? 1.0 : 0.0;
  return answer;
}

// No argument, or an empty numeric value, makes a new figure. A handle of an existing figure makes
// it current and raises it, and a handle of any other object is an error. A number that
// isFreeFigureNumber accepts creates the figure with that number.
void mlfNFigure(const mxArray& h) {
  if (h.isUninitialized() || (h.hasNumbers() && h.isEmpty())) {
    createFigure();
    return;
  }
  if (!h.hasNumbers() || !h.isScalar())
    mclArgumentError("figure", "expected a figure handle or a positive whole number");
  const double number = h.scalar();
  // The existence check comes before the free-number check, so a number already held by a figure
  // selects that figure instead of failing.
  if (GraphicsObject* object = findObject(number)) {
    Figure* figure = downcast<Figure>(object);
    if (!figure) mclArgumentError("figure", "expected a figure handle or a positive whole number");
    setCurrentFigure(figure);
    notifyRaiseRequested(*figure);
    return;
  }
  if (!isFreeFigureNumber(number))
    mclArgumentError("figure", "expected a figure handle or a positive whole number");
  createFigure(static_cast<int>(number));
}

mxArray mlfGetappdata(const mxArray& h, const mxArray& name) {
  GraphicsObject& object = oneObject(h, "getappdata");
  // With no name, all of the object's application data is returned at once.
  if (name.isUninitialized()) return object.allAppData();
  const mxArray* value = object.appData(nameArgument(name, "getappdata").text());
  // A missing name gives the empty array, which looks the same as a stored empty value; isappdata
  // tells the two apart.
  return value ? *value : mxArray::Empty();
}

void mlfSetappdata(const mxArray& h, const mxArray& name, const mxArray& value) {
  GraphicsObject& object = oneObject(h, "setappdata");
  // The handle is resolved first, then the value is checked, then the name.
  if (value.isUninitialized()) mclArgumentError("setappdata", "expected a handle, a name and a value");
  object.setAppData(nameArgument(name, "setappdata").text(), value);
}

mxArray mlfIsappdata(const mxArray& h, const mxArray& name) {
  GraphicsObject& object = oneObject(h, "isappdata");
  return mxArray::Logical(object.appData(nameArgument(name, "isappdata").text()) != nullptr);
}

void mlfRmappdata(const mxArray& h, const mxArray& name) {
  GraphicsObject& object = oneObject(h, "rmappdata");
  object.removeAppData(nameArgument(name, "rmappdata").text());
}

mxArray mlfNHgload(const mxArray& filename) {
  if (!isName(filename)) mclArgumentError("hgload", "expected a file name");
  const std::vector<Figure*> figures = loadFigureFile(filename.text());
  // The result is a 1-by-n row of the new figures' handles, or 0-by-0 when the file holds no
  // figures.
  mxArray handles = mxArray::Matrix(figures.empty() ? 0 : 1, figures.size());
  for (std::size_t i = 0; i < figures.size(); ++i) handles.mutableDoubles()[i] = figures[i]->handle();
  return handles;
}

void mlfNPlot(std::initializer_list<mxArray> args) { plot(std::span(args.begin(), args.size())); }

void mlfNPlotOnRange(double first, double offset, const mxArray& y, const mxArray& style) {
  plot(XRange{first, offset}, y, style);
}

// This overload takes ownership of the whole numbers and moves them on to plot.
void mlfNPlotOnRange(double first, double offset, WholeNumbers&& y, const mxArray& style) {
  plot(XRange{first, offset}, std::move(y), style);
}

void mlfHold(const mxArray& onOff) { hold(onOff); }

mclLinesHeld mlfLinesHeld() {
  const LinesHeld& held = Line::allHeld();
  // The held counts are converted to doubles for the result struct.
  return {double(held.lines), double(held.positions), double(held.bytes)};
}

double mlfBytesOfWalkLine(double positions) {
  return Line::heldBytesOfWalk(positions);
}

// With no mode, axis returns [xlo xhi ylo yhi] of the current axes, creating axes when there are
// none. With a mode, it applies the mode and returns a default-constructed array.
mxArray mlfAxis(const mxArray& mode) {
  if (mode.isUninitialized()) {
    const Axes& axes = currentAxesOrNew();
    const Limits x = axes.xLimits(), y = axes.yLimits();
    return mxArray::Row({x.lo, x.hi, y.lo, y.hi});
  }
  axis(mode);
  return mxArray();
}

void mlfDrawnow() { frontEnd().drawnow(); }

void mlfNPrint(std::initializer_list<mxArray> options) {
  // The options are parsed before print is called, so an error while parsing raises before
  // anything reaches the front end.
  frontEnd().print(parsePrintOptions(std::span(options.begin(), options.size())));
}

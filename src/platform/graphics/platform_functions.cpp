// Dispatcher entries of the graphics functions callable by name, their table, and the
// layer's initialise/terminate pair.
#include "platform/graphics/platform_functions.h"

#include <span>
#include <string>
#include <vector>

#include "platform/array/display.h"
#include "platform/array/mxError.h"
#include "platform/array/text.h"
#include "platform/graphics/axes.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/frontend.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/handle_args.h"
#include "platform/graphics/line.h"
#include "platform/graphics/plot.h"
#include "platform/graphics/print_options.h"
#include "platform/graphics/registry.h"
#include "platform/graphics/root.h"

using namespace graphics;

namespace {

// The supplied arguments as values; a missing one (nullptr) is an error.
std::vector<mxArray> arguments(int nrhs, const mxArray* prhs[], const char* function) {
  std::vector<mxArray> args;
  for (int i = 0; i < nrhs; ++i) {
    if (!prhs[i] || prhs[i]->isUninitialized())
      mclRaise(std::string(function) + ": argument " + std::to_string(i + 1) + " has no value.");
    args.push_back(*prhs[i]);
  }
  return args;
}

void expectArgs(bool ok, const char* message) {
  if (!ok) mclRaise(message);
}

void expectOutputs(int nlhs, int most, const char* function) {
  if (nlhs > most) mclRaise(std::string(function) + ": too many output arguments.");
}

bool isText(const mxArray& v, const char* word) {
  return v.isChar() && v.rows() == 1 && equalsIgnoringCase(v.text(), word);
}

std::size_t dimension(const mxArray& a, std::size_t which) {
  if (which == 1) return a.rows();
  if (which == 2) return a.cols();
  return 1;  // every array is two-dimensional
}

}  // namespace

void mlxGet(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 1, "get");
  const auto args = arguments(nrhs, prhs, "get");
  expectArgs(args.size() == 1 || args.size() == 2, "get: expected a handle and a property name.");
  plhs[0] = mlfNGet(args[0], args.size() == 2 ? args[1] : mxArray());
}

void mlxSet(int nlhs, mxArray[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 0, "set");
  const auto args = arguments(nrhs, prhs, "set");
  expectArgs(args.size() >= 3 && args.size() % 2 == 1,
             "set: expected a handle followed by property name and value pairs.");
  const std::vector<GraphicsObject*> objects = objectsOf(args[0], "set");
  for (std::size_t i = 1; i < args.size(); i += 2) {
    expectArgs(isName(args[i]), "set: expected a handle followed by property name and value pairs.");
    for (GraphicsObject* object : objects) object->set(args[i].text(), args[i + 1]);
  }
}

void mlxFindobj(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 1, "findobj");
  const auto args = arguments(nrhs, prhs, "findobj");
  const SearchArgs search = parseSearchArgs(args, "findobj");
  plhs[0] = handleColumn(findObjects(search.starts, search.filters, false));
}

void mlxFindall(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 1, "findall");
  const auto args = arguments(nrhs, prhs, "findall");
  const SearchArgs search = parseSearchArgs(args, "findall");
  plhs[0] = handleColumn(findObjects(search.starts, search.filters, true));
}

void mlxDisp(int nlhs, mxArray[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 0, "disp");
  const auto args = arguments(nrhs, prhs, "disp");
  expectArgs(args.size() == 1, "disp: expected one value.");
  mlfDisp(args[0]);
}

void mlxSprintf(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 1, "sprintf");
  auto args = arguments(nrhs, prhs, "sprintf");
  expectArgs(!args.empty(), "sprintf: expected a format and its values.");
  const mxArray format = args.front();
  args.erase(args.begin());
  plhs[0] = mlfSprintf(format, args);
}

void mlxSize(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  const auto args = arguments(nrhs, prhs, "size");
  expectArgs(args.size() == 1 || args.size() == 2, "size: expected a value and an optional dimension.");
  const mxArray& a = args[0];
  if (args.size() == 2) {
    const mxArray& dim = args[1];
    expectArgs(dim.hasNumbers() && dim.isScalar() && dim.scalar() >= 1 &&
                   dim.scalar() == static_cast<double>(static_cast<long long>(dim.scalar())),
               "size: the dimension must be a positive whole number.");
    expectOutputs(nlhs, 1, "size");
    plhs[0] = mxArray::Double(double(dimension(a, static_cast<std::size_t>(dim.scalar()))));
    return;
  }
  if (nlhs <= 1) {
    plhs[0] = mxArray::Row({double(a.rows()), double(a.cols())});
    return;
  }
  // [r, c, ...] = size(x): one dimension per output, 1 beyond the second.
  for (int i = 0; i < nlhs; ++i) plhs[i] = mxArray::Double(double(dimension(a, std::size_t(i) + 1)));
}

void mlxGcf(int nlhs, mxArray plhs[], int nrhs, const mxArray*[]) {
  expectOutputs(nlhs, 1, "gcf");
  expectArgs(nrhs == 0, "gcf: expected no arguments.");
  plhs[0] = mlfGcf();
}

void mlxGca(int nlhs, mxArray plhs[], int nrhs, const mxArray*[]) {
  expectOutputs(nlhs, 1, "gca");
  expectArgs(nrhs == 0, "gca: expected no arguments.");
  plhs[0] = mlfGca();
}

void mlxGcbo(int nlhs, mxArray plhs[], int nrhs, const mxArray*[]) {
  expectOutputs(nlhs, 1, "gcbo");
  expectArgs(nrhs == 0, "gcbo: expected no arguments.");
  plhs[0] = mlfNGcbo();
}

void mlxGcbf(int nlhs, mxArray plhs[], int nrhs, const mxArray*[]) {
  expectOutputs(nlhs, 1, "gcbf");
  expectArgs(nrhs == 0, "gcbf: expected no arguments.");
  plhs[0] = mlfGcbf();
}

void mlxIshandle(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 1, "ishandle");
  const auto args = arguments(nrhs, prhs, "ishandle");
  expectArgs(args.size() == 1, "ishandle: expected one value.");
  plhs[0] = mlfIshandle(args[0]);
}

void mlxIschar(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 1, "ischar");
  const auto args = arguments(nrhs, prhs, "ischar");
  expectArgs(args.size() == 1, "ischar: expected one value.");
  plhs[0] = mxArray::Logical(args[0].isChar());
}

void mlxIsstr(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 1, "isstr");
  const auto args = arguments(nrhs, prhs, "isstr");
  expectArgs(args.size() == 1, "isstr: expected one value.");
  plhs[0] = mxArray::Logical(args[0].isChar());
}

void mlxIsnumeric(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 1, "isnumeric");
  const auto args = arguments(nrhs, prhs, "isnumeric");
  expectArgs(args.size() == 1, "isnumeric: expected one value.");
  plhs[0] = mxArray::Logical(args[0].isDouble());
}

// close, close(h), close('all'), close('all', 'hidden'): deletes figures.
void mlxClose(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 1, "close");
  const auto args = arguments(nrhs, prhs, "close");
  std::vector<Figure*> doomed;
  if (args.empty()) {
    if (Figure* figure = currentFigure()) doomed.push_back(figure);
  } else if (isText(args[0], "all")) {
    const bool hiddenToo = args.size() == 2 && (isText(args[1], "hidden") || isText(args[1], "force"));
    expectArgs(args.size() == 1 || hiddenToo, "close: expected figure handles or \"all\".");
    for (GraphicsObject* child : root().children())
      if (Figure* figure = downcast<Figure>(child); figure && (hiddenToo || isHandleVisible(*child)))
        doomed.push_back(figure);
  } else {
    expectArgs(args.size() == 1, "close: expected figure handles or \"all\".");
    for (GraphicsObject* object : objectsOf(args[0], "close")) {
      Figure* figure = downcast<Figure>(object);
      expectArgs(figure != nullptr, "close: expected figure handles or \"all\".");
      doomed.push_back(figure);
    }
  }
  std::vector<double> handles;
  for (Figure* figure : doomed) handles.push_back(figure->handle());
  for (double handle : handles)
    if (GraphicsObject* figure = findObject(handle)) deleteObject(*figure);
  if (nlhs > 0) plhs[0] = mxArray::Double(1);
}

// figure, figure(h), figure('Prop', value, ...), figure(h, 'Prop', value, ...).
void mlxFigure(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 1, "figure");
  const auto args = arguments(nrhs, prhs, "figure");
  const bool numberGiven = !args.empty() && args[0].hasNumbers();
  const std::size_t first = numberGiven ? 1 : 0;
  expectArgs((args.size() - first) % 2 == 0, "figure: expected property name and value pairs.");
  mlfNFigure(numberGiven ? args[0] : mxArray());
  Figure& figure = *currentFigure();
  for (std::size_t i = first; i < args.size(); i += 2) {
    expectArgs(isName(args[i]), "figure: expected property name and value pairs.");
    figure.set(args[i].text(), args[i + 1]);
  }
  if (nlhs > 0) plhs[0] = mxArray::Double(figure.handle());
}

void mlxDelete(int nlhs, mxArray[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 0, "delete");
  const auto args = arguments(nrhs, prhs, "delete");
  expectArgs(args.size() == 1, "delete: expected graphics handles.");
  std::vector<double> handles;
  for (GraphicsObject* object : objectsOf(args[0], "delete")) {
    expectArgs(object->type() != ObjectType::Root, "delete: the root object cannot be deleted.");
    handles.push_back(object->handle());
  }
  // An object may already be gone with an ancestor deleted before it.
  for (double handle : handles)
    if (GraphicsObject* object = findObject(handle)) deleteObject(*object);
}

void mlxPlot(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 1, "plot");
  const auto args = arguments(nrhs, prhs, "plot");
  Line& line = plot(args);
  if (nlhs > 0) plhs[0] = mxArray::Double(line.handle());
}

void mlxHold(int nlhs, mxArray[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 0, "hold");
  const auto args = arguments(nrhs, prhs, "hold");
  expectArgs(args.size() <= 1, "hold: expected \"on\" or \"off\".");
  mlfHold(args.empty() ? mxArray() : args[0]);
}

void mlxAxis(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 1, "axis");
  const auto args = arguments(nrhs, prhs, "axis");
  expectArgs(args.size() <= 1, "axis: expected \"auto\", \"manual\" or [xmin xmax ymin ymax].");
  const mxArray answer = mlfAxis(args.empty() ? mxArray() : args[0]);
  if (!answer.isUninitialized()) plhs[0] = answer;
}

void mlxDrawnow(int nlhs, mxArray[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 0, "drawnow");
  arguments(nrhs, prhs, "drawnow");  // options such as 'expose' change nothing here
  mlfDrawnow();
}

void mlxHelpwin(int nlhs, mxArray[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 0, "helpwin");
  arguments(nrhs, prhs, "helpwin");  // a topic changes nothing: there is one help
  frontEnd().showHelp();
}

void mlxPrint(int nlhs, mxArray[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 0, "print");
  frontEnd().print(parsePrintOptions(arguments(nrhs, prhs, "print")));
}

void mlxSetappdata(int nlhs, mxArray[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 0, "setappdata");
  const auto args = arguments(nrhs, prhs, "setappdata");
  expectArgs(args.size() == 3, "setappdata: expected a handle, a name and a value.");
  mlfSetappdata(args[0], args[1], args[2]);
}

void mlxGetappdata(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 1, "getappdata");
  const auto args = arguments(nrhs, prhs, "getappdata");
  expectArgs(args.size() == 1 || args.size() == 2, "getappdata: expected a handle and a name.");
  plhs[0] = mlfGetappdata(args[0], args.size() == 2 ? args[1] : mxArray());
}

void mlxIsappdata(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 1, "isappdata");
  const auto args = arguments(nrhs, prhs, "isappdata");
  expectArgs(args.size() == 2, "isappdata: expected a handle and a name.");
  plhs[0] = mlfIsappdata(args[0], args[1]);
}

void mlxRmappdata(int nlhs, mxArray[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 0, "rmappdata");
  const auto args = arguments(nrhs, prhs, "rmappdata");
  expectArgs(args.size() >= 2, "rmappdata: expected a handle and names.");
  for (std::size_t i = 1; i < args.size(); ++i) mlfRmappdata(args[0], args[i]);
}

void mlxGraphics_private_clo(int nlhs, mxArray[], int nrhs, const mxArray* prhs[]) {
  expectOutputs(nlhs, 0, "clo");
  const auto args = arguments(nrhs, prhs, "clo");
  expectArgs(!args.empty() && args.size() <= 2, "clo: expected an axes handle and an optional \"reset\".");
  Axes* axes = downcast<Axes>(&oneObject(args[0], "clo"));
  expectArgs(axes != nullptr, "clo: expected an axes handle.");
  if (args.size() == 2 && !isText(args[1], "reset"))
    mclRaise("clo: unknown option (only \"reset\" is accepted).");
  clearAxes(*axes, args.size() == 2);
}

namespace {

// nargin/nargout codes: n >= 0 at most n, -1 a list only.
constexpr mclFunctionTableEntry kPlatformFunctions[] = {
    {"get", mlxGet, 2, 1, nullptr},
    {"set", mlxSet, -1, 0, nullptr},
    {"findobj", mlxFindobj, -1, 1, nullptr},
    {"findall", mlxFindall, -1, 1, nullptr},
    {"disp", mlxDisp, 1, 0, nullptr},
    {"sprintf", mlxSprintf, -1, 1, nullptr},
    {"size", mlxSize, 2, -1, nullptr},
    {"gcf", mlxGcf, 0, 1, nullptr},
    {"gca", mlxGca, 0, 1, nullptr},
    {"gcbo", mlxGcbo, 0, 1, nullptr},
    {"gcbf", mlxGcbf, 0, 1, nullptr},
    {"ishandle", mlxIshandle, 1, 1, nullptr},
    {"ischar", mlxIschar, 1, 1, nullptr},
    {"isstr", mlxIsstr, 1, 1, nullptr},
    {"isnumeric", mlxIsnumeric, 1, 1, nullptr},
    {"close", mlxClose, -1, 1, nullptr},
    {"figure", mlxFigure, -1, 1, nullptr},
    {"delete", mlxDelete, -1, 0, nullptr},
    {"plot", mlxPlot, -1, 1, nullptr},
    {"hold", mlxHold, 1, 0, nullptr},
    {"axis", mlxAxis, 1, 1, nullptr},
    {"drawnow", mlxDrawnow, -1, 0, nullptr},
    {"print", mlxPrint, -1, 0, nullptr},
    {"helpwin", mlxHelpwin, -1, 0, nullptr},
    {"setappdata", mlxSetappdata, 3, 0, nullptr},
    {"getappdata", mlxGetappdata, 2, 1, nullptr},
    {"isappdata", mlxIsappdata, 2, 1, nullptr},
    {"rmappdata", mlxRmappdata, -1, 0, nullptr},
};

}  // namespace

namespace graphics {
const mclFunctionTableEntry* platformFunctionTable() { return kPlatformFunctions; }
int platformFunctionCount() { return static_cast<int>(std::size(kPlatformFunctions)); }
}  // namespace graphics

void libsglmInitialize() {
  resetGraphics();
  mclRegisterPlatformFunctions(kPlatformFunctions, platformFunctionCount());
}

void libsglmTerminate() {
  resetGraphics();
  resetFrontEnd();
}

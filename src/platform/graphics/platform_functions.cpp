// The graphics functions callable by name, their table, and the layer's initialise/terminate
// pair. Each body gets its arguments as values from the entry that the table's row makes
// (runtime/platform_function.h); the counts stand in the table only.
#include "platform/graphics/platform_functions.h"

#include <iterator>
#include <vector>

#include "platform/array/mxError.h"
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
#include "platform/runtime/platform_function.h"

using namespace graphics;

namespace {

// True only for a single row of text equal to `word` in any case, so a column or a multi-row char
// array never matches.
bool isText(const mxArray& v, const char* word) {
  return v.isChar() && v.rows() == 1 && equalsIgnoringCase(v.text(), word);
}

void get(mclPlatformCall& call) {
  call.results[0] = mlfNGet(call.arg(0), call.arg(1));
}

void set(mclPlatformCall& call) {
  constexpr const char* kPairs = "expected a handle followed by property name and value pairs";
  const auto& args = call.args;
  // Needs a handle, at least one name/value pair and an odd total so every name has a value:
  // set(h, 'A', 1) has 3 arguments and passes, while set(h, 'A') has 2 and fails.
  call.expect(args.size() >= 3 && args.size() % 2 == 1, kPairs);
  const std::vector<GraphicsObject*> objects = objectsOf(args[0], "set");
  // Each pair is checked and then applied to all objects before the next pair is read, so a bad
  // name later in the list is met only after the earlier pairs are already set.
  for (std::size_t i = 1; i < args.size(); i += 2) {
    call.expect(isName(args[i]), kPairs);
    for (GraphicsObject* object : objects) object->set(args[i].text(), args[i + 1]);
  }
}

void findobj(mclPlatformCall& call) {
  const SearchArgs search = parseSearchArgs(call.args, "findobj");
  // Differs from findall only in the false passed as the last argument of findObjects.
  call.results[0] = handleColumn(findObjects(search.starts, search.filters, false));
}

void findall(mclPlatformCall& call) {
  const SearchArgs search = parseSearchArgs(call.args, "findall");
  call.results[0] = handleColumn(findObjects(search.starts, search.filters, true));
}

void gcf(mclPlatformCall& call) { call.results[0] = mlfGcf(); }
void gca(mclPlatformCall& call) { call.results[0] = mlfGca(); }
void gcbo(mclPlatformCall& call) { call.results[0] = mlfNGcbo(); }
void gcbf(mclPlatformCall& call) { call.results[0] = mlfGcbf(); }

void ishandle(mclPlatformCall& call) { call.results[0] = mlfIshandle(call.arg(0)); }

// close, close(h), close('all'), close('all', 'hidden'): deletes figures.
void close(mclPlatformCall& call) {
  constexpr const char* kWhich = "expected figure handles or \"all\"";
  const auto& args = call.args;
  std::vector<Figure*> doomed;
  if (args.empty()) {
    if (Figure* figure = currentFigure()) doomed.push_back(figure);
  } else if (isText(args[0], "all")) {
    // A second argument is accepted only after "all", and only as "hidden" or "force"; either one
    // also takes in figures whose handles are not visible.
    const bool hiddenToo = args.size() == 2 && (isText(args[1], "hidden") || isText(args[1], "force"));
    call.expect(args.size() == 1 || hiddenToo, kWhich);
    for (GraphicsObject* child : root().children())
      if (Figure* figure = downcast<Figure>(child); figure && (hiddenToo || isHandleVisible(*child)))
        doomed.push_back(figure);
  } else {
    call.expect(args.size() == 1, kWhich);
    for (GraphicsObject* object : objectsOf(args[0], "close")) {
      Figure* figure = downcast<Figure>(object);
      call.expect(figure != nullptr, kWhich);
      doomed.push_back(figure);
    }
  }
  // Handles are taken before anything is deleted and each is looked up again, so a figure already
  // gone by the time its turn comes is skipped.
  std::vector<double> handles;
  for (Figure* figure : doomed) handles.push_back(figure->handle());
  for (double handle : handles)
    if (GraphicsObject* figure = findObject(handle)) deleteObject(*figure);
  if (call.nargout > 0) call.results[0] = mxArray::Double(1);
}

// figure, figure(h), figure('Prop', value, ...), figure(h, 'Prop', value, ...).
void figure(mclPlatformCall& call) {
  constexpr const char* kPairs = "expected property name and value pairs";
  const auto& args = call.args;
  // A leading numeric argument is the figure handle, and anything else starts the pairs: for
  // figure(3, 'Name', 'x'), first is 1 and the last two arguments form one pair.
  const bool numberGiven = !args.empty() && args[0].hasNumbers();
  const std::size_t first = numberGiven ? 1 : 0;
  // With no arguments this is 0 % 2 and passes, and first is 1 only when args is non-empty, so the
  // subtraction cannot wrap.
  call.expect((args.size() - first) % 2 == 0, kPairs);
  mlfNFigure(numberGiven ? args[0] : mxArray());
  // The pairs are set on whatever figure mlfNFigure has left current.
  Figure& figure = *currentFigure();
  for (std::size_t i = first; i < args.size(); i += 2) {
    call.expect(isName(args[i]), kPairs);
    figure.set(args[i].text(), args[i + 1]);
  }
  if (call.nargout > 0) call.results[0] = mxArray::Double(figure.handle());
}

void deleteObjects(mclPlatformCall& call) {
  call.expect(call.args.size() == 1, "expected graphics handles");
  std::vector<double> handles;
  // The root check runs on every handle in this loop, before the loop below deletes any.
  for (GraphicsObject* object : objectsOf(call.arg(0), "delete")) {
    call.expect(object->type() != ObjectType::Root, "the root object cannot be deleted");
    handles.push_back(object->handle());
  }
  // An object may already be gone with an ancestor deleted before it.
  for (double handle : handles)
    if (GraphicsObject* object = findObject(handle)) deleteObject(*object);
}

void plotLine(mclPlatformCall& call) {
  Line& line = plot(call.args);
  if (call.nargout > 0) call.results[0] = mxArray::Double(line.handle());
}

void hold(mclPlatformCall& call) { mlfHold(call.arg(0)); }

void axis(mclPlatformCall& call) {
  const mxArray answer = mlfAxis(call.arg(0));
  // Only an initialized answer from mlfAxis is stored; otherwise the result slot is left as it
  // was.
  if (!answer.isUninitialized()) call.results[0] = answer;
}

// Options such as 'expose' change nothing here.
void drawnow(mclPlatformCall&) { mlfDrawnow(); }

void print(mclPlatformCall& call) { frontEnd().print(parsePrintOptions(call.args)); }

// A topic changes nothing: there is one help.
void helpwin(mclPlatformCall&) { frontEnd().showHelp(); }

void setappdata(mclPlatformCall& call) {
  mlfSetappdata(call.arg(0), call.arg(1), call.arg(2));
}

void getappdata(mclPlatformCall& call) {
  call.results[0] = mlfGetappdata(call.arg(0), call.arg(1));
}

void isappdata(mclPlatformCall& call) {
  call.results[0] = mlfIsappdata(call.arg(0), call.arg(1));
}

void rmappdata(mclPlatformCall& call) {
  call.expect(call.args.size() >= 2, "expected a handle and names");
  // Each name after the handle is removed in its own call, in order: rmappdata(h, 'a', 'b') makes
  // two calls with the same handle.
  for (std::size_t i = 1; i < call.args.size(); ++i) mlfRmappdata(call.arg(0), call.args[i]);
}

// clo(ax), clo(ax, 'reset'): clears what was drawn in the axes.
void clo(mclPlatformCall& call) {
  call.expect(!call.args.empty(), "expected an axes handle and an optional \"reset\"");
  // oneObject resolves the argument to a single object first; a non-axes object gives nullptr from
  // downcast and fails the next check.
  Axes* axes = downcast<Axes>(&oneObject(call.arg(0), "clo"));
  call.expect(axes != nullptr, "expected an axes handle");
  // Any second argument turns reset on, and it must then spell "reset" in any case.
  const bool reset = call.args.size() == 2;
  call.expect(!reset || isText(call.arg(1), "reset"), "unknown option (only \"reset\" is accepted)");
  clearAxes(*axes, reset);
}

// Also reached directly through mclFeval: ishandle, and clo (which has no name of its own).
constexpr const mclFunctionTableEntry& kIshandle = mclPlatformFunction<"ishandle", 1, 1, ishandle>;
// Named references let the mlx entry points below call the same wrapped bodies as calls by name;
// clo has only this entry and no row in the table.
constexpr const mclFunctionTableEntry& kClo = mclPlatformFunction<"clo", 2, 0, clo>;

// Each row pairs a name with its argument and result counts and its body, and libsglmInitialize
// registers the rows in this order.
constexpr mclFunctionTableEntry kPlatformFunctions[] = {
    mclPlatformFunction<"get", 2, 1, get>,
    mclPlatformFunction<"set", -1, 0, set>,
    mclPlatformFunction<"findobj", -1, 1, findobj>,
    mclPlatformFunction<"findall", -1, 1, findall>,
    mclPlatformFunction<"gcf", 0, 1, gcf>,
    mclPlatformFunction<"gca", 0, 1, gca>,
    mclPlatformFunction<"gcbo", 0, 1, gcbo>,
    mclPlatformFunction<"gcbf", 0, 1, gcbf>,
    kIshandle,
    mclPlatformFunction<"close", -1, 1, close>,
    mclPlatformFunction<"figure", -1, 1, figure>,
    mclPlatformFunction<"delete", -1, 0, deleteObjects>,
    mclPlatformFunction<"plot", -1, 1, plotLine>,
    mclPlatformFunction<"hold", 1, 0, hold>,
    mclPlatformFunction<"axis", 1, 1, axis>,
    mclPlatformFunction<"drawnow", -1, 0, drawnow>,
    mclPlatformFunction<"print", -1, 0, print>,
    mclPlatformFunction<"helpwin", -1, 0, helpwin>,
    mclPlatformFunction<"setappdata", 3, 0, setappdata>,
    mclPlatformFunction<"getappdata", 2, 1, getappdata>,
    mclPlatformFunction<"isappdata", 2, 1, isappdata>,
    mclPlatformFunction<"rmappdata", -1, 0, rmappdata>,
};

}  // namespace

namespace graphics {
const mclFunctionTableEntry* platformFunctionTable() { return kPlatformFunctions; }
// The count comes from the array itself, so adding a row needs no change here.
int platformFunctionCount() { return static_cast<int>(std::size(kPlatformFunctions)); }
}  // namespace graphics

void mlxIshandle(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  // Calls the entry's wrapped function, so a direct caller gets the same argument handling as a
  // call by name.
  kIshandle.function(nlhs, plhs, nrhs, prhs);
}

void mlxGraphics_private_clo(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  kClo.function(nlhs, plhs, nrhs, prhs);
}

void libsglmInitialize() {
  resetGraphics();
  mclRegisterPlatformFunctions(kPlatformFunctions, platformFunctionCount());
}

void libsglmTerminate() {
  // The model is reset while the front end still exists, and only then is the front end reset.
  resetGraphics();
  resetFrontEnd();
}

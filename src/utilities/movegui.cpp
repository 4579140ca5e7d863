#include "utilities/movegui.h"

#include "platform/graphics/graphics.h"

namespace {

const mclFunctionTableEntry local_function_table_[] = {
    {"get_parent_fig", mlxMovegui_get_parent_fig, 1, 1, nullptr},
};

}  // namespace

const mclLocalFunctionTable _local_function_table_movegui = {1, local_function_table_};

namespace {

// Module constants, in the order they are built.
struct Constants {
  mclConstant outputsMessage{mclRuntimeErrorText("movegui", 1, "outputs", 0)};
  mclConstant getParentFigOutputsMessage{
      mclRuntimeErrorText("movegui/get_parent_fig", 166, "outputs", 1)};
  mclConstant getParentFigInputsMessage{
      mclRuntimeErrorText("movegui/get_parent_fig", 166, "inputs", 1)};
  mclConstant north{u"north"};
  mclConstant south{u"south"};
  mclConstant east{u"east"};
  mclConstant west{u"west"};
  mclConstant northeast{u"northeast"};
  mclConstant southeast{u"southeast"};
  mclConstant northwest{u"northwest"};
  mclConstant southwest{u"southwest"};
  mclConstant center{u"center"};
  mclConstant onscreen{u"onscreen"};  // also the default position
  // POSITIONS: the ten names above, as a row.
  mclConstant positions = mclConstant::Cell(1, 10, {&north, &south, &east, &west, &northeast,
                                                    &southeast, &northwest, &southwest, &center,
                                                    &onscreen});
  mclConstant zero{0.0};   // the fewest arguments, the screen's handle, the zero coordinate
  mclConstant three{3.0};  // the most arguments
  mclConstant noText = mclConstant::CharMatrix(0, 0, u"");  // ''
  mclConstant empty = mclConstant::Matrix(0, 0, {});       // []
  mclConstant one{1.0};
  mclConstant notAFigure{u"handle of figure or descendant required"};
  mclConstant exact{u"exact"};
  mclConstant badPosition{u"unrecognized position"};
  mclConstant two{2.0};
  mclConstant badArgument{u"unrecognized input argument"};
  mclConstant activePositionProperty{u"activepositionproperty"};
  mclConstant units{u"units"};
  mclConstant pixels{u"pixels"};
  mclConstant position{u"position"};
  mclConstant outerPosition{u"outerposition"};
  mclConstant screenSize{u"screensize"};
  mclConstant corner = mclConstant::Matrix(1, 2, {0.0, 0.0});
  mclConstant frameWidth{6.0};    // width allowance in pixels
  mclConstant frameHeight{24.0};  // height allowance in pixels
  mclConstant four{4.0};
  mclConstant type{u"type"};
  mclConstant figure{u"figure"};
  mclConstant parent{u"parent"};
};
mclConstantTable<Constants> constants;

bool isEmpty(const mxArray& a) { return mlfTobool(mlfIsempty(a)); }

mxArray Mmovegui_get_parent_fig(int nargout, const mxArray* h_in) {
  mclBodyFrame frame(&_local_function_table_movegui);
  // The result has the input's name: one copy serves as both.
  mclInput h = mclCopyArray(h_in);

  while (!isEmpty(mclReadInput(h, "h")) &&
         !mlfTobool(mlfStrcmp(mlfNGet(mclReadInput(h, "h"), constants->type), constants->figure)))
    h = mlfNGet(mclReadInput(h, "h"), constants->parent);

  mxArray result = h ? *h : mxArray();
  mclCheckOutput(result, nargout, "h", "movegui/get_parent_fig");
  return result;
}

// The origin of each named place, from the screen size and the (clamped) window size.
mxArray namedOrigin(const mxArray& position, const mxArray& oldpos, const mxArray& swidth,
                    const mxArray& sheight, const mxArray& fwidth, const mxArray& fheight) {
  const mxArray& zero = constants->zero;
  const mxArray& two = constants->two;
  const mxArray spareWidth = mclMinus(swidth, fwidth);
  const mxArray spareHeight = mclMinus(sheight, fheight);
  const mxArray middleX = mclMrdivide(spareWidth, two);
  const mxArray middleY = mclMrdivide(spareHeight, two);

  if (mclSwitchCompare(position, constants->north)) {
    mxArray newpos = mlfHorzcat({middleX, spareHeight});
    mclPrintArray(newpos, "newpos");
    return newpos;
  }
  if (mclSwitchCompare(position, constants->south)) return mlfHorzcat({middleX, zero});
  if (mclSwitchCompare(position, constants->east)) return mlfHorzcat({spareWidth, middleY});
  if (mclSwitchCompare(position, constants->west)) return mlfHorzcat({zero, middleY});
  if (mclSwitchCompare(position, constants->northeast))
    return mlfHorzcat({spareWidth, spareHeight});
  if (mclSwitchCompare(position, constants->southeast)) return mlfHorzcat({spareWidth, zero});
  if (mclSwitchCompare(position, constants->northwest)) return mlfHorzcat({zero, spareHeight});
  if (mclSwitchCompare(position, constants->southwest)) return constants->corner;
  if (mclSwitchCompare(position, constants->center)) return mlfHorzcat({middleX, middleY});
  if (mclSwitchCompare(position, constants->onscreen)) {
    // Keep the window where it is, but no further left or down than the screen's corner and
    // no further right or up than leaves it whole.
    const mxArray origin = mclArrayRef1(oldpos, mlfColon(constants->one, two));
    return mlfMin(mlfMax(origin, constants->corner), mlfHorzcat({spareWidth, spareHeight}));
  }
  return mxArray();
}

// A given origin; a negative coordinate counts from the right or top edge.
mxArray givenOrigin(const mxArray& position, const mxArray& swidth, const mxArray& sheight,
                    const mxArray& fwidth, const mxArray& fheight) {
  const mxArray& zero = constants->zero;
  mxArray newpos = position;
  if (mclLtBool(mclIntArrayRef1(newpos, 1), zero))
    mclIntArrayAssign1(&newpos, mclPlus(mclMinus(swidth, fwidth), mclIntArrayRef1(newpos, 1)), 1);
  if (mclLtBool(mclIntArrayRef1(newpos, 2), zero))
    mclIntArrayAssign1(&newpos, mclPlus(mclMinus(sheight, fheight), mclIntArrayRef1(newpos, 2)), 2);
  return newpos;
}

void Mmovegui(const mxArray& varargin_in) {
  mclBodyFrame frame(&_local_function_table_movegui);
  const mclInput varargin = mclCopyArray(&varargin_in);
  const int nargin = mclNargin(-1, {&*varargin});
  mxArray POSITIONS, position, fig, numel, oldposmode, oldfunits, old0units, inpos, oldpos,
      screensize, swidth, sheight, fwidth, fheight, newpos;
  const mxArray& root = constants->zero;
  const mxArray& units = constants->units;
  const mxArray& pixels = constants->pixels;

  POSITIONS = constants->positions;
  mlfError(mlfNargchk(constants->zero, constants->three, mxArray::Double(nargin)));
  position = constants->noText;
  fig = constants->empty;

  // The arguments may come in any order; the last handle and the last position win. Nothing
  // is changed before every argument has been accepted.
  for (int i = 1; i <= nargin; ++i) {
    const mxArray v = mlfIndexRef(mclPlainInput(varargin, "varargin"), "{?}", mxArray::Double(i));
    numel = mlfProd(mclFevalValue(mlxSize, {&v}));
    if (mlfTobool(mclFevalValue(mlxIshandle, {&v})) &&
        mclEqBool(mclReadVar(numel, "numel"), constants->one)) {
      fig = mclFevalValue(mlxMovegui_get_parent_fig, {&v});
      if (isEmpty(mclReadVar(fig, "fig"))) mlfError(constants->notAFigure);
    } else if (mlfTobool(mclFevalValue(mlxIsstr, {&v}))) {
      position = v;
      if (isEmpty(mlfStrmatch(mclReadVar(position, "position"), mclReadVar(POSITIONS, "POSITIONS"),
                              constants->exact)))
        mlfError(constants->badPosition);
    } else if (mlfTobool(mclFevalValue(mlxIsnumeric, {&v})) &&
               mclEqBool(mclReadVar(numel, "numel"), constants->two)) {
      position = v;
    } else if (!isEmpty(mlfNGcbo()) && i == 2) {
      // Inside a callback the second argument is the callback's own data: skipped.
    } else {
      mlfError(constants->badArgument);
    }
  }

  if (isEmpty(mclReadVar(fig, "fig"))) {
    fig = mlfGcbf();
    if (isEmpty(mclReadVar(fig, "fig"))) fig = mlfGcf();
  }
  if (isEmpty(mclReadVar(position, "position"))) position = constants->onscreen;

  mlfDrawnow();
  // Measure in pixels; the figure's units and position mode are put back at the end.
  oldposmode = mlfNGet(fig, constants->activePositionProperty);
  oldfunits = mlfNGet(fig, units);
  mlfNSet(fig, units, pixels);
  inpos = mlfNGet(fig, constants->position);
  oldpos = mlfNGet(fig, constants->outerPosition);

  old0units = mlfNGet(root, units);
  mlfNSet(root, units, pixels);
  screensize = mlfNGet(root, constants->screenSize);
  mlfNSet(root, units, old0units);

  // A window larger than the screen is placed as if it had the screen's size.
  swidth = mclIntArrayRef1(screensize, 3);
  sheight = mclIntArrayRef1(screensize, 4);
  fwidth = mlfMin(mclIntArrayRef1(oldpos, 3), swidth);
  fheight = mlfMin(mclIntArrayRef1(oldpos, 4), sheight);

  if (mlfTobool(mlfIsnumeric(position)))
    newpos = givenOrigin(position, swidth, sheight, fwidth, fheight);
  else
    newpos = namedOrigin(position, oldpos, swidth, sheight, fwidth, fheight);

  // An inner rectangle larger than the outer one means the window frame was not counted:
  // allow for it in the size written back (the origin stays as computed).
  if (mclGtBool(mclIntArrayRef1(inpos, 3), mclIntArrayRef1(oldpos, 3)) &&
      mclGtBool(mclIntArrayRef1(inpos, 4), mclIntArrayRef1(oldpos, 4))) {
    fwidth = mclPlus(fwidth, constants->frameWidth);
    fheight = mclPlus(fheight, constants->frameHeight);
  }
  mclIntArrayAssign1(&newpos, fwidth, 3);
  mclIntArrayAssign1(&newpos, fheight, 4);

  mlfNSet(fig, constants->outerPosition, mclPlainVar(newpos, "newpos"));
  mlfNSet(fig, units, oldfunits);
  mlfNSet(fig, constants->activePositionProperty, oldposmode);
}

}  // namespace

void InitializeModule_movegui() { constants.build(); }

void TerminateModule_movegui() { constants.free(); }

void mlxMovegui(int nlhs, mxArray /*plhs*/[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 0, constants->outputsMessage.get(), nrhs, 0, nullptr);
  Mmovegui(mclCreateVararginCell(nrhs, prhs));
}

void mlfMovegui(std::initializer_list<const mxArray*> args) { Mmovegui(mclVarargin(args)); }

void mlxMovegui_get_parent_fig(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 1, constants->getParentFigOutputsMessage.get(), nrhs, 1,
                 constants->getParentFigInputsMessage.get());
  const mclInputSlots<1> in(nrhs, prhs);
  plhs[0] = Mmovegui_get_parent_fig(nlhs, in[0]);
}

mxArray mlfMovegui_get_parent_fig(const mxArray* h) { return Mmovegui_get_parent_fig(1, h); }

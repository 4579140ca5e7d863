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
mxArray* _mxarray0_;   // movegui: outputs message (0)
mxArray* _mxarray1_;   // get_parent_fig: outputs message (1)
mxArray* _mxarray2_;   // get_parent_fig: inputs message (1)
mxArray* _mxarray3_;   // "north"
mxArray* _mxarray4_;   // "south"
mxArray* _mxarray5_;   // "east"
mxArray* _mxarray6_;   // "west"
mxArray* _mxarray7_;   // "northeast"
mxArray* _mxarray8_;   // "southeast"
mxArray* _mxarray9_;   // "northwest"
mxArray* _mxarray10_;  // "southwest"
mxArray* _mxarray11_;  // "center"
mxArray* _mxarray12_;  // "onscreen", also the default position
mxArray* _mxarray13_;  // POSITIONS: the ten names above as a 1-by-10 cell
mxArray* _mxarray14_;  // 0: fewest arguments, the screen's handle, the zero coordinate
mxArray* _mxarray15_;  // 3: most arguments
mxArray* _mxarray16_;  // '' (0 x 0)
mxArray* _mxarray17_;  // [] (0 x 0)
mxArray* _mxarray18_;  // 1
mxArray* _mxarray19_;  // "handle of figure or descendant required"
mxArray* _mxarray20_;  // "exact"
mxArray* _mxarray21_;  // "unrecognized position"
mxArray* _mxarray22_;  // 2
mxArray* _mxarray23_;  // "unrecognized input argument"
mxArray* _mxarray24_;  // "activepositionproperty"
mxArray* _mxarray25_;  // "units"
mxArray* _mxarray26_;  // "pixels"
mxArray* _mxarray27_;  // "position"
mxArray* _mxarray28_;  // "outerposition"
mxArray* _mxarray29_;  // "screensize"
mxArray* _mxarray30_;  // [0 0]
mxArray* _mxarray31_;  // 6, width allowance in pixels
mxArray* _mxarray32_;  // 24, height allowance in pixels
mxArray* _mxarray33_;  // 4
mxArray* _mxarray34_;  // "type"
mxArray* _mxarray35_;  // "figure"
mxArray* _mxarray36_;  // "parent"

bool isEmpty(const mxArray& a) { return mlfTobool(mlfIsempty(a)); }

mxArray Mmovegui_get_parent_fig(int nargout, const mxArray* h_in) {
  mclBodyFrame frame(&_local_function_table_movegui);
  // The result has the input's name: one copy serves as both.
  mclInput h = mclCopyArray(h_in);

  while (!isEmpty(mclReadInput(h, "h")) &&
         !mlfTobool(mlfStrcmp(mlfNGet(mclReadInput(h, "h"), *_mxarray34_), *_mxarray35_)))
    h = mlfNGet(mclReadInput(h, "h"), *_mxarray36_);

  mxArray result = h ? *h : mxArray();
  mclCheckOutput(result, nargout, "h", "movegui/get_parent_fig");
  return result;
}

// The origin of each named place, from the screen size and the (clamped) window size.
mxArray namedOrigin(const mxArray& position, const mxArray& oldpos, const mxArray& swidth,
                    const mxArray& sheight, const mxArray& fwidth, const mxArray& fheight) {
  const mxArray& zero = *_mxarray14_;
  const mxArray& two = *_mxarray22_;
  const mxArray spareWidth = mclMinus(swidth, fwidth);
  const mxArray spareHeight = mclMinus(sheight, fheight);
  const mxArray middleX = mclMrdivide(spareWidth, two);
  const mxArray middleY = mclMrdivide(spareHeight, two);

  if (mclSwitchCompare(position, *_mxarray3_)) {  // north
    mxArray newpos = mlfHorzcat({middleX, spareHeight});
    mclPrintArray(newpos, "newpos");
    return newpos;
  }
  if (mclSwitchCompare(position, *_mxarray4_)) return mlfHorzcat({middleX, zero});
  if (mclSwitchCompare(position, *_mxarray5_)) return mlfHorzcat({spareWidth, middleY});
  if (mclSwitchCompare(position, *_mxarray6_)) return mlfHorzcat({zero, middleY});
  if (mclSwitchCompare(position, *_mxarray7_)) return mlfHorzcat({spareWidth, spareHeight});
  if (mclSwitchCompare(position, *_mxarray8_)) return mlfHorzcat({spareWidth, zero});
  if (mclSwitchCompare(position, *_mxarray9_)) return mlfHorzcat({zero, spareHeight});
  if (mclSwitchCompare(position, *_mxarray10_)) return *_mxarray30_;
  if (mclSwitchCompare(position, *_mxarray11_)) return mlfHorzcat({middleX, middleY});
  if (mclSwitchCompare(position, *_mxarray12_)) {
    // Keep the window where it is, but no further left or down than the screen's corner and
    // no further right or up than leaves it whole.
    const mxArray origin = mclArrayRef1(oldpos, mlfColon(*_mxarray18_, two));
    return mlfMin(mlfMax(origin, *_mxarray30_), mlfHorzcat({spareWidth, spareHeight}));
  }
  return mxArray();
}

// A given origin; a negative coordinate counts from the right or top edge.
mxArray givenOrigin(const mxArray& position, const mxArray& swidth, const mxArray& sheight,
                    const mxArray& fwidth, const mxArray& fheight) {
  const mxArray& zero = *_mxarray14_;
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
  const mxArray& root = *_mxarray14_;
  const mxArray& units = *_mxarray25_;
  const mxArray& pixels = *_mxarray26_;

  POSITIONS = *_mxarray13_;
  mlfError(mlfNargchk(*_mxarray14_, *_mxarray15_, mxArray::Double(nargin)));
  position = *_mxarray16_;
  fig = *_mxarray17_;

  // The arguments may come in any order; the last handle and the last position win. Nothing
  // is changed before every argument has been accepted.
  for (int i = 1; i <= nargin; ++i) {
    const mxArray v = mlfIndexRef(mclPlainInput(varargin, "varargin"), "{?}", mxArray::Double(i));
    numel = mlfProd(mclFevalValue(mlxSize, {&v}));
    if (mlfTobool(mclFevalValue(mlxIshandle, {&v})) &&
        mclEqBool(mclReadVar(numel, "numel"), *_mxarray18_)) {
      fig = mclFevalValue(mlxMovegui_get_parent_fig, {&v});
      if (isEmpty(mclReadVar(fig, "fig"))) mlfError(*_mxarray19_);
    } else if (mlfTobool(mclFevalValue(mlxIsstr, {&v}))) {
      position = v;
      if (isEmpty(mlfStrmatch(mclReadVar(position, "position"), mclReadVar(POSITIONS, "POSITIONS"),
                              *_mxarray20_)))
        mlfError(*_mxarray21_);
    } else if (mlfTobool(mclFevalValue(mlxIsnumeric, {&v})) &&
               mclEqBool(mclReadVar(numel, "numel"), *_mxarray22_)) {
      position = v;
    } else if (!isEmpty(mlfNGcbo()) && i == 2) {
      // Inside a callback the second argument is the callback's own data: skipped.
    } else {
      mlfError(*_mxarray23_);
    }
  }

  if (isEmpty(mclReadVar(fig, "fig"))) {
    fig = mlfGcbf();
    if (isEmpty(mclReadVar(fig, "fig"))) fig = mlfGcf();
  }
  if (isEmpty(mclReadVar(position, "position"))) position = *_mxarray12_;

  mlfDrawnow();
  // Measure in pixels; the figure's units and position mode are put back at the end.
  oldposmode = mlfNGet(fig, *_mxarray24_);
  oldfunits = mlfNGet(fig, units);
  mlfNSet(fig, units, pixels);
  inpos = mlfNGet(fig, *_mxarray27_);
  oldpos = mlfNGet(fig, *_mxarray28_);

  old0units = mlfNGet(root, units);
  mlfNSet(root, units, pixels);
  screensize = mlfNGet(root, *_mxarray29_);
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
    fwidth = mclPlus(fwidth, *_mxarray31_);
    fheight = mclPlus(fheight, *_mxarray32_);
  }
  mclIntArrayAssign1(&newpos, fwidth, 3);
  mclIntArrayAssign1(&newpos, fheight, 4);

  mlfNSet(fig, *_mxarray28_, mclPlainVar(newpos, "newpos"));
  mlfNSet(fig, units, oldfunits);
  mlfNSet(fig, *_mxarray24_, oldposmode);
}

}  // namespace

void InitializeModule_movegui() {
  _mxarray0_ = mclInitializeString(mclRuntimeErrorText("movegui", 1, "outputs", 0));
  _mxarray1_ =
      mclInitializeString(mclRuntimeErrorText("movegui/get_parent_fig", 166, "outputs", 1));
  _mxarray2_ = mclInitializeString(mclRuntimeErrorText("movegui/get_parent_fig", 166, "inputs", 1));
  _mxarray3_ = mclInitializeString(u"north");
  _mxarray4_ = mclInitializeString(u"south");
  _mxarray5_ = mclInitializeString(u"east");
  _mxarray6_ = mclInitializeString(u"west");
  _mxarray7_ = mclInitializeString(u"northeast");
  _mxarray8_ = mclInitializeString(u"southeast");
  _mxarray9_ = mclInitializeString(u"northwest");
  _mxarray10_ = mclInitializeString(u"southwest");
  _mxarray11_ = mclInitializeString(u"center");
  _mxarray12_ = mclInitializeString(u"onscreen");
  mxArray* const names[] = {_mxarray3_, _mxarray4_, _mxarray5_,  _mxarray6_,  _mxarray7_,
                            _mxarray8_, _mxarray9_, _mxarray10_, _mxarray11_, _mxarray12_};
  _mxarray13_ = mclInitializeCellVector(1, 10, names);
  _mxarray14_ = mclInitializeDouble(0.0);
  _mxarray15_ = mclInitializeDouble(3.0);
  _mxarray16_ = mclInitializeCharVector(0, 0, nullptr);
  _mxarray17_ = mclInitializeDoubleVector(0, 0, nullptr);
  _mxarray18_ = mclInitializeDouble(1.0);
  _mxarray19_ = mclInitializeString(u"handle of figure or descendant required");
  _mxarray20_ = mclInitializeString(u"exact");
  _mxarray21_ = mclInitializeString(u"unrecognized position");
  _mxarray22_ = mclInitializeDouble(2.0);
  _mxarray23_ = mclInitializeString(u"unrecognized input argument");
  _mxarray24_ = mclInitializeString(u"activepositionproperty");
  _mxarray25_ = mclInitializeString(u"units");
  _mxarray26_ = mclInitializeString(u"pixels");
  _mxarray27_ = mclInitializeString(u"position");
  _mxarray28_ = mclInitializeString(u"outerposition");
  _mxarray29_ = mclInitializeString(u"screensize");
  const double corner[] = {0.0, 0.0};
  _mxarray30_ = mclInitializeDoubleVector(1, 2, corner);
  _mxarray31_ = mclInitializeDouble(6.0);
  _mxarray32_ = mclInitializeDouble(24.0);
  _mxarray33_ = mclInitializeDouble(4.0);
  _mxarray34_ = mclInitializeString(u"type");
  _mxarray35_ = mclInitializeString(u"figure");
  _mxarray36_ = mclInitializeString(u"parent");
}

void TerminateModule_movegui() {
  mxArray* const built[] = {
      _mxarray0_,  _mxarray1_,  _mxarray2_,  _mxarray3_,  _mxarray4_,  _mxarray5_,  _mxarray6_,
      _mxarray7_,  _mxarray8_,  _mxarray9_,  _mxarray10_, _mxarray11_, _mxarray12_, _mxarray13_,
      _mxarray14_, _mxarray15_, _mxarray16_, _mxarray17_, _mxarray18_, _mxarray19_, _mxarray20_,
      _mxarray21_, _mxarray22_, _mxarray23_, _mxarray24_, _mxarray25_, _mxarray26_, _mxarray27_,
      _mxarray28_, _mxarray29_, _mxarray30_, _mxarray31_, _mxarray32_, _mxarray33_, _mxarray34_,
      _mxarray35_, _mxarray36_};
  for (std::size_t i = std::size(built); i-- > 0;) mxDestroyArray(built[i]);
}

void mlxMovegui(int nlhs, mxArray /*plhs*/[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 0, _mxarray0_, nrhs, 0, nullptr);
  Mmovegui(mclCreateVararginCell(nrhs, prhs));
}

void mlfMovegui(std::initializer_list<const mxArray*> args) { Mmovegui(mclVarargin(args)); }

void mlxMovegui_get_parent_fig(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 1, _mxarray1_, nrhs, 1, _mxarray2_);
  const mclInputSlots<1> in(nrhs, prhs);
  plhs[0] = Mmovegui_get_parent_fig(nlhs, in[0]);
}

mxArray mlfMovegui_get_parent_fig(const mxArray* h) { return Mmovegui_get_parent_fig(1, h); }

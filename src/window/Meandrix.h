// Meandrix: the main window function.
//   Meandrix()               opens the window from "Meandrix.fig" (or brings the open one
//                            back), and stores its handles structure as the figure's GUI data;
//                            the first output, if asked for, is the figure.
//   Meandrix("name", ...)    calls the function of that name with the other inputs and hands
//                            back its outputs; any error on the way is shown on the console
//                            and goes no further, so the window stays usable.
//   Meandrix(other, ...)     does nothing.
// The module also holds 21 callback stubs, reachable by name only through Meandrix("name").
#pragma once

#include <initializer_list>

#include "platform/runtime/runtime.h"

// The caller's output slots for a function with a variable output list: `count` slots, each
// receiving one output (which ones: see the entries below). nullptr names no slot.
struct mclOutputList {
  int count;
  mxArray* slots;
};

extern const mclLocalFunctionTable _local_function_table_Meandrix;
void InitializeModule_Meandrix();
void TerminateModule_Meandrix();

void mlxMeandrix(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);
// Asks for as many outputs as `outputs` names (none for nullptr); the slots receive them in
// order and the first is also returned (uninitialised when there is none).
mxArray mlfMeandrix(mclOutputList* outputs, std::initializer_list<const mxArray*> inputs = {});
// Asks for nargout outputs plus those `outputs` names; returns the first, and the slots
// receive the outputs after the first nargout.
mxArray mlfNMeandrix(int nargout, mclOutputList* outputs,
                     std::initializer_list<const mxArray*> inputs = {});
void mlfVMeandrix(std::initializer_list<const mxArray*> inputs = {});

// The callback stubs, in the order of the module's local function table. Each X(Name) stands
// for the subfunction Name_Callback(h, event_data, handles, varargin), which only shows
// "<Name> Callback not implemented yet." on the console.
// clang-format off
#define MEANDRIX_CALLBACK_STUBS(X) \
  X(WalkRedBox) \
  X(BlackWalkBox) \
  X(RedBiasBox) \
  X(BlackBiasBox) \
  X(NumBox) \
  X(RedGaiaBox) \
  X(RedGaiaUpperBox) \
  X(GaiaLowerBox) \
  X(BlackGaiaUpperBox) \
  X(GaiaUpperBox) \
  X(RedGaiaLowerBox) \
  X(BlackGaiaLowerBox) \
  X(TargetBox) \
  X(pushbutton1) \
  X(pushbutton2) \
  X(BlackGaiaBox) \
  X(pushbutton3) \
  X(pushbutton4) \
  X(pushbutton5) \
  X(pushbutton6) \
  X(ResBox)
// clang-format on

// Declares mlxMeandrix_<Name>_Callback and mlfMeandrix_<Name>_Callback for each stub; the
// latter fills its output list as mlfMeandrix does.
#define MEANDRIX_DECLARE_CALLBACK(Name)                                                          \
  void mlxMeandrix_##Name##_Callback(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]); \
  mxArray mlfMeandrix_##Name##_Callback(mclOutputList* outputs, const mxArray* h,                \
                                        const mxArray* event_data, const mxArray* handles,       \
                                        std::initializer_list<const mxArray*> inputs = {});
MEANDRIX_CALLBACK_STUBS(MEANDRIX_DECLARE_CALLBACK)
#undef MEANDRIX_DECLARE_CALLBACK

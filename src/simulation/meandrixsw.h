// meandrixsw(action): the simulation. "Clear" empties the plot; the six model actions read
// their parameters from the window's boxes, draw one line per walk and count the walks that
// exceed the target; every call ends by writing the result sentence into the result box.
#pragma once

#include "platform/runtime/runtime.h"

extern const mclLocalFunctionTable _local_function_table_meandrixsw;
void InitializeModule_meandrixsw();
void TerminateModule_meandrixsw();

void mlxMeandrixsw(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);
void mlfMeandrixsw(const mxArray* action);

// openfig(filename, policy): opens a window from a figure file and returns its figure.
// Per file name it keeps a list of the figures opened from it (on the root object), so that
// "reuse" brings back the newest one still open instead of loading another copy, while "new"
// (the default) always loads a fresh one. The figure returned has been moved fully onto the
// screen and, when visible, made current and raised.
#pragma once

#include "platform/runtime/runtime.h"

extern const mclLocalFunctionTable _local_function_table_openfig;
void InitializeModule_openfig();
void TerminateModule_openfig();

void mlxOpenfig(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);
mxArray mlfOpenfig(const mxArray* filename, const mxArray* policy = nullptr);

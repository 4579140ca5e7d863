// The value library's functions callable by name: size, disp, sprintf, ischar, isstr and
// isnumeric.
// libmmfileInitialize registers them (program.h); the entries below are also called directly
// through mclFeval.
#pragma once

#include "platform/runtime/functions.h"

const mclFunctionTableEntry* mclValueFunctionTable();
int mclValueFunctionCount();

void mlxSize(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);
void mlxDisp(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);
void mlxIschar(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);
void mlxIsstr(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);
void mlxIsnumeric(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);

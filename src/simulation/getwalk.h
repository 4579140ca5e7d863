// getwalk(n, p): one random walk of n positions starting at 0, stepping up with probability p.
#pragma once

#include "platform/runtime/runtime.h"

extern const mclLocalFunctionTable _local_function_table_getwalk;
void InitializeModule_getwalk();
void TerminateModule_getwalk();

void mlxGetwalk(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);
mxArray mlfGetwalk(const mxArray* n, const mxArray* p = nullptr);

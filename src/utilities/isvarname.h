// isvarname(s): true when s is a one-row text that can name a variable (and so a field of a
// structure): a letter first, then letters, digits and "_", at most 31 characters, no keyword.
#pragma once

#include "platform/runtime/runtime.h"

extern const mclLocalFunctionTable _local_function_table_isvarname;
void InitializeModule_isvarname();
void TerminateModule_isvarname();

void mlxIsvarname(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);
mxArray mlfIsvarname(const mxArray* s);

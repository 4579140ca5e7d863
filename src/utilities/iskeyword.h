// iskeyword(): the 17 reserved words of the language as a column of texts.
// iskeyword(s): true when s is one of them, compared whole and case-sensitively.
#pragma once

#include "platform/runtime/runtime.h"

extern const mclLocalFunctionTable _local_function_table_iskeyword;
void InitializeModule_iskeyword();
void TerminateModule_iskeyword();

void mlxIskeyword(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);
mxArray mlfIskeyword(const mxArray* s = nullptr);

// cla: clears the current axes, handing any further arguments to the platform's clearing.
#pragma once

#include <initializer_list>

#include "platform/runtime/runtime.h"

extern const mclLocalFunctionTable _local_function_table_cla;
void InitializeModule_cla();
void TerminateModule_cla();

void mlxCla(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);
mxArray mlfNCla(int nargout, std::initializer_list<const mxArray*> args = {});
mxArray mlfCla(std::initializer_list<const mxArray*> args = {});
void mlfVCla(std::initializer_list<const mxArray*> args = {});

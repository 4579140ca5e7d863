// guihandles(h): a structure with one field per distinct tag of the objects of the figure that
// owns h (the current figure when h is not given), each field the row of handles bearing that
// tag in the order they were met. Tags that are not valid variable names are left out; when no
// tag qualifies the result is the empty numeric array.
#pragma once

#include "platform/runtime/runtime.h"

extern const mclLocalFunctionTable _local_function_table_guihandles;
void InitializeModule_guihandles();
void TerminateModule_guihandles();

void mlxGuihandles(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);
mxArray mlfGuihandles(const mxArray* h = nullptr);

// getParentFigure(fig): the figure holding fig, fig itself for a figure, empty when none.
void mlxGuihandles_getParentFigure(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);
// createHandles(fig): the structure described above, for the figure fig.
void mlxGuihandles_createHandles(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);

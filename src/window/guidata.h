// guidata(h): the value stored on the figure that owns h (empty when nothing was stored).
// guidata(h, data): stores data on that figure, replacing what was there; asks for no result.
// h may be the figure itself or any object inside it.
#pragma once

#include "platform/runtime/runtime.h"

extern const mclLocalFunctionTable _local_function_table_guidata;
void InitializeModule_guidata();
void TerminateModule_guidata();

void mlxGuidata(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);
mxArray mlfGuidata(const mxArray* h, const mxArray* data_in = nullptr);
mxArray mlfNGuidata(int nargout, const mxArray* h, const mxArray* data_in = nullptr);
void mlfVGuidata(const mxArray* h, const mxArray* data_in = nullptr);

// getParentFigure(fig): the figure holding fig, fig itself for a figure, empty when none.
void mlxGuidata_getParentFigure(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);

// CopyBigImageNA: copies the plot of the current figure as a picture. The current axes are
// enlarged to fill the window (6 characters from the left, 3 from the bottom, 50 narrower and
// 10 lower than the figure), the figure is printed without its controls as a metafile, and
// the axes are put back in their own units and position. The figure's units stay "characters".
// Its one input is accepted and never read.
#pragma once

#include "platform/runtime/runtime.h"

extern const mclLocalFunctionTable _local_function_table_CopyBigImageNA;
void InitializeModule_CopyBigImageNA();
void TerminateModule_CopyBigImageNA();

void mlxCopyBigImageNA(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);
void mlfCopyBigImageNA(const mxArray* x = nullptr);

// The graphics functions callable by name: their dispatcher entries and the table that
// libsglmInitialize registers.
#pragma once

#include "platform/array/mxArray.h"
#include "platform/runtime/functions.h"

namespace graphics {
const mclFunctionTableEntry* platformFunctionTable();
int platformFunctionCount();
}  // namespace graphics

#define MX_ENTRY(name) void name(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[])
MX_ENTRY(mlxGet);
MX_ENTRY(mlxSet);
MX_ENTRY(mlxFindobj);
MX_ENTRY(mlxFindall);
MX_ENTRY(mlxDisp);
MX_ENTRY(mlxSprintf);
MX_ENTRY(mlxSize);
MX_ENTRY(mlxGcf);
MX_ENTRY(mlxGca);
MX_ENTRY(mlxGcbo);
MX_ENTRY(mlxGcbf);
MX_ENTRY(mlxIshandle);
MX_ENTRY(mlxIschar);
MX_ENTRY(mlxIsstr);
MX_ENTRY(mlxIsnumeric);
MX_ENTRY(mlxClose);
MX_ENTRY(mlxFigure);
MX_ENTRY(mlxDelete);
MX_ENTRY(mlxPlot);
MX_ENTRY(mlxHold);
MX_ENTRY(mlxAxis);
MX_ENTRY(mlxDrawnow);
MX_ENTRY(mlxPrint);
MX_ENTRY(mlxSetappdata);
MX_ENTRY(mlxGetappdata);
MX_ENTRY(mlxIsappdata);
MX_ENTRY(mlxRmappdata);
#undef MX_ENTRY

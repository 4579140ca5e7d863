// movegui: moves a figure to one of ten named places on the screen ("north", "south", "east",
// "west", "northeast", "southeast", "northwest", "southwest", "center", "onscreen") or to a
// given [left bottom] origin, where a negative number counts from the right or top edge.
// Arguments, in any order: a handle of the figure or of any object inside it, a position. With
// no handle it moves the figure of the running callback, else the current figure; with no
// position it pulls the window fully onto the screen.
#pragma once

#include <initializer_list>

#include "platform/runtime/runtime.h"

extern const mclLocalFunctionTable _local_function_table_movegui;
void InitializeModule_movegui();
void TerminateModule_movegui();

void mlxMovegui(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);
void mlfMovegui(std::initializer_list<const mxArray*> args = {});

// get_parent_fig(h): the figure holding h, h itself for a figure, empty when there is none.
void mlxMovegui_get_parent_fig(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);
mxArray mlfMovegui_get_parent_fig(const mxArray* h);

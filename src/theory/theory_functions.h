// The theory's functions callable by name (from callback strings and --exec), beside the
// program's own function table:
//
//   p = exceedchance(ACTION)   the exact chance that one walk of ACTION ("Walk", "BiasWalk",
//                              "GaiaWalk", "AbsWalk", "AbsBiasWalk", "AbsGaiaWalk") exceeds the
//                              target, for what the window's boxes hold now, read as the
//                              switchyard reads them. An action that would stop with an error,
//                              or whose chance would take too long to work out, is an error
//                              that says so; so is any other ACTION.
//   theoryline(ACTION)         the same chance and the range of counts to expect, in one
//                              sentence in the control tagged "TheoryBox", with what a box
//                              that holds no usable number means for the walks; and the plot's
//                              explanation: the y-axis label, the target line, the band.
//                              "Clear" brings the line and the plot's explanation back to how
//                              they started. It never raises for what the boxes hold.
#pragma once

#include "platform/runtime/functions.h"

// Registers both functions for calls by name (once; later calls change nothing).
void libtheoryInitialize();

void mlxExceedchance(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);
void mlxTheoryline(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);

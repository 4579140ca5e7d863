// getgaiawalk(n, pzero, pup, pdown, upbound, lowbound): a self-correcting walk. Its up-chance
// is pzero inside the band [lowbound, upbound], pup above it and pdown below it, so a walk that
// drifts out of the band is pushed back.
#pragma once

#include <cstddef>

#include "platform/graphics/whole_numbers.h"
#include "platform/runtime/runtime.h"

extern const mclLocalFunctionTable _local_function_table_getgaiawalk;
void InitializeModule_getgaiawalk();
void TerminateModule_getgaiawalk();

void mlxGetgaiawalk(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);
mxArray mlfGetgaiawalk(const mxArray* n, const mxArray* pzero = nullptr,
                       const mxArray* pup = nullptr, const mxArray* pdown = nullptr,
                       const mxArray* upbound = nullptr, const mxArray* lowbound = nullptr);
// The same walk for a count of at least 1 position, written straight into the form a plot's
// line keeps: the same draws, the same numbers, no row of doubles.
graphics::WholeNumbers wholeGetgaiawalk(std::size_t positions, const mxArray* pzero,
                                        const mxArray* pup, const mxArray* pdown,
                                        const mxArray* upbound, const mxArray* lowbound);

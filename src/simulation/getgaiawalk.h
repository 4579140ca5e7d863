// getgaiawalk(n, pzero, pup, pdown, upbound, lowbound): a self-correcting walk. Its up-chance
// is pzero inside the band [lowbound, upbound], pup above it and pdown below it, so a walk that
// drifts out of the band is pushed back.
#pragma once

#include "platform/runtime/runtime.h"

extern const mclLocalFunctionTable _local_function_table_getgaiawalk;
void InitializeModule_getgaiawalk();
void TerminateModule_getgaiawalk();

void mlxGetgaiawalk(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);
mxArray mlfGetgaiawalk(const mxArray* n, const mxArray* pzero = nullptr,
                       const mxArray* pup = nullptr, const mxArray* pdown = nullptr,
                       const mxArray* upbound = nullptr, const mxArray* lowbound = nullptr);

// getwalk(n, p): one random walk of n positions starting at 0, stepping up with probability p.
#pragma once

#include <cstddef>

#include "platform/graphics/whole_numbers.h"
#include "platform/runtime/runtime.h"

extern const mclLocalFunctionTable _local_function_table_getwalk;
void InitializeModule_getwalk();
void TerminateModule_getwalk();

void mlxGetwalk(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);
mxArray mlfGetwalk(const mxArray* n, const mxArray* p = nullptr);
// The same walk for a count of at least 1 position, written straight into the form a plot's
// line keeps: the same draws, the same numbers, no row of doubles.
graphics::WholeNumbers wholeGetwalk(std::size_t positions, const mxArray* p);

// Comparisons and logic. The element-wise forms return logical arrays (scalar expansion);
// the Bool forms return one truth value: true only when the result is non-empty and all true,
// so a comparison against NaN or an empty value is false.
#pragma once

#include "platform/array/mxArray.h"

mxArray mclEq(const mxArray& a, const mxArray& b);
mxArray mclNe(const mxArray& a, const mxArray& b);
mxArray mclLt(const mxArray& a, const mxArray& b);
mxArray mclLe(const mxArray& a, const mxArray& b);
mxArray mclGt(const mxArray& a, const mxArray& b);
mxArray mclGe(const mxArray& a, const mxArray& b);
mxArray mclAnd(const mxArray& a, const mxArray& b);
mxArray mclOr(const mxArray& a, const mxArray& b);
mxArray mclNot(const mxArray& a);
mxArray mlfAny(const mxArray& a);  // along the first non-singleton dimension, like mlfMax
mxArray mlfAll(const mxArray& a);

bool mclGtBool(const mxArray& a, const mxArray& b);
bool mclLtBool(const mxArray& a, const mxArray& b);
bool mclEqBool(const mxArray& a, const mxArray& b);
bool mclNotBool(const mxArray& a);
// True only if non-empty and every element nonzero. Cells and structs are an error.
bool mlfTobool(const mxArray& a);

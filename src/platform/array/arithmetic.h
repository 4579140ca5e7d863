// Double arithmetic and reductions. Element-wise with scalar expansion; text and logicals
// take part as their numbers; 0/0 is NaN. Operands of different non-scalar sizes are an error.
#pragma once

#include "platform/array/mxArray.h"

mxArray mclPlus(const mxArray& a, const mxArray& b);
mxArray mclMinus(const mxArray& a, const mxArray& b);
mxArray mclMtimes(const mxArray& a, const mxArray& b);    // scalar * any, or a true matrix product
mxArray mclMrdivide(const mxArray& a, const mxArray& b);  // any / scalar; other divisors are an error
mxArray mlfAbs(const mxArray& a);
// One argument: along the first non-singleton dimension (a row or column gives a scalar, a
// matrix a row of column results, empty gives empty); NaN is ignored unless all are NaN.
// Two arguments: element-wise with scalar expansion.
mxArray mlfMax(const mxArray& a);
mxArray mlfMax(const mxArray& a, const mxArray& b);
mxArray mlfMin(const mxArray& a);
mxArray mlfMin(const mxArray& a, const mxArray& b);
mxArray mlfProd(const mxArray& a);  // as mlfMax; the product of nothing is 1
mxArray mlfCtranspose(const mxArray& a);  // any class

// One-based indexing, ranges and concatenation.
//
// Index values must be positive whole numbers ("Index exceeds matrix dimensions." and
// "Subscript indices must either be real positive integers or logicals." are the errors); a
// logical index selects the elements where it is true, in order. A reference keeps the
// orientation of a row or column source for a vector index, gives a column for the colon
// index and otherwise takes the shape of the index. Reading past the end is an error.
// Assigning past the end of a row (or of an empty array) grows it as a row, and of a column
// as a column, filling with zeros (NUL characters for char, 0x0 doubles for cells); a matrix
// cannot grow through a linear index. Assigning into an uninitialised array creates a row
// of the value's class in one allocation. Assigning the 0x0 double deletes the elements.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "platform/array/mxArray.h"

mxArray mclArrayRef1(const mxArray& a, const mxArray& index);
mxArray mclIntArrayRef1(const mxArray& a, int index);
void mclArrayAssign1(mxArray* dest, const mxArray& value, const mxArray& index);
void mclIntArrayAssign1(mxArray* dest, const mxArray& value, int index);

// Checks a one-based index given as a double and returns it zero-based; raises the index error
// for anything that is not a positive whole number.
std::size_t mclCheckedIndex(double index);

// Cell contents, the "{?}" index of the platform: one element, or every element in order when
// the index is the colon index.
mxArray mlfCreateColonIndex();
bool mclIsColonIndex(const mxArray& index);
mxArray mlfIndexRef(const mxArray& cell, const char* indexText, const mxArray& index);
std::vector<mxArray> mlfIndexRefList(const mxArray& cell, const char* indexText,
                                     const mxArray& index);
void mlfIndexAssign(mxArray* cell, const char* indexText, const mxArray& index,
                    const mxArray& value);

mxArray mlfColon(const mxArray& start, const mxArray& stop);  // start:stop, empty if stop < start
mxArray mlfEnd(const mxArray& a, const mxArray& dim, const mxArray& ndims);  // 'end' in dimension dim
mxArray mlfHorzcat(std::initializer_list<mxArray> parts);
mxArray mlfHorzcat(const std::vector<mxArray>& parts);
mxArray mlfSize(const mxArray& a);                          // [rows cols]
mxArray mlfSize(const mxArray& a, const mxArray& dim);      // one dimension
int mclLengthInt(const mxArray& a);                         // largest dimension, 0 if empty

// Fields of structures.
#pragma once

#include "platform/array/mxArray.h"

mxArray mlfIsfield(const mxArray& s, const mxArray& name);
mxArray mlfGetfield(const mxArray& s, const mxArray& name);
// Returns s with the field set; an empty double s becomes a new struct first.
mxArray mlfSetfield(const mxArray& s, const mxArray& name, const mxArray& value);

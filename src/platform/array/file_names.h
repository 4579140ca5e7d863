// File names: splitting and joining.
#pragma once

#include <initializer_list>

#include "platform/array/mxArray.h"

// Splits a file name into directory, base name and extension (the last '.' of the last part).
mxArray mlfFileparts(mxArray* name, mxArray* ext, const mxArray& file);  // returns the path
mxArray mlfFullfile(std::initializer_list<mxArray> parts);

// Type tests on values.
#pragma once

#include "platform/array/mxArray.h"

mxArray mlfIschar(const mxArray& a);
// Per character: ASCII letters and the letters of Latin-1, Latin Extended, IPA, Greek and
// Cyrillic (a fixed table, independent of the locale); a non-char value gives false.
mxArray mlfIsletter(const mxArray& a);
mxArray mlfIsempty(const mxArray& a);
mxArray mlfIsequal(const mxArray& a, const mxArray& b);  // same class group, size and values
mxArray mlfIsnumeric(const mxArray& a);                  // doubles only (not logical or char)

// Text: sprintf, str2num, concatenation, comparison and matching.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/array/mxArray.h"

// sprintf with the usual conversions (%d %i %u %f %e %g %s %c %x %o %%, flags, width,
// precision, '*'). The format is reused while values remain; output stops right before the
// first conversion with no value left. Non-finite values print as "NaN", "Inf", "-Inf"; a
// non-whole value under %d/%i/%u (and a negative or non-whole one under %x/%o/%c) prints as
// with %e. Text arguments give %s their whole text and the other conversions their character
// codes one by one; numbers given to %s print in their shortest form ("42", "0.25", "1e+20").
// Escapes \n \t \\ (and \r \a \b \f \v) are replaced in the format. The result is a 1xN
// char row, or 0x0 when empty.
mxArray mlfSprintf(const mxArray& format, std::initializer_list<mxArray> args);
mxArray mlfSprintf(const mxArray& format, const std::vector<mxArray>& args);

mxArray mlfStrcat(std::initializer_list<mxArray> parts);  // trailing blanks of char parts dropped
mxArray mlfStrcmp(const mxArray& a, const mxArray& b);    // logical; per cell when one is a cell
mxArray mlfStrmatch(const mxArray& str, const mxArray& list, const mxArray& option);  // column of indices
// Numbers from text: "12", "-3.5e2", "Inf", "-Inf", "NaN", lists "1 2 3", "[1, 2; 3 4]".
// Anything else gives the empty value; running out of memory is an error, as everywhere.
mxArray mlfStr2num(const mxArray& text);

// Whole-string, case-sensitive equality of a switch value with one case text.
bool mclSwitchCompare(const mxArray& value, const mxArray& caseValue);

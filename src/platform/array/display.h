// The console and the display of values on it.
//
// Display of a named value (mclFormatArray), in the familiar numeric-console style:
//     "name =\n\n" + body + "\n"         ("name = \n\n" + body + "\n" for a structure)
// and mlfDisp shows the body alone (nothing for an empty or uninitialised value).
//
// Body, by value (every line ends in "\n"):
//   | value                         | body                                                   |
//   |-------------------------------|--------------------------------------------------------|
//   | uninitialised                 | nothing at all: mclFormatArray gives ""                |
//   | empty double / logical        | "     []"                                              |
//   | empty char / empty cell       | "     ''" / "     {}"                              |
//   | text                          | each row as it is, no indent: "hello"                  |
//   | numbers, all whole (|x| < 1e9)| one line per row; every element right-aligned in one   |
//   |   (logicals as 0 and 1)       | column width W = max(6, L + 3), L the longest element  |
//   |                               | text: 5 -> "     5", [1 2 3] -> "     1     2     3", |
//   |                               | -5 -> "    -5", [10 200] -> "    10   200"            |
//   | numbers, some not whole,      | four decimals ("%.4f"), W = max(10, L + 3):            |
//   |   largest |x| in [1e-3, 1e5)  | 1.5 -> "    1.5000", [1.5 2] -> "    1.5000    2.0000"|
//   | other numbers (large, tiny)   | "%.4e", W = L + 3: 123456.5 -> "   1.2346e+05"       |
//   | NaN, Inf, -Inf                | "NaN", "Inf", "-Inf" aligned like the other elements   |
//   | cell                          | one line per row, each element "    " + its summary,   |
//   |                               | columns padded to their widest summary:                |
//   |                               | "    [1x3 double]    'text'    [5]    {1x2 cell}"      |
//   | structure                     | one line per field, names right-aligned after 4 spaces:|
//   |                               | "      a: 5", "    abc: 'text'", "      m: [2x2 double]"|
//   |                               | (no fields: "    1x1 struct array with no fields.")   |
// Summaries: scalar numbers as above ([5] in a cell, 5 in a structure), empty "[]",
// one-row text 'text', anything else "[RxC class]" ("{RxC cell}" for cells).
//
// Examples: "x =\n\n     5\n\n", "x =\n\n    1.5000\n\n", "x =\n\n     []\n\n",
// "s =\n\nhello\n\n".
#pragma once

#include <ostream>
#include <string>

#include "platform/array/mxArray.h"

// The console: standard output unless a test has redirected it.
std::ostream& mclConsole();
// Redirects the console (nullptr restores standard output); returns the previous setting
// (nullptr when it was standard output), so that passing it back restores it.
std::ostream* mclSetConsole(std::ostream* stream);

std::string mclFormatArray(const mxArray& value, const std::string& name);
void mclPrintArray(const mxArray& value, const char* name);
// Keeps `value` in *ans and displays it under the name "ans" (nothing for an uninitialised value).
void mclPrintAns(mxArray* ans, const mxArray& value);
// Keeps `value` in *ans silently.
void mclAssignAns(mxArray* ans, const mxArray& value);
// The value alone, as "disp" shows it: text on a line of its own, numbers without a name.
void mlfDisp(const mxArray& value);

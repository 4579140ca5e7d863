// The console and the display of values on it.
//
// Display of a named value, in the familiar numeric-console style:
//     name =
//     <blank>
//          1     2     3          (whole numbers without decimals)
//         1.5000    2.0000        (others with four decimals)
//     <blank>
// Empty values show as "name =\n\n     []\n\n"; text shows as "name =\n\nhello\n\n".
#pragma once

#include <ostream>
#include <string>

#include "platform/array/mxArray.h"

// The console: standard output unless a test has redirected it.
std::ostream& mclConsole();
// Redirects the console (nullptr restores standard output); returns the previous stream.
std::ostream* mclSetConsole(std::ostream* stream);

std::string mclFormatArray(const mxArray& value, const std::string& name);
void mclPrintArray(const mxArray& value, const char* name);
// Keeps `value` in *ans and displays it under the name "ans" (nothing for an uninitialised value).
void mclPrintAns(mxArray* ans, const mxArray& value);
// Keeps `value` in *ans silently.
void mclAssignAns(mxArray* ans, const mxArray& value);
// The value alone, as "disp" shows it: text on a line of its own, numbers without a name.
void mlfDisp(const mxArray& value);

// Callback strings: the small language of the window's controls and of --exec.
//
//   statements := statement { (',' | ';' | newline) statement }
//   statement  := expression                    (empty statements are allowed)
//   expression := 'text' | number | '[' ']' | name | name '(' [ expression { ',' expression } ] ')'
//
// Text is quoted with single quotes, a doubled quote standing for one; numbers are signed
// decimals with an optional exponent. A name is a call with no arguments. Expressions nest at
// most 64 deep. Names resolve like every call by name (the current local table, the program's
// table, the platform's functions), so a callback string reaches registered and platform
// functions only. A statement that yields a value and is not ended by ';' shows it as "ans".
#pragma once

#include <string>

// Parses the whole string first, then runs its statements in order. A string that does not
// parse, or a name that resolves to nothing, is an error (mclError) with a clear text.
void mclEvalString(const std::string& text);

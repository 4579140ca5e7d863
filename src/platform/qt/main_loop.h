// The platform's main loop: starts the program, shows its window and runs its callbacks until
// the last window closes (or, headless, until the --exec strings have run), then ends it.
#pragma once

#include "platform/runtime/functions.h"
#include "platform/runtime/program.h"

// Runs a whole program: reads the platform's options from the command line, runs the module
// initialisers, calls `mainFunction` with no arguments, dispatches events, runs the
// terminators and returns the exit status (0, 1 when an error escaped, 2 for a bad command line).
int mclMainhg(int argc, const char** argv, mlxFunctionPtr mainFunction, int flags,
              const mclMainInfo* info);

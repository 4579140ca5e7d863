// The platform's main loop: starts the program, shows its windows and runs their callbacks
// until the last visible figure is closed (or, headless, until the --exec strings have run),
// then ends it.
#pragma once

#include "platform/runtime/functions.h"
#include "platform/runtime/options.h"
#include "platform/runtime/program.h"

// Runs a whole program: reads the platform's options from the command line, runs the module
// initialisers, calls `mainFunction` with no arguments, dispatches events, runs the
// terminators and returns the exit status (0, 1 when an error escaped start-up or an --exec
// string, 2 for a bad command line).
int mclMainhg(int argc, const char** argv, mlxFunctionPtr mainFunction, int flags,
              const mclMainInfo* info);

// Everything mclMainhg does once the command line is read: start-up, the --exec strings,
// --grab and --print, the loop (unless headless) and the end. Returns the exit status.
int mclRunProgram(const mclOptions& options, mlxFunctionPtr mainFunction, const mclMainInfo* info);

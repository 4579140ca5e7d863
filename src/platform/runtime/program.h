// How the platform knows a program: its function table and its module table, handed over in
// one main information record, and the start and end of a program's life around the main loop.
#pragma once

#include "platform/runtime/functions.h"

struct mclInitTermEntry {
  void (*initialize)();
  void (*terminate)();
};

struct mclMainInfo {
  int version;                              // read by the platform; 1
  int function_count;
  const mclFunctionTableEntry* functions;   // the functions callable by name
  int reserved_count_1;                     // two table slots kept empty by programs
  const void* reserved_table_1;
  int reserved_count_2;
  const void* reserved_table_2;
  int module_count;
  const mclInitTermEntry* modules;          // initialiser/terminator pairs, in start order
};

// Runs the module initialisers in table order and makes the function table the program's.
void mclStartProgram(const mclMainInfo* info);
// Runs the terminators in reverse order and forgets the function table.
void mclEndProgram(const mclMainInfo* info);

// The value library's own pair in a module table: the initialiser registers its functions
// callable by name (value_functions.h).
void libmmfileInitialize();
void libmmfileTerminate();

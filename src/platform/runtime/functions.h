// Function tables, name resolution and calls by name.
//
// Every callable function is reached through its dispatcher entry: the result count, the
// caller's result slots (at least one, filled by the entry), the argument count and the
// borrowed argument handles (nullptr for an argument that was not supplied).
//
// Names resolve in this order: the current local function table (the module of the innermost
// running body), the program's function table, then the platform's own callable functions.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "platform/array/mxArray.h"

using mlxFunctionPtr = void (*)(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);

struct mclLocalFunctionTable;

struct mclFunctionTableEntry {
  const char* name;
  mlxFunctionPtr function;
  int nargin;   // count code: n >= 0 at most n, -1 a list only, -(k+1) k named then a list
  int nargout;  // same encoding
  const mclLocalFunctionTable* local_table;  // nullptr in local-table entries
};

struct mclLocalFunctionTable {
  int count;
  const mclFunctionTableEntry* entries;
};

// Makes `table` current and returns the table that was current.
const mclLocalFunctionTable* mclSetCurrentLocalFunctionTable(const mclLocalFunctionTable* table);
const mclLocalFunctionTable* mclCurrentLocalFunctionTable();

// The program's function table (replaces any earlier one; nullptr/0 clears it).
void mclSetProgramFunctionTable(const mclFunctionTableEntry* entries, int count);
// Adds platform functions callable by name; a later table does not replace an earlier name.
void mclRegisterPlatformFunctions(const mclFunctionTableEntry* entries, int count);

// The entry a name resolves to now, or nullptr.
const mclFunctionTableEntry* mclFindFunction(std::string_view name);

// Calls a dispatcher entry; returns max(nargout, 1) result slots (unassigned ones stay
// uninitialised). mclFevalValue asks for one value, mclFevalAns makes a statement call
// (no result requested) and returns whatever the function left in its first slot.
std::vector<mxArray> mclFeval(mlxFunctionPtr function, int nargout,
                              std::span<const mxArray* const> args);
mxArray mclFevalValue(mlxFunctionPtr function, std::initializer_list<const mxArray*> args);
mxArray mclFevalAns(mlxFunctionPtr function, std::initializer_list<const mxArray*> args);

// Calls the function named by `name` (a char array) with `args`; raises an error naming it
// when nothing answers to the name.
std::vector<mxArray> mlfFeval(int nargout, const mxArray& name,
                              std::span<const mxArray* const> args);
std::vector<mxArray> mlfFeval(int nargout, const mxArray& name,
                              std::initializer_list<const mxArray*> args);

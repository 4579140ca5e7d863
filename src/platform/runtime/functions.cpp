/*
 * Keeps three function tables, resolves names through them and calls the dispatcher entry found.
 * Body frames and try blocks switch the current local table. The program table is a borrowed array
 * set as a whole. Platform entries pile up through registration. mclFindFunction searches the
 * tables in that order, and mlfFeval calls through it.
 */
#include "platform/runtime/functions.h"

#include <algorithm>
#include <string>

#include "platform/array/mxError.h"

namespace {

const mclLocalFunctionTable* currentTable = nullptr;

struct ProgramTable {
  const mclFunctionTableEntry* entries = nullptr;
  int count = 0;
};
ProgramTable programTable;

std::vector<mclFunctionTableEntry>& platformFunctions() {
  // A function-local static, so registration works whatever order static initialisers run in.
  static std::vector<mclFunctionTableEntry> functions;
  return functions;
}

const mclFunctionTableEntry* findIn(const mclFunctionTableEntry* entries, int count,
                                    std::string_view name) {
  // Linear scan; the first entry with a matching name wins.
  for (int i = 0; i < count; ++i)
    if (name == entries[i].name) return &entries[i];
  return nullptr;
}

}  // namespace

const mclLocalFunctionTable* mclSetCurrentLocalFunctionTable(const mclLocalFunctionTable* table) {
  const mclLocalFunctionTable* previous = currentTable;
  currentTable = table;
  return previous;
}

const mclLocalFunctionTable* mclCurrentLocalFunctionTable() { return currentTable; }

void mclSetProgramFunctionTable(const mclFunctionTableEntry* entries, int count) {
  // A null array forces the count to 0, so a leftover count is never scanned.
  programTable = {entries, entries ? count : 0};
}

void mclRegisterPlatformFunctions(const mclFunctionTableEntry* entries, int count) {
  auto& functions = platformFunctions();
  // A name already registered, even one earlier in the same table, is skipped, so the first
  // registration of a name wins.
  for (int i = 0; i < count; ++i)
    if (!findIn(functions.data(), static_cast<int>(functions.size()), entries[i].name))
      functions.push_back(entries[i]);
}

const mclFunctionTableEntry* mclFindFunction(std::string_view name) {
  if (currentTable)
    if (auto* entry = findIn(currentTable->entries, currentTable->count, name)) return entry;
  if (auto* entry = findIn(programTable.entries, programTable.count, name)) return entry;
  const auto& functions = platformFunctions();
  return findIn(functions.data(), static_cast<int>(functions.size()), name);
}

std::vector<mxArray> mclFeval(mlxFunctionPtr function, int nargout,
                              std::span<const mxArray* const> args) {
  // There is always at least one result slot, so nargout 0 still gets one. The arguments are
  // copied because the entry takes a non-const array of pointers.
  std::vector<mxArray> results(static_cast<std::size_t>(std::max(nargout, 1)));
  std::vector<const mxArray*> argv(args.begin(), args.end());
  function(nargout, results.data(), static_cast<int>(argv.size()), argv.data());
  return results;
}

mxArray mclFevalValue(mlxFunctionPtr function, std::initializer_list<const mxArray*> args) {
  return std::move(mclFeval(function, 1, std::span(args.begin(), args.size()))[0]);
}

mxArray mclFevalAns(mlxFunctionPtr function, std::initializer_list<const mxArray*> args) {
  return std::move(mclFeval(function, 0, std::span(args.begin(), args.size()))[0]);
}

std::vector<mxArray> mlfFeval(int nargout, const mxArray& name,
                              std::span<const mxArray* const> args) {
  // Only a one-row char array names a function, so '' (0 rows) and multi-row char matrices are
  // refused.
  if (!name.isChar() || name.rows() != 1)
    mclRaise("Function names must be given as text.");
  const std::string text = name.text();
  const mclFunctionTableEntry* entry = mclFindFunction(text);
  if (!entry) mclRaise("Undefined function \"" + text + "\".", "MEANDRIX:undefinedFunction");
  return mclFeval(entry->function, nargout, args);
}

std::vector<mxArray> mlfFeval(int nargout, const mxArray& name,
                              std::initializer_list<const mxArray*> args) {
  return mlfFeval(nargout, name, std::span(args.begin(), args.size()));
}
